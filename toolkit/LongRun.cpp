#include "toolkit/LongRun.h"

#include "toolkit/GuardNesting.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDialog>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace tk {
namespace {

using std::chrono::nanoseconds;

LongRunClock installedClock;
std::function<bool()> installedScreenReaderCheck;

bool ScreenReaderListens()
{
    return installedScreenReaderCheck ? installedScreenReaderCheck() : QAccessible::isActive();
}

nanoseconds SteadyNow() { return std::chrono::steady_clock::now().time_since_epoch(); }

// The clock is read about once a millisecond of work, whatever a step costs.
constexpr nanoseconds CheckInterval = std::chrono::milliseconds(1);
constexpr long long MaxStride = 1 << 20;
// A run expected to end sooner than this after WindowDelay shows no window.
constexpr nanoseconds ShortRest = LongRun::WindowDelay / 2;
constexpr int BarSteps = 1000;
// How long a turn waits for an assistive tool's next question, and how long it
// answers questions at most.
constexpr std::chrono::milliseconds QuietTime{3};
constexpr nanoseconds AnswerBudget = std::chrono::milliseconds(30);
constexpr int MinimumBarWidth = 280;

double Seconds(nanoseconds duration) { return std::chrono::duration<double>(duration).count(); }

QString TimeLeftText(const LongRunTexts& texts, double seconds)
{
    const long long whole = std::max(1LL, static_cast<long long>(std::ceil(seconds)));
    if (whole < 60)
        return texts.secondsLeft.arg(whole);
    if (whole < 3600)
        return texts.minutesLeft.arg(whole / 60).arg(whole % 60);
    return texts.hoursLeft.arg(whole / 3600).arg(whole % 3600 / 60);
}

bool IsUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::NonClientAreaMouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::NativeGesture:
    case QEvent::Gesture:
        return true;
    default:
        return false;
    }
}

// Swallows user input aimed anywhere but one window: at its widgets and its
// window-system window everything passes. Counts the other events delivered,
// timers left out. A request to close the owner's window is put off: it stops
// the run instead, and the run's end closes the window.
class InputSwallower : public QObject {
public:
    InputSwallower(QWidget* window, QWidget* owner, std::function<void()> ownerClosing)
        : window_(window), owner_(owner), ownerClosing_(std::move(ownerClosing))
    {
    }
    long long Delivered() const { return delivered_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (IsUserInput(event->type()))
            return !Inside(watched);
        if (event->type() == QEvent::Close && owner_ != nullptr && watched == owner_) {
            event->ignore();
            ownerClosing_();
            return true;
        }
        if (event->type() != QEvent::Timer)
            ++delivered_;
        return false;
    }

private:
    bool Inside(QObject* object) const
    {
        if (window_ == nullptr)
            return false;
        if (auto* widget = qobject_cast<QWidget*>(object))
            return widget->window() == window_;
        if (auto* window = qobject_cast<QWindow*>(object))
            return window == window_->windowHandle();
        return false;
    }

    QPointer<QWidget> window_;
    QPointer<QWidget> owner_;
    std::function<void()> ownerClosing_;
    long long delivered_ = 0;
};

// The progress window. Qt's QProgressDialog would process events inside every
// update of its value; here the run alone decides when the event loop turns.
class ProgressWindow : public QDialog {
public:
    ProgressWindow(QWidget* owner, const LongRunTexts& texts, long long steps, std::function<void()> stop)
        : QDialog(owner), texts_(texts), steps_(steps), stop_(std::move(stop))
    {
        setWindowTitle(texts.title);
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowCloseButtonHint);
        setWindowModality(Qt::ApplicationModal);

        progress_ = new QLabel(this);
        bar_ = new QProgressBar(this);
        bar_->setRange(0, BarSteps);
        bar_->setAccessibleName(texts.title);
        timeLeft_ = new QLabel(this);
        button_ = new QPushButton(texts.stop, this);
        button_->setAutoDefault(true);
        connect(button_, &QPushButton::clicked, this, [this] { stop_(); });

