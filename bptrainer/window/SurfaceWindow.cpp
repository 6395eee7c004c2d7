#include "window/SurfaceWindow.h"

#include "core/FloatingPointError.h"
#include "window/PictureMenus.h"
#include "window/SurfaceView.h"

#include <stdexcept>

namespace bptrainer {

namespace {

const QString NoNetwork = "Nu exista inca o retea: alegeti neuronii ascunsi si ponderile initiale.";
const QString OutOfRange = "Iesirea retelei nu poate fi calculata: o valoare depaseste domeniul numerelor.";

}  // namespace

SurfaceWindow::SurfaceWindow(QWidget* owner, std::function<SurfaceSource()> source)
    : ToolWindow(owner, "Suprafata de decizie"), source_(std::move(source))
{
    SetClientSize(470, 350);
    setMinimumSize(300, 220);

    view_ = new DecisionSurfaceView(this);
    view_->setGeometry(rect());
    SetTabOrder({view_});
    view_->SetUnavailable(NoNetwork);
    pictures_ = SurfacePictureMenu(*this);
}

void SurfaceWindow::Open() { OpenWithFocus(view_); }

void SurfaceWindow::NetworkChanged()
{
    stale_ = true;
    if (isVisible())
        Recompute();
}

void SurfaceWindow::FollowRun()
{
    using Clock = std::chrono::steady_clock;
    stale_ = true;
    if (!isVisible() || Clock::now() < nextFollow_)
        return;
    // A computation of d leaves the run alone for d (1 - share) / share, so that
    // following costs at most that share of the run: with two hidden neurons
    // (about a millisecond) at every turn of the event loop, with a thousand
    // (some 50 ms) about every half second.
    const Clock::time_point start = Clock::now();
    Recompute();
    const Clock::time_point end = Clock::now();
    nextFollow_ = end + std::chrono::duration_cast<Clock::duration>((end - start) * ((1 - FollowShare) / FollowShare));
}

void SurfaceWindow::TargetsChanged() { view_->SetTargets(source_().targets); }

void SurfaceWindow::Recompute()
{
    const SurfaceSource source = source_();
    stale_ = false;
    view_->SetTargets(source.targets);
    if (source.state == nullptr || source.state->HiddenCount < 1) {
        view_->SetUnavailable(NoNetwork);
        return;
    }
    try {
        view_->SetSurface(ComputeDecisionSurface(*source.state, source.thresholdsUsed));
        ++computations_;
    } catch (const FloatingPointError&) {
        view_->SetUnavailable(OutOfRange);
    } catch (const std::invalid_argument&) {
        view_->SetUnavailable(NoNetwork);
    }
}

void SurfaceWindow::resizeEvent(QResizeEvent* event)
{
    tk::Form::resizeEvent(event);
    view_->setGeometry(rect());
}

void SurfaceWindow::showEvent(QShowEvent* event)
{
    tk::Form::showEvent(event);
    if (stale_)
        Recompute();
}

}  // namespace bptrainer
