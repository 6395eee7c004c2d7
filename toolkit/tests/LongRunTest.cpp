// A long operation that stays live and can be stopped, timed by the fake clock
// of the test support (nothing here depends on how fast the machine is).

#include "toolkit/LongRun.h"
#include "testing/TestSupport.h"
#include "testing/WindowDriving.h"
#include "toolkit/Controls.h"
#include "toolkit/Form.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSemaphore>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using std::chrono::nanoseconds;
using tk::LongRun;
using tk::testing::PostClick;
using tk::testing::PostClose;
using tk::testing::PostKey;
using tk::testing::PostWheel;

const tk::LongRunTexts Texts{"Working", "%1 of %2 steps", "Stop", "%1 s left", "%1 min %2 s left", "%1 h %2 min left"};

tk::testing::FakeClock& Clock() { return tk::testing::LongRunTime(); }

// A form with a button that counts its clicks and a field to type into.
struct Owner {
    Owner()
    {
        form.SetClientSize(300, 200);
        button.OnClick = [this] { ++clicks; };
        form.Show();
        button.setFocus();
        tk::testing::ProcessEvents();
    }
    tk::Form form;
    tk::Button button{&form, 20, 20, 100, 25, "Go"};
    tk::Edit field{&form, 20, 60, 100, 21};
    int clicks = 0;
};

// Steps of `cost` each until the clock reaches `until` or the run says stop;
// returns whether it goes on.
bool Work(LongRun& run, nanoseconds cost, nanoseconds until)
{
    while (Clock().now < until) {
        Clock().now += cost;
        if (!run.KeepGoing())
            return false;
    }
    return true;
}

QString LabelText(QWidget* window, int index) { return window->findChildren<QLabel*>().at(index)->text(); }

QPushButton* StopButton(QWidget* window) { return window->findChild<QPushButton*>(); }

// Before the delay a run neither shows a window nor lets the event loop run;
// after it, the window shows the caller's texts and the loop has run.
TEST(LongRun, WindowAndEventsOnlyAfterTheDelay)
{
    Owner owner;
    bool processed = false;
    QMetaObject::invokeMethod(
        qApp, [&] { processed = true; }, Qt::QueuedConnection);
    {
        LongRun run(&owner.form, 1'000'000, Texts);
        ASSERT_TRUE(Work(run, 10us, LongRun::WindowDelay - 1ms));
        EXPECT_EQ(run.Window(), nullptr);
        EXPECT_FALSE(processed);

        while (run.Window() == nullptr) {
            Clock().now += 10us;
            ASSERT_TRUE(run.KeepGoing());
        }
        EXPECT_LE(Clock().now, LongRun::WindowDelay + 2ms);
        QWidget* window = run.Window();
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(window->isModal());
        EXPECT_EQ(window->windowTitle(), "Working");
        EXPECT_EQ(LabelText(window, 0), QString("%1 of 1000000 steps").arg(run.Done()));
        EXPECT_EQ(StopButton(window)->text(), "Stop");
        EXPECT_TRUE(processed);
    }
    tk::testing::ProcessEvents();
    EXPECT_EQ(owner.clicks, 0);
}