        auto* buttonRow = new QHBoxLayout;
        buttonRow->addStretch();
        buttonRow->addWidget(button_);
        auto* column = new QVBoxLayout(this);
        column->addWidget(progress_);
        column->addWidget(bar_);
        column->addWidget(timeLeft_);
        column->addLayout(buttonRow);
        column->setSizeConstraint(QLayout::SetFixedSize);

        // Room for the widest texts from the start, so the window keeps its size.
        const QString all = QString::number(steps);
        progress_->setMinimumWidth(progress_->fontMetrics().horizontalAdvance(texts.progress.arg(all, all)));
        int widestLeft = 0;
        for (const QString& text :
             {texts.secondsLeft.arg(59), texts.minutesLeft.arg(59).arg(59), texts.hoursLeft.arg(99).arg(59)})
            widestLeft = std::max(widestLeft, timeLeft_->fontMetrics().horizontalAdvance(text));
        timeLeft_->setMinimumWidth(widestLeft);
        bar_->setMinimumWidth(MinimumBarWidth);
        button_->setFocus();
    }

    void Update(long long done, double secondsLeft)
    {
        progress_->setText(texts_.progress.arg(QString::number(done), QString::number(steps_)));
        bar_->setValue(steps_ > 0 ? static_cast<int>(done * BarSteps / steps_) : BarSteps);
        timeLeft_->setText(TimeLeftText(texts_, secondsLeft));
    }

protected:
    // Escape and the close box stop the run; the window closes when the run ends.
    void reject() override { stop_(); }
    void closeEvent(QCloseEvent* event) override
    {
        event->ignore();
        stop_();
    }

private:
    LongRunTexts texts_;
    long long steps_;
    std::function<void()> stop_;
    QLabel* progress_;
    QProgressBar* bar_;
    QLabel* timeLeft_;
    QPushButton* button_;
};

}  // namespace

void SetLongRunClock(LongRunClock clock) { installedClock = std::move(clock); }

void SetLongRunScreenReaderCheck(std::function<bool()> check) { installedScreenReaderCheck = std::move(check); }

struct LongRun::Impl {
    LongRunClock clock;
    QPointer<QWidget> owner;
    long long steps = 0;
    LongRunTexts texts;
    nanoseconds start{};
    nanoseconds lastCheck{};
    nanoseconds lastTurnStart{};
    nanoseconds lastTurnEnd{};
    long long stride = 1;
    bool stopRequested = false;
    bool closeOwner = false;  // the owner's window was asked to close meanwhile
    bool shown = false;       // the window has been shown: the event loop turns
    QPointer<ProgressWindow> window;
    std::unique_ptr<InputSwallower> swallower;
    // The application's override cursors while the window shows (the top one
    // first), and the windows that show the top one meanwhile.
    std::vector<QCursor> suspendedCursors;
    std::vector<std::pair<QPointer<QWindow>, QCursor>> coveredWindows;

    double SecondsLeft(long long done, nanoseconds now) const
    {
        if (done <= 0)
            return 0;
        return Seconds(now - start) * static_cast<double>(steps - done) / static_cast<double>(done);
    }

    // The override cursor (a wait cursor, say) would show over the progress
    // window too: it moves from the application onto the other windows.
    void SuspendOverrideCursors()
    {
        while (const QCursor* cursor = QGuiApplication::overrideCursor()) {
            suspendedCursors.push_back(*cursor);
            QGuiApplication::restoreOverrideCursor();
        }
        if (suspendedCursors.empty())
            return;
        for (QWindow* window : QGuiApplication::topLevelWindows()) {
            if (!window->isVisible())
                continue;
            coveredWindows.emplace_back(window, window->cursor());
            window->setCursor(suspendedCursors.front());
        }
    }

    void RestoreCursors()
    {
        for (auto& [window, cursor] : coveredWindows)
            if (window != nullptr)
                window->setCursor(cursor);
        coveredWindows.clear();
        for (auto cursor = suspendedCursors.rbegin(); cursor != suspendedCursors.rend(); ++cursor)
            QGuiApplication::setOverrideCursor(*cursor);
        suspendedCursors.clear();
    }

