// Training runs long enough to show their progress, timed by the fake clock of
// the test support: every reading of the clock moves it on, so every cycle seems
// to take that long. The window stays live, "Opreste" ends a run as a shorter
// one, and nothing the user does meanwhile starts another run.

#include "TrainerWindowFixture.h"
#include "testing/RowName.h"
#include "testing/WindowDriving.h"

#include "core/DecisionSurface.h"
#include "core/FloatingPointError.h"
#include "toolkit/LocaleNumbers.h"
#include "window/NetworkPicture.h"
#include "window/SurfaceView.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <chrono>

using namespace bptrainer;
using namespace std::chrono_literals;
using tk::testing::PostClick;
using tk::testing::PostKey;

namespace {

tk::testing::FakeClock& Clock() { return tk::testing::LongRunTime(); }

// The progress window, while it shows.
QWidget* ProgressWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->windowTitle() == "Antrenare in curs")
            return widget;
    return nullptr;
}

class TrainerLongRun : public TrainerWindowTest {
protected:
    // Every cycle seems to take a millisecond; at `stopAt` the user presses
    // "Opreste" (its click is handled at the next turn of the event loop).
    void StopAt(std::chrono::nanoseconds stopAt)
    {
        stopPressed = false;
        Clock().perReading = 1ms;
        Clock().onReading = [this, stopAt](std::chrono::nanoseconds now) {
            QWidget* window = ProgressWindow();
            if (window == nullptr)
                return;
            Seen(window);
            if (now >= stopAt && !stopPressed) {
                stopPressed = true;
                PostClick(window->findChild<QPushButton*>());
            }
        };
    }
    // What the user sees at a reading of the clock during the run.
    void Seen(QWidget* window)
    {
        totalsSeen << form->Edit1->Text();
        chartSeen << form->Chart1->accessibleDescription();
        progressSeen << window->findChildren<QLabel*>().at(0)->text();
    }

    // The captions and texts a run writes.
    QStringList Written() const
    {
        return QStringList{form->Edit1->Text()} + OutputTexts() + WeightCaptions() + ThresholdCaptions();
    }

    bool stopPressed = false;
    QStringList totalsSeen, chartSeen, progressSeen;
};

