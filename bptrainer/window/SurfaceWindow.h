#pragma once
// The trainer's "Suprafata de decizie" window: a tool window beside the trainer,
// opened by its button, that shows the decision surface of the trainer's current
// network and stays open while the user works in the trainer. The surface is
// computed when the network changes while the window is open, or when the
// window opens after a change; a hidden window costs nothing.

#include "core/DecisionSurface.h"
#include "window/ToolWindow.h"

#include <array>
#include <chrono>
#include <functional>
#include <optional>

namespace tk {
class PictureMenu;
}

namespace bptrainer {

class DecisionSurfaceView;

// What the window shows, read from the trainer when it needs it: the network
// (absent before the first one is built), whether its thresholds count, and the
// desired outputs (absent before a function is chosen).
struct SurfaceSource {
    const TrainerState* state = nullptr;
    bool thresholdsUsed = true;
    std::optional<std::array<double, 4>> targets;
};

class SurfaceWindow : public ToolWindow {
    Q_OBJECT
public:
    SurfaceWindow(QWidget* owner, std::function<SurfaceSource()> source);

    // Shows the window beside its owner (the first time: wholly on the screen,
    // covering the least of the owner) and brings it forward.
    void Open();
    // The network has changed: the surface is recomputed now if the window is
    // open, otherwise when it next opens.
    void NetworkChanged();
    // The desired outputs have changed: only the patterns' marks change.
    void TargetsChanged();
    // A long run has moved the network on: the surface follows when the window
    // is open and computing it again keeps within FollowShare of the run's time;
    // otherwise it is marked for the next change or opening.
    void FollowRun();
    // The share of a long run's time that following it may take.
    static constexpr double FollowShare = 0.1;

    DecisionSurfaceView* View() const { return view_; }
    // Copies and saves the surface with its numbers (PictureMenus.h).
    tk::PictureMenu* Pictures() const { return pictures_; }
    // How many surfaces have been computed (for tests).
    int Computations() const { return computations_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Recompute();

    std::function<SurfaceSource()> source_;
    DecisionSurfaceView* view_;
    tk::PictureMenu* pictures_;
    bool stale_ = true;
    std::chrono::steady_clock::time_point nextFollow_{};
    int computations_ = 0;
};

}  // namespace bptrainer