    void ShowWindow(long long done, nanoseconds now)
    {
        shown = true;
        SuspendOverrideCursors();
        window = new ProgressWindow(owner != nullptr ? owner->window() : nullptr, texts, steps,
                                    [this] { stopRequested = true; });
        window->Update(done, SecondsLeft(done, now));
        QWidget* ownerWindow = owner != nullptr ? owner->window() : nullptr;
        swallower = std::make_unique<InputSwallower>(window, ownerWindow, [this] {
            stopRequested = true;
            closeOwner = true;
        });
        qApp->installEventFilter(swallower.get());
        window->show();
        window->raise();
        window->activateWindow();
    }

    // Lets the event loop run once; no handler of the window layer runs
    // meanwhile. A screen reader asks one question at a time over the
    // accessibility bus and waits for each answer: while one listens, the turn
    // goes on as long as events keep coming (within a budget), so that its
    // questions are not answered one per turn.
    void ProcessEvents()
    {
        detail::HandlersHeld held;
        QCoreApplication::processEvents();
        if (!ScreenReaderListens() || swallower == nullptr)
            return;
        QElapsedTimer spent;
        spent.start();
        while (spent.nsecsElapsed() < AnswerBudget.count()) {
            const long long before = swallower->Delivered();
            QTimer quiet;
            quiet.setSingleShot(true);
            quiet.setTimerType(Qt::PreciseTimer);
            quiet.start(QuietTime);
            while (quiet.isActive() && swallower->Delivered() == before)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            if (swallower->Delivered() == before)
                break;
        }
    }
};

LongRun::LongRun(QWidget* owner, long long steps, const LongRunTexts& texts) : impl_(std::make_unique<Impl>())
{
    Impl& d = *impl_;
    d.clock = installedClock ? installedClock : LongRunClock(SteadyNow);
    d.owner = owner;
    d.steps = steps;
    d.texts = texts;
    d.start = d.clock();
    d.lastCheck = d.start;
}

LongRun::~LongRun()
{
    Impl& d = *impl_;
    if (!d.shown)
        return;
    try {
        d.ProcessEvents();  // input that came since the last turn goes too
    } catch (...) {
        // The run's own outcome matters more than the last repaint.
    }
    const bool active = d.window != nullptr && d.window->isActiveWindow();
    if (d.window != nullptr)
        d.window->hide();
    qApp->removeEventFilter(d.swallower.get());
    delete d.window.data();
    d.RestoreCursors();
    if (active && d.owner != nullptr)
        d.owner->window()->activateWindow();
    if (d.closeOwner && d.owner != nullptr) {
        // After the handler that runs has written the run's results.
        QPointer<QWidget> window = d.owner->window();
        QMetaObject::invokeMethod(
            window, [window] { window->close(); }, Qt::QueuedConnection);
    }
}

bool LongRun::StopRequested() const { return impl_->stopRequested; }

QWidget* LongRun::Window() const { return impl_->window; }

bool LongRun::Check()
{
    Impl& d = *impl_;
    const nanoseconds now = d.clock();
    const nanoseconds work = now - d.lastCheck;
    d.lastCheck = now;
    if (work < CheckInterval / 2 && d.stride < MaxStride)
        d.stride *= 2;
    else if (work > CheckInterval * 2 && d.stride > 1)
        d.stride /= 2;
    untilCheck_ = d.stride;

    bool turn = false;
    if (!d.shown) {
        const nanoseconds elapsed = now - d.start;
        const bool nearEnd = d.SecondsLeft(done_, now) < Seconds(ShortRest);
        if (elapsed >= WindowDelay && (!nearEnd || elapsed >= 2 * WindowDelay)) {
            d.ShowWindow(done_, now);
            turn = true;
        }
    } else {
        turn = now - d.lastTurnStart >= TurnPeriod && now - d.lastTurnEnd >= MinimumWork;
    }
    if (turn) {
        d.lastTurnStart = now;
        if (d.window != nullptr)
            d.window->Update(done_, d.SecondsLeft(done_, now));
        if (OnTurn)
            OnTurn();
        d.ProcessEvents();
        d.lastTurnEnd = d.clock();
        d.lastCheck = d.lastTurnEnd;  // the turn is no work
    }
    if (d.stopRequested)
        untilCheck_ = 1;
    return !d.stopRequested;
}

}  // namespace tk
