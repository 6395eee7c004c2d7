// The cost of one "Antrenare" press that trains 1e6 cycles and draws their error
// curve, against TrainNetwork alone for the same cycles; and how long the chart
// holding those points takes to repaint and to repaint at a new size.
//
// A press of 1e6 cycles lasts long enough to show its progress window and to let
// the event loop turn (repaints included), as it does for the user. Each mode
// starts on a fresh window, so its first press also pays for the chart's memory;
// that press is shown on its own and counts among the repeats. Presses and runs
// alone alternate; each figure is the median of its repeats.

#include "Clocks.h"
#include "Median.h"
#include "core/Training.h"
#include "core/TrainingSet.h"
#include "window/SurfaceWindow.h"
#include "window/Unit1.h"

#include <QApplication>
#include <QPixmap>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <vector>

using namespace bptrainer;

namespace {

constexpr int Cycles = 1'000'000;
constexpr int Repeats = 5;

// CPU time of this thread: the press and the run both happen on it, and other
// processes sharing the machine do not count against either. Wall time is what
// the user waits, machine load included.
struct Times {
    double cpu = 0;
    double wall = 0;
};

using bench::ThreadSeconds;
using bench::WallSeconds;

Times Measure(const std::function<void()>& run)
{
    const double cpu = ThreadSeconds();
    const double wall = WallSeconds();
    run();
    return {ThreadSeconds() - cpu, WallSeconds() - wall};
}

double Seconds(const std::function<void()>& run) { return Measure(run).cpu; }

// CPU and wall time each the median of their own.
Times Median(std::vector<Times> times)
{
    const auto middle = [&times](double Times::*field) {
        std::vector<double> values;
        for (const Times& t : times)
            values.push_back(t.*field);
        return bench::Median(values);
    };
    return {middle(&Times::cpu), middle(&Times::wall)};
}

void TrainAlone(LearningMode mode)
{
    TrainerState state;
    state.SetupTrainingSet();
    state.SelectTargets(LogicXor);
    state.InitFixedNetwork();
    TrainNetwork(state, mode, true, 0.5, Cycles, [](double, double) {});
}

// A window set up as a user would: XOR, fixed network, thresholds, the mode,
// rate 0.5 and 1e6 cycles typed.
void Prepare(TForm1& form, LearningMode mode)
{
    form.RadioGroupFunctie->SetItemIndex(LogicXor);
    form.RadioGroupInvatare->SetItemIndex(mode);
    form.RadioGroupPrag->SetItemIndex(0);
    form.RadioGrupNeuroni->SetItemIndex(0);
    form.Edit8->SetText("0.5");
    form.Edit7->SetText(QString::number(Cycles));
}

// "Initializare ponderi" (not timed), then the timed press of "Antrenare" and
// the drawing the event loop does after it.
Times Click(TForm1& form)
{
    form.Button1Click();
    QApplication::processEvents();
    return Measure([&form] {
        form.Button2Click();
        form.Chart1->Redraw();
        form.Chart1->grab();
    });
}

double Milliseconds(const std::function<void()>& run) { return 1000 * Seconds(run); }

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::unique_ptr<TForm1> form;
    for (LearningMode mode : {Batch, PatternByPattern}) {
        const char* name = mode == Batch ? "batch" : "pattern";
        form = std::make_unique<TForm1>();
        Form1 = form.get();
        form->Show();
        QApplication::processEvents();
        Prepare(*form, mode);
        std::vector<Times> trains;
        std::vector<Times> presses;
        for (int i = 0; i < Repeats; ++i) {  // interleaved
            trains.push_back(Measure([mode] { TrainAlone(mode); }));
            presses.push_back(Click(*form));
        }
        const Times train = Median(trains);
        const Times click = Median(presses);
        const Times first = presses.front();
        std::printf("train_1e6_%s_cpu_s: %.3f\n", name, train.cpu);
        std::printf("train_1e6_%s_wall_s: %.3f\n", name, train.wall);
        std::printf("click_train_draw_1e6_%s_cpu_s: %.3f\n", name, click.cpu);
        std::printf("click_train_draw_1e6_%s_wall_s: %.3f\n", name, click.wall);
        std::printf("click_train_draw_1e6_%s_first_cpu_s: %.3f\n", name, first.cpu);
        std::printf("click_train_draw_1e6_%s_first_wall_s: %.3f\n", name, first.wall);
        if (mode == Batch)
            std::printf("click_train_draw_1e6_vs_train: %.3f\n", click.cpu / train.cpu);
        else
            std::printf("click_train_draw_1e6_vs_train_%s: %.3f\n", name, click.cpu / train.cpu);
    }

    // The same batch press with the decision surface window open, which follows
    // the run: the slowdown it costs.
    {
        auto open = std::make_unique<TForm1>();
        Form1 = open.get();
        open->Show();
        QApplication::processEvents();
        Prepare(*open, Batch);
        open->SurfaceButtonClick();
        QApplication::processEvents();
        std::vector<Times> closedPresses, openPresses;
        for (int i = 0; i < Repeats; ++i) {  // interleaved with the window closed
            open->Surface->Close();
            closedPresses.push_back(Click(*open));
            open->SurfaceButtonClick();
            openPresses.push_back(Click(*open));
        }
        const Times closed = Median(closedPresses);
        const Times followed = Median(openPresses);
        std::printf("click_train_draw_1e6_batch_surface_open_cpu_s: %.3f\n", followed.cpu);
        std::printf("click_train_draw_1e6_batch_surface_open_vs_closed: %.3f\n", followed.cpu / closed.cpu);
        std::printf("surface_follow_computations: %d\n", open->Surface->Computations());
        Form1 = form.get();
    }

    // The chart now holds 1e6 points: a repaint, and a repaint at a new size.
    TForm1& last = *form;
    std::printf("chart_points: %d\n", last.Series1->Count());
    std::printf("chart_repaint_1e6_ms: %.1f\n", Milliseconds([&last] { last.Chart1->grab(); }));
    std::printf("chart_resize_repaint_1e6_ms: %.1f\n", Milliseconds([&last] {
                    last.Chart1->resize(900, 400);
                    QApplication::processEvents();
                    last.Chart1->grab();
                }));
    return 0;
}
