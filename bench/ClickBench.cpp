// The cost of one "Antrenare" press that trains 1e6 cycles and draws their error
// curve, against TrainNetwork alone for the same cycles; and how long the chart
// holding those points takes to repaint and to repaint at a new size.

#include "Training.h"
#include "TrainingSet.h"
#include "Unit1.h"

#include <QApplication>
#include <QPixmap>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>

using namespace bptrainer;

namespace {

constexpr int Cycles = 1'000'000;
constexpr int Repeats = 3;

// CPU time of this thread: the press and the run both happen on it, and other
// processes sharing the machine do not count against either.
double ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec + now.tv_nsec * 1e-9;
}

double Seconds(const std::function<void()>& run)
{
    const double start = ThreadSeconds();
    run();
    return ThreadSeconds() - start;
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
double Click(TForm1& form)
{
    form.Button1Click();
    QApplication::processEvents();
    return Seconds([&form] {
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
    TForm1 form;
    Form1 = &form;
    form.Show();
    QApplication::processEvents();

    for (LearningMode mode : {Batch, PatternByPattern}) {
        const char* name = mode == Batch ? "batch" : "pattern";
        Prepare(form, mode);
        double train = 1e300;
        double click = 1e300;
        for (int i = 0; i < Repeats; ++i) {  // interleaved, best of each
            train = std::min(train, Seconds([mode] { TrainAlone(mode); }));
            click = std::min(click, Click(form));
        }
        std::printf("train_1e6_%s_cpu_s: %.3f\n", name, train);
        std::printf("click_train_draw_1e6_%s_cpu_s: %.3f\n", name, click);
        if (mode == Batch)
            std::printf("click_train_draw_1e6_vs_train: %.3f\n", click / train);
        else
            std::printf("click_train_draw_1e6_vs_train_%s: %.3f\n", name, click / train);
    }

    // The chart now holds 1e6 points: a repaint, and a repaint at a new size.
    std::printf("chart_points: %d\n", form.Series1->Count());
    std::printf("chart_repaint_1e6_ms: %.1f\n", Milliseconds([&form] { form.Chart1->grab(); }));
    std::printf("chart_resize_repaint_1e6_ms: %.1f\n", Milliseconds([&form] {
                    form.Chart1->resize(900, 400);
                    QApplication::processEvents();
                    form.Chart1->grab();
                }));
    return 0;
}
