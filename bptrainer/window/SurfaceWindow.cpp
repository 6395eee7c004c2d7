#include "window/SurfaceWindow.h"

#include "core/FloatingPointError.h"
#include "window/PictureMenus.h"
#include "window/SurfaceView.h"

#include <QKeyEvent>
#include <QScreen>
#include <algorithm>
#include <stdexcept>

namespace bptrainer {

namespace {

const QString NoNetwork = "Nu exista inca o retea: alegeti neuronii ascunsi si ponderile initiale.";
const QString OutOfRange = "Iesirea retelei nu poate fi calculata: o valoare depaseste domeniul numerelor.";

constexpr int Gap = 6;  // between the trainer and this window

}  // namespace

SurfaceWindow::SurfaceWindow(QWidget* owner, std::function<SurfaceSource()> source)
    : owner_(owner), source_(std::move(source))
{
    SetCaption("Suprafata de decizie");
    SetBorder(Border::Sizeable);
    SetCentredOnFirstShow(false);
    // A tool window: above its owner, without a taskbar entry of its own, closed
    // (hidden) with the owner's program.
    setParent(owner, windowFlags() | Qt::Tool);
    SetClientSize(470, 350);
    setMinimumSize(300, 220);

    view_ = new DecisionSurfaceView(this);
    view_->setGeometry(rect());
    SetTabOrder({view_});
    view_->SetUnavailable(NoNetwork);
    pictures_ = SurfacePictureMenu(*this);
}

void SurfaceWindow::Open()
{
    if (!placed_ && owner_ != nullptr)
        PlaceBesideOwner();
    placed_ = true;
    Show();
    // The window takes the keyboard at once, also when it was shown before.
    activateWindow();
    view_->setFocus(Qt::OtherFocusReason);
}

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

// Right of the trainer if the screen has room there, else left of it, else at
// the screen's right edge; level with the trainer's top.
void SurfaceWindow::PlaceBesideOwner()
{
    const QRect trainer = owner_->frameGeometry();
    QScreen* screen = owner_->screen();
    if (screen == nullptr)
        return;
    const QRect available = screen->availableGeometry();
    const QSize outer = frameGeometry().size();
    int x = trainer.right() + 1 + Gap;
    if (x + outer.width() > available.right() + 1)
        x = trainer.left() - Gap - outer.width();
    if (x < available.left())
        x = available.right() + 1 - outer.width();
    const int y =
        std::clamp(trainer.top(), available.top(), std::max(available.top(), available.bottom() + 1 - outer.height()));
    move(x, y);
}

void SurfaceWindow::keyPressEvent(QKeyEvent* event)
{
    // A tool window closes with Escape.
    if (event->key() == Qt::Key_Escape) {
        Close();
        event->accept();
        return;
    }
    tk::Form::keyPressEvent(event);
}

void SurfaceWindow::closeEvent(QCloseEvent* event)
{
    // Closed while it had the keyboard: the trainer takes it back, on every
    // platform, at the control that had it before this window opened.
    const bool active = isActiveWindow();
    tk::Form::closeEvent(event);
    if (active && owner_ != nullptr && owner_->isVisible())
        owner_->activateWindow();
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