// A run that ends soon after the delay, or that ends before it, shows nothing
// and leaves what was posted for the event loop as it was.
TEST(LongRun, RunsNearTheirEndShowNoWindow)
{
    Owner owner;
    bool processed = false;
    QMetaObject::invokeMethod(
        qApp, [&] { processed = true; }, Qt::QueuedConnection);
    {
        // 0.6 s of work in all: at 0.5 s a tenth of a second is left.
        LongRun run(&owner.form, 60'000, Texts);
        while (run.Done() < 60'000) {
            Clock().now += 10us;
            ASSERT_TRUE(run.KeepGoing());
            ASSERT_EQ(run.Window(), nullptr);
        }
    }
    EXPECT_FALSE(processed);
    {
        // Expected near its end at 0.5 s, then slower than expected: the window
        // shows once the time left grows, within twice the delay.
        Clock().now = {};
        LongRun run(&owner.form, 70'000, Texts);
        Work(run, 10us, LongRun::WindowDelay + 1ms);
        EXPECT_EQ(run.Window(), nullptr);
        while (run.Window() == nullptr && run.Done() < 70'000) {
            Clock().now += 1ms;
            run.KeepGoing();
        }
        EXPECT_NE(run.Window(), nullptr);
        EXPECT_LE(Clock().now, 2 * LongRun::WindowDelay);
    }
    EXPECT_TRUE(processed);
}

// The bar and the time left follow the work done so far, in the caller's words.
TEST(LongRun, BarAndTimeLeftFollowTheRateSoFar)
{
    Owner owner;
    struct Case {
        long long steps;
        const char* timeLeft;  // 10 us a step: shown after 50,000 steps or a few more
    };
    for (const Case& c :
         {Case{1'250'000, "12 s left"}, Case{18'600'000, "3 min 6 s left"}, Case{372'600'000, "1 h 2 min left"}}) {
        SCOPED_TRACE(c.timeLeft);
        Clock().now = {};
        LongRun run(&owner.form, c.steps, Texts);
        Work(run, 10us, LongRun::WindowDelay + 1ms);
        QWidget* window = run.Window();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(LabelText(window, 1), c.timeLeft);
        auto* bar = window->findChild<QProgressBar*>();
        EXPECT_EQ(bar->value(), run.Done() * bar->maximum() / c.steps);

        // What a screen reader reads: the bar named and its value, the button's caption.
        QAccessibleInterface* barNode = QAccessible::queryAccessibleInterface(bar);
        EXPECT_EQ(barNode->text(QAccessible::Name), "Working");
        ASSERT_NE(barNode->valueInterface(), nullptr);
        EXPECT_EQ(barNode->valueInterface()->currentValue().toInt(), bar->value());
        EXPECT_EQ(QAccessible::queryAccessibleInterface(StopButton(window))->text(QAccessible::Name), "Stop");
    }
}

// Once the window shows, the event loop turns every TurnPeriod, or after
// MinimumWork when a turn itself takes long, however long a step takes; a cheap
// step reads the clock rarely.
TEST(LongRun, EventsAreProcessedAtTheirRate)
{
    Owner owner;
    struct Case {
        nanoseconds step;
        nanoseconds turnCost;  // a repaint, say
    };
    for (const Case& c : {Case{1us, 0ms}, Case{10us, 10ms}, Case{1ms, 1ms}, Case{30ms, 20ms}, Case{10us, 80ms}}) {
        SCOPED_TRACE(testing::Message() << c.step.count() << " ns a step, " << c.turnCost.count() << " ns a turn");
        Clock().Reset();
        std::vector<nanoseconds> turns;
        LongRun run(&owner.form, 1'000'000'000, Texts);
        run.OnTurn = [&] {
            turns.push_back(Clock().now);
            Clock().now += c.turnCost;
        };
        ASSERT_TRUE(Work(run, c.step, 5s));
        ASSERT_GE(turns.size(), 2u);
        EXPECT_GE(turns.front(), LongRun::WindowDelay);
        EXPECT_LE(turns.front(), LongRun::WindowDelay + 2ms + c.step);
        const nanoseconds period = std::max<nanoseconds>(LongRun::TurnPeriod, c.turnCost + LongRun::MinimumWork);
        for (std::size_t i = 1; i < turns.size(); ++i) {
            EXPECT_GE(turns[i] - turns[i - 1], period) << "turn " << i;
            EXPECT_LE(turns[i] - turns[i - 1], period + 2ms + c.step) << "turn " << i;
        }
        if (c.step == 1us) {
            EXPECT_LT(Clock().readings, run.Done() / 100);
        }
    }
    // Quick steps and turns: the windows repaint at least every 100 ms.
    EXPECT_LE(LongRun::TurnPeriod + 2ms + 1ms, 100ms);
}

// A screen reader asks one question at a time and waits for each answer (here a
// thread stands for it): while it is active, a turn answers question after
// question instead of one per turn.
TEST(LongRun, ScreenReaderQuestionsAreAnsweredInOneGo)
{
    Owner owner;
    struct Listening {
        Listening()
        {
            tk::SetLongRunScreenReaderCheck([] { return true; });
        }
        ~Listening() { tk::SetLongRunScreenReaderCheck({}); }
    } screenReaderListens;
    constexpr int Questions = 20;
    QObject answerer;
    std::atomic<int> answered{0};
    QSemaphore answers;
    std::thread screenReader([&] {
        for (int i = 0; i < Questions; ++i) {
            QMetaObject::invokeMethod(
                &answerer,
                [&] {
                    ++answered;
                    answers.release();
                },
                Qt::QueuedConnection);
            if (!answers.tryAcquire(1, 5000))
                return;
        }
    });
    int turns = 0;
    {
        LongRun run(&owner.form, 1'000'000'000, Texts);
        run.OnTurn = [&] { ++turns; };
        while (answered < Questions && turns < Questions) {
            Clock().now += 10us;
            run.KeepGoing();
        }
    }
    screenReader.join();
    EXPECT_EQ(answered, Questions);
    EXPECT_LE(turns, Questions / 4);
}

// Clicks and keys aimed at the form during a run neither act then nor wait to
// act after it; the same input without a run does act.
TEST(LongRun, InputToOtherWindowsIsSwallowedAndNotReplayed)
{
    Owner owner;
    PostClick(&owner.button);
    tk::testing::ProcessEvents();
    ASSERT_EQ(owner.clicks, 1);
    PostKey(&owner.button, Qt::Key_Space);
    PostKey(&owner.field, Qt::Key_A, "a");
    tk::testing::ProcessEvents();
    ASSERT_EQ(owner.clicks, 2);
    ASSERT_EQ(owner.field.Text(), "a");

    {
        LongRun run(&owner.form, 1'000'000'000, Texts);
        ASSERT_TRUE(Work(run, 10us, LongRun::WindowDelay + 10ms));
        ASSERT_NE(run.Window(), nullptr);
        for (int i = 0; i < 3; ++i) {
            PostClick(&owner.button);
            PostKey(&owner.button, Qt::Key_Space);
            PostKey(&owner.button, Qt::Key_Return);
            PostKey(&owner.field, Qt::Key_B, "b");
            PostWheel(&owner.button, 1);
            ASSERT_TRUE(Work(run, 10us, Clock().now + LongRun::TurnPeriod + 2ms));
        }
        // Some came after the last turn: the end of the run swallows those.
        PostClick(&owner.button);
        PostKey(&owner.field, Qt::Key_C, "c");
        EXPECT_EQ(owner.clicks, 2);
        EXPECT_EQ(owner.field.Text(), "a");
    }
    tk::testing::ProcessEvents();
    EXPECT_EQ(owner.clicks, 2);
    EXPECT_EQ(owner.field.Text(), "a");
    PostClick(&owner.button);
    tk::testing::ProcessEvents();
    EXPECT_EQ(owner.clicks, 3);
}

// What reaches a control while the loop turns without being input (an assistive
// tool pressing a button, say) starts no handler inside the one that runs.
TEST(LongRun, NoHandlerStartsWhileTheLoopTurns)
{
    Owner owner;
    {
        LongRun run(&owner.form, 1'000'000'000, Texts);
        ASSERT_TRUE(Work(run, 10us, LongRun::WindowDelay + 1ms));
        QMetaObject::invokeMethod(
            qApp, [&] { owner.button.click(); }, Qt::QueuedConnection);
        ASSERT_TRUE(Work(run, 10us, Clock().now + LongRun::TurnPeriod + 2ms));
        EXPECT_EQ(owner.clicks, 0);
    }
    owner.button.click();
    EXPECT_EQ(owner.clicks, 1);
}

// Escape, the stop button and the window's close box each stop the run at the
// next turn; the window stays until the run ends, then the form is active again.
TEST(LongRun, EscapeTheButtonAndTheCloseBoxStop)
{
    Owner owner;
    struct Case {
        const char* name;
        void (*press)(QWidget* window);
    };
    const Case cases[] = {
        {"Escape", [](QWidget* window) { PostKey(window->focusWidget(), Qt::Key_Escape); }},
        {"button", [](QWidget* window) { PostClick(StopButton(window)); }},
        {"close box", [](QWidget* window) { PostClose(window); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clock().Reset();
        LongRun run(&owner.form, 1'000'000'000, Texts);
        ASSERT_TRUE(Work(run, 10us, LongRun::WindowDelay + 1ms));
        QWidget* window = run.Window();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->focusWidget(), StopButton(window));
        c.press(window);
        EXPECT_FALSE(Work(run, 10us, Clock().now + LongRun::TurnPeriod + 2ms));
        EXPECT_TRUE(run.StopRequested());
        EXPECT_FALSE(run.KeepGoing());
        EXPECT_TRUE(window->isVisible());
    }
    tk::testing::ProcessEvents();
    for (QWidget* widget : QApplication::topLevelWidgets())
        EXPECT_FALSE(widget->windowTitle() == "Working" && widget->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), &owner.form);
}

// A request to close the owner's window during a run stops the run; the window
// stays open until the run and the handler around it have ended, then closes.
TEST(LongRun, ClosingTheOwnerStopsTheRunThenCloses)
{
    Owner owner;
    bool visibleAfterRun = false;
    {
        LongRun run(&owner.form, 1'000'000'000, Texts);
        ASSERT_TRUE(Work(run, 10us, LongRun::WindowDelay + 1ms));
        PostClose(&owner.form);
        EXPECT_FALSE(Work(run, 10us, Clock().now + LongRun::TurnPeriod + 2ms));
        EXPECT_TRUE(run.StopRequested());
        EXPECT_TRUE(owner.form.isVisible());
    }
    visibleAfterRun = owner.form.isVisible();
    tk::testing::ProcessEvents();
    EXPECT_TRUE(visibleAfterRun);
    EXPECT_FALSE(owner.form.isVisible());

    // The request is not remembered: a later run goes on and leaves the window open.
    owner.form.Show();
    Clock().Reset();
    {
        LongRun run(&owner.form, 1'000'000'000, Texts);
        ASSERT_TRUE(Work(run, 10us, LongRun::WindowDelay + 3 * LongRun::TurnPeriod));
    }
    tk::testing::ProcessEvents();
    EXPECT_TRUE(owner.form.isVisible());
}

// The application's wait cursor moves onto the other windows while the progress
// window shows (which keeps the normal cursor), and comes back after.
TEST(LongRun, WaitCursorStaysOverTheOtherWindows)
{
    Owner owner;
    QWindow* form = owner.form.windowHandle();
    const Qt::CursorShape before = form->cursor().shape();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    {
        LongRun run(&owner.form, 1'000'000'000, Texts);
        ASSERT_TRUE(Work(run, 10us, LongRun::WindowDelay + 1ms));
        ASSERT_NE(run.Window(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(form->cursor().shape(), Qt::WaitCursor);
        EXPECT_EQ(run.Window()->windowHandle()->cursor().shape(), Qt::ArrowCursor);
    }
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    EXPECT_EQ(form->cursor().shape(), before);
    QApplication::restoreOverrideCursor();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