// "Opreste" ends the run after the current cycle: the total grows by the cycles
// done, the chart holds their points, and Edit1, the outputs and the weights are
// written as after any run, with no message. Meanwhile the window showed the
// total and the chart growing.
TEST_F(TrainerLongRun, StoppedRunCountsTheCyclesDoneAndWritesItsResults)
{
    InitFixed(LogicXor, Batch);
    Train("0.5", "7");
    StopAt(2s);
    Train("0.5", "20000000");

    const int done = form->State.TotalCycles - 7;
    EXPECT_GT(done, 1900);
    EXPECT_LT(done, 2100);
    EXPECT_EQ(ProgressWindow(), nullptr);
    EXPECT_TRUE(dialogs.warnings.isEmpty());
    EXPECT_TRUE(dialogs.errors.isEmpty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    ASSERT_EQ(form->Series1->Count(), done);
    EXPECT_EQ(form->Series1->Points().front().x(), 8);
    EXPECT_EQ(form->Series1->Points().back().x(), 7 + done);

    EXPECT_EQ(form->Edit1->Text(), QString::number(7 + done));
    EXPECT_EQ(
        OutputTexts(),
        QStringList({tk::FixedText(form->State.Outputs(0, 0), 5, 4), tk::FixedText(form->State.Outputs(0, 1), 5, 4),
                     tk::FixedText(form->State.Outputs(0, 2), 5, 4), tk::FixedText(form->State.Outputs(0, 3), 5, 4)}));
    EXPECT_EQ(WeightCaptions()[0], tk::FixedText(form->State.W1(0, 0), 6, 4));
    EXPECT_EQ(ThresholdCaptions()[2], tk::FixedText(form->State.B2(0, 0), 6, 4));

    // Live: the total and the chart grew while the run went on.
    totalsSeen.removeDuplicates();
    chartSeen.removeDuplicates();
    EXPECT_GE(totalsSeen.size(), 15);  // a turn every 90 ms of the last 1.5 s
    EXPECT_GE(chartSeen.size(), 15);
    for (int i = 1; i < totalsSeen.size(); ++i)
        EXPECT_LT(totalsSeen[i - 1].toInt(), totalsSeen[i].toInt());
    EXPECT_TRUE(progressSeen.last().endsWith(" din 20000000 cicluri")) << progressSeen.last().toStdString();
}

// A run of N stopped after k cycles, then a run of N - k, ends where one run of
// N ends: the same network, outputs, total, texts and error points.
TEST_F(TrainerLongRun, StoppedRunThenTheRestEqualsOneRun)
{
    struct Case {
        LearningMode mode;
        int thresholds;
    };
    for (const Case& c : {Case{Batch, 0}, Case{PatternByPattern, 1}}) {
        SCOPED_TRACE(c.mode == Batch ? "batch" : "pattern by pattern");
        const QString all = "3000";

        form = std::make_unique<TForm1>();
        form->Show();
        ChooseOptions(LogicXor, c.mode, c.thresholds, 0);
        tk::testing::Click(form->Button1);
        tk::testing::ChooseOption(form->RadioGroupEroare, 1);
        Clock().Reset();
        StopAt(1500ms);
        Train("0.5", all);
        const int done = form->State.TotalCycles;
        ASSERT_GT(done, 0);
        ASSERT_LT(done, 3000);
        Clock().Reset();
        Train("0.5", QString::number(3000 - done));
        const TrainerState split = form->State;
        const std::vector<QPointF> splitPoints = form->Series1->Points();
        const QStringList splitTexts = Written();

        form = std::make_unique<TForm1>();
        form->Show();
        ChooseOptions(LogicXor, c.mode, c.thresholds, 0);
        tk::testing::Click(form->Button1);
        tk::testing::ChooseOption(form->RadioGroupEroare, 1);
        Train("0.5", all);

        EXPECT_EQ(form->State.TotalCycles, split.TotalCycles);
        for (const auto& [whole, parts] : {std::pair{&form->State.W1, &split.W1}, std::pair{&form->State.B1, &split.B1},
                                           std::pair{&form->State.W2, &split.W2}, std::pair{&form->State.B2, &split.B2},
                                           std::pair{&form->State.Outputs, &split.Outputs}})
            for (int i = 0; i < whole->Rows(); ++i)
                for (int j = 0; j < whole->Cols(); ++j)
                    EXPECT_EQ((*whole)(i, j), (*parts)(i, j));
        EXPECT_EQ(form->Series1->Points(), splitPoints);
        EXPECT_EQ(Written(), splitTexts);
    }
}

// Clicks and keys on "Antrenare", and an assistive tool pressing it, while a run
// goes on start no further run, neither then nor after it.
TEST_F(TrainerLongRun, PressingAntrenareDuringARunStartsNoOtherRun)
{
    InitFixed(LogicXor, PatternByPattern);
    int posted = 0;
    Clock().perReading = 1ms;
    Clock().onReading = [&](std::chrono::nanoseconds now) {
        QWidget* window = ProgressWindow();
        if (window == nullptr)
            return;
        if (now >= 3s) {
            PostKey(window->focusWidget(), Qt::Key_Escape);
            return;
        }
        if (now.count() % std::chrono::nanoseconds(200ms).count() == 0) {
            ++posted;
            PostClick(form->Button2);
            PostKey(form->Button2, Qt::Key_Space);
            PostKey(form->Button2, Qt::Key_Return);
            QMetaObject::invokeMethod(
                form->Button2, [this] { form->Button2->click(); }, Qt::QueuedConnection);
        }
    };
    Train("0.5", "1000000");
    EXPECT_GE(posted, 5);

    const int done = form->State.TotalCycles;
    EXPECT_GT(done, 2900);
    EXPECT_LT(done, 3100);
    tk::testing::ProcessEvents();
    EXPECT_EQ(form->State.TotalCycles, done);
    EXPECT_EQ(form->Series1->Count(), done);
    EXPECT_EQ(form->Edit1->Text(), QString::number(done));
    EXPECT_EQ(ProgressWindow(), nullptr);

    // The button works again after the run.
    Clock().Reset();
    Train("0.5", "5");
    EXPECT_EQ(form->State.TotalCycles, done + 5);
}

// Closing the trainer during a run ends the run as "Opreste" does, writes its
// results, and then ends the program, as closing the trainer always does.
TEST_F(TrainerLongRun, ClosingTheWindowStopsTheRunThenEndsTheProgram)
{
    form.reset();
    tk::testing::TestApplication application;
    form = std::make_unique<TForm1>();  // the program's main window
    bool runEnded = false;
    bool visibleAfterRun = false;
    QStringList written;
    bool closed = false;
    const int exitCode = application.Run([&] {
        InitFixed(LogicXor, PatternByPattern);
        Clock().perReading = 1ms;
        Clock().onReading = [&](std::chrono::nanoseconds now) {
            if (ProgressWindow() != nullptr && now >= 1s && !closed) {
                closed = true;
                tk::testing::PostClose(form.get());
            }
        };
        tk::testing::ReplaceText(form->Edit8, "0.5");
        tk::testing::ReplaceText(form->Edit7, "20000000");
        tk::testing::Click(form->Button2);
        runEnded = true;
        visibleAfterRun = form->isVisible();
        written = Written();
    });

    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(closed);
    EXPECT_TRUE(runEnded);
    EXPECT_TRUE(visibleAfterRun);
    EXPECT_FALSE(form->isVisible());
    const int done = form->State.TotalCycles;
    EXPECT_GT(done, 900);
    EXPECT_LT(done, 1100);
    EXPECT_EQ(form->Series1->Count(), done);
    EXPECT_EQ(written.at(0), QString::number(done));
    EXPECT_EQ(written.at(1), tk::FixedText(form->State.Outputs(0, 0), 5, 4));
    EXPECT_TRUE(dialogs.warnings.isEmpty());
    EXPECT_TRUE(dialogs.errors.isEmpty());
}

// A floating-point error in the middle of a long run is reported as for any run:
// the total and every field and label keep what the last completed run wrote,
// although Edit1 and the labels showed the run so far meanwhile. (The trainer's overflows come in the
// first cycles; here the error comes later, from the clock the run reads
// between cycles.)
TEST_F(TrainerLongRun, FailureMidRunIsReportedAsBefore)
{
    InitFixed(LogicXor, PatternByPattern);
    tk::testing::ChooseOption(form->RadioGroupEroare, 1);
    Train("0.5", "2");
    const QStringList written = Written();

    Clock().perReading = 1ms;
    QStringList totalsSeen;
    Clock().onReading = [&](std::chrono::nanoseconds now) {
        if (ProgressWindow() != nullptr)
            totalsSeen << form->Edit1->Text();
        if (now >= 2s)
            throw FloatingPointError(FloatingPointError::Kind::Overflow);
    };
    Train("0.5", "20000000");

    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_EQ(dialogs.errors[0], "Floating point overflow.");
    totalsSeen.removeDuplicates();
    EXPECT_GE(totalsSeen.size(), 10) << "the window never showed the total so far";
    EXPECT_EQ(form->State.TotalCycles, 2);
    EXPECT_EQ(Written(), written);
    EXPECT_EQ(ProgressWindow(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_GT(form->Series1->Count(), 1900);  // the points handed on stay
}

// The picture's description: every value it writes, with what it is.
QString PictureDescription(const TForm1& form)
{
    return QAccessible::queryAccessibleInterface(form.Image1)->text(QAccessible::Description);
}

// The weights on the two-neuron picture (the window's labels) and the values on
// a picture of five hidden neurons follow a long run as the total does; after a
// stop they show the network the run left.
class NetworkFollowsLongRun : public TrainerLongRun, public ::testing::WithParamInterface<int> {};

TEST_P(NetworkFollowsLongRun, AsTheTotalDoesAndAsLeftAfterAStop)
{
    const int hidden = GetParam();
    ChooseOptions(LogicXor, PatternByPattern, 0, hidden == 2 ? 0 : 1);
    if (hidden != 2) {
        tk::testing::ReplaceText(form->Edit6, QString::number(hidden));
        tk::testing::ChooseOption(form->RadioGrupNeuroni, 1);
    }
    tk::testing::Click(form->Button1);
    const QString labelsBefore = WeightCaptions().join(' ');
    const QString pictureBefore = PictureDescription(*form);
    QStringList labelsSeen, picturesSeen;
    StopAt(3s);
    Clock().onReading = [&, previous = Clock().onReading](std::chrono::nanoseconds now) {
        if (ProgressWindow() != nullptr) {
            labelsSeen << WeightCaptions().join(' ');
            picturesSeen << PictureDescription(*form);
        }
        previous(now);
    };
    Train("0.5", "100000000");
    ASSERT_TRUE(stopPressed);

    labelsSeen.removeDuplicates();
    picturesSeen.removeDuplicates();
    totalsSeen.removeDuplicates();
    EXPECT_GE(totalsSeen.size(), 20);
    EXPECT_GE(picturesSeen.size(), totalsSeen.size() - 2);
    EXPECT_FALSE(picturesSeen.contains(pictureBefore));
    if (hidden == 2) {
        EXPECT_GE(labelsSeen.size(), totalsSeen.size() - 2);
        EXPECT_FALSE(labelsSeen.contains(labelsBefore));
    } else {
        EXPECT_EQ(labelsSeen, QStringList{QString(5, ' ')});  // the six weight labels stay empty
    }

    // After the stop: the network as the run left it.
    const NetworkPicture* picture = form->Image1->findChild<NetworkPicture*>();
    EXPECT_TRUE(PictureDescription(*form).contains(
        "Ponderea de la intrarea 2 la neuronul ascuns 1: " + tk::FixedText(form->State.W1(0, 1), 6, 4) + "."));
    EXPECT_TRUE(PictureDescription(*form).contains(
        "Pragul neuronului de iesire: " + tk::FixedText(form->State.B2(0, 0), 6, 4) + "."));
    if (hidden == 2) {
        EXPECT_EQ(WeightCaptions()[1], tk::FixedText(form->State.W1(0, 1), 6, 4));
        EXPECT_EQ(ThresholdCaptions()[2], tk::FixedText(form->State.B2(0, 0), 6, 4));
    } else {
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->ValueText({DiagramParameter::Kind::OutputWeight, 4, 0}),
                  tk::FixedText(form->State.W2(0, 4), 6, 4));
    }
}

INSTANTIATE_TEST_SUITE_P(HiddenNeurons, NetworkFollowsLongRun, ::testing::Values(2, 5),
                         tk::testing::RowNameBy([](int hidden) { return hidden == 2 ? "Two" : "Five"; }));

// A run that ends in an overflow leaves the weights and the picture as they were
// before it, although they followed the run meanwhile.
TEST_F(TrainerLongRun, FailureMidRunLeavesThePictureAsBefore)
{
    ChooseOptions(LogicXor, PatternByPattern, 0, 1);
    tk::testing::ReplaceText(form->Edit6, "5");
    tk::testing::ChooseOption(form->RadioGrupNeuroni, 1);
    tk::testing::Click(form->Button1);
    Train("0.5", "2");
    const QString pictureBefore = PictureDescription(*form);

    Clock().perReading = 1ms;
    bool followed = false;
    Clock().onReading = [&](std::chrono::nanoseconds now) {
        if (ProgressWindow() != nullptr)
            followed = followed || PictureDescription(*form) != pictureBefore;
        if (now >= 2s)
            throw FloatingPointError(FloatingPointError::Kind::Overflow);
    };
    Train("0.5", "20000000");

    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_TRUE(followed);
    EXPECT_EQ(PictureDescription(*form), pictureBefore);
    EXPECT_EQ(form->Image1->findChild<NetworkPicture*>()->Layout().hidden, 5);
}

// An open decision surface window follows a long run as the chart does: the
// network's surface is recomputed between cycles while the run goes on, and
// after it shows the surface of the network the run left.
TEST_F(TrainerLongRun, OpenSurfaceWindowFollowsTheRun)
{
    InitFixed(LogicXor, PatternByPattern);
    tk::testing::Click(form->SurfaceButton);
    const int before = form->Surface->Computations();
    const std::vector<double> initial = form->Surface->View()->Surface()->Values;
    int followedDuringRun = 0;
    bool changedDuringRun = false;
    StopAt(5s);
    Clock().onReading = [this, previous = Clock().onReading, &followedDuringRun, &changedDuringRun,
                         &initial](std::chrono::nanoseconds now) {
        if (ProgressWindow() != nullptr) {
            followedDuringRun = form->Surface->Computations();
            changedDuringRun = changedDuringRun || form->Surface->View()->Surface()->Values != initial;
        }
        previous(now);
    };
    Train("0.5", "100000000");
    EXPECT_TRUE(stopPressed);
    EXPECT_GE(followedDuringRun - before, 2);
    EXPECT_TRUE(changedDuringRun);
    EXPECT_EQ(form->Surface->View()->Surface()->Values, ComputeDecisionSurface(form->State, true).Values);
}

}  // namespace
