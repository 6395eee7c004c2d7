#pragma once
// A long operation on the user-interface thread that keeps the program alive and
// can be stopped. The operation calls KeepGoing() after every step.
//
// A run that ends within WindowDelay looks exactly as it would without this: no
// window, no event processing, events in their usual order. A longer run opens a
// small modal progress window over its owner (the steps done of all, a bar, the
// time left, a stop button that Escape and the close box press) and from then on
// lets the event loop turn every TurnPeriod, so that the windows repaint and the
// window system and screen readers get their answers. While the loop turns,
// user input aimed anywhere but the progress window is swallowed (nothing queues
// up to be replayed when the run ends) and the window layer's event handlers do
// not run (no handler starts inside the one that runs). A request to close the
// owner's window that reaches it meanwhile stops the run, and the window closes
// once the handler that ran it has returned.

#include "toolkit/Handler.h"

#include <QString>
#include <chrono>
#include <functional>
#include <memory>

class QWidget;

namespace tk {

// The progress window's texts; the layer adds no words of its own.
struct LongRunTexts {
    QString title;        // the window's title, which also names its progress bar
    QString progress;     // %1: the steps done, %2: all steps
    QString stop;         // the caption of the button that stops the run
    QString secondsLeft;  // the time left under a minute; %1: seconds
    QString minutesLeft;  // under an hour; %1: minutes, %2: seconds
    QString hoursLeft;    // %1: hours, %2: minutes
};

// A monotonic time. Long runs measure their intervals with it.
using LongRunClock = std::function<std::chrono::nanoseconds()>;

// Replaces the clock of the long runs created from now on (an empty function puts
// the steady clock back). Tests install a fake one so that nothing depends on
// how fast the machine is.
void SetLongRunClock(LongRunClock clock);

// Replaces the question whether an assistive tool (a screen reader) listens,
// which Qt's accessibility layer answers otherwise (an empty function puts it
// back). Tests answer it themselves: Qt's offscreen platform has no such layer.
void SetLongRunScreenReaderCheck(std::function<bool()> check);

class LongRun {
public:
    // How long a run goes without a window; a run then close to its end goes on
    // without one up to twice as long, so that no window flashes by.
    static constexpr std::chrono::milliseconds WindowDelay{500};
    // How often the event loop turns once the window shows, from the start of
    // one turn to the start of the next: the windows repaint at least about as
    // often. A turn may cost a repaint of many milliseconds, so the period holds
    // the turns to a small share of the time, and at least MinimumWork of work
    // comes between two turns however long they take.
    static constexpr std::chrono::milliseconds TurnPeriod{90};
    static constexpr std::chrono::milliseconds MinimumWork{45};

    // `owner`: the window the progress window stands over; `steps`: how many
    // steps the run will take if nobody stops it.
    LongRun(QWidget* owner, long long steps, const LongRunTexts& texts);
    // Closes the progress window; input that arrived since the last turn is
    // swallowed as well.
    ~LongRun();
    LongRun(const LongRun&) = delete;
    LongRun& operator=(const LongRun&) = delete;

    // Counts one step done; false once the user has asked to stop (the run
    // should end there). Cheap enough to call after every step: the clock is
    // read only every so many calls, as many as take about a millisecond.
    bool KeepGoing()
    {
        ++done_;
        if (--untilCheck_ > 0)
            return true;
        return Check();
    }
    long long Done() const { return done_; }
    bool StopRequested() const;
    // The progress window while it shows, otherwise nullptr.
    QWidget* Window() const;

    // Runs before each turn of the event loop, so that the windows can show the
    // work done so far.
    Handler OnTurn;

private:
    bool Check();

    long long done_ = 0;
    long long untilCheck_ = 1;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace tk
