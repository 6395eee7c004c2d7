// The cost of one "Antrenare" press that trains 1e6 cycles and draws their error
// curve, against TrainNetwork alone for the same cycles; and how long the chart
// holding those points takes to repaint and to repaint at a new size.

#include "Training.h"
#include "TrainingSet.h"
#include "Unit1.h"

#include <QApplication>
#include <QPixmap>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>

namespace {

constexpr int Cycles = 1'000'000;
constexpr int Repeats = 2;

template <typename F>
double BestSeconds(F&& run) {
    double best = 1e300;
    for (int i = 0; i < Repeats; ++i) {
        const auto start = std::chrono::steady_clock::now();
        run();
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        best = std::min(best, spent.count());
    }
    return best;
}

double TrainAlone(LearningMode mode) {
    return BestSeconds([mode] {
        TrainerState state;
        state.SetupTrainingSet();
        state.SelectTargets(LogicXor);
        state.InitFixedNetwork();
        TrainNetwork(state, mode, true, 0.5, Cycles, [](double, double) {});
    });
}

// A window set up as a user would: XOR, fixed network, thresholds, the mode,
// initialised, rate 0.5 and 1e6 cycles typed; then the press and the drawing
// the event loop does after it.
double Click(TForm1& form, LearningMode mode) {
    form.RadioGroupFunctie->SetItemIndex(LogicXor);
    form.RadioGroupInvatare->SetItemIndex(mode);
    form.RadioGroupPrag->SetItemIndex(0);
    form.RadioGrupNeuroni->SetItemIndex(0);
    form.Edit8->SetText("0.5");
    form.Edit7->SetText(QString::number(Cycles));
    return BestSeconds([&form] {
        form.Button1Click();
        QApplication::processEvents();
        form.Button2Click();
        form.Chart1->Redraw();
        form.Chart1->grab();
    });
}

double Milliseconds(const std::function<void()>& run) {
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TForm1 form;
    Form1 = &form;
    form.Show();
    QApplication::processEvents();

    for (LearningMode mode : {Batch, PatternByPattern}) {
        const char* name = mode == Batch ? "batch" : "pattern";
        const double train = TrainAlone(mode);
        const double click = Click(form, mode);
        std::printf("train_1e6_%s_s: %.3f\n", name, train);
        std::printf("click_train_draw_1e6_%s_s: %.3f\n", name, click);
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
