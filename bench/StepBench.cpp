// How long the window of one cycle step by step takes to show the next cycle of a
// network of 1000 hidden neurons: tracing the cycle, handing it to the table and
// painting the window, as after every change in the trainer while it is open. And
// how long copying the whole cycle (Ctrl+C) takes.
//
// Each figure is the median of its rounds, in milliseconds of this thread's CPU
// time (everything happens on it); the wall time is printed beside.

#include "Clocks.h"
#include "Median.h"
#include "XorNetwork.h"
#include "core/Training.h"
#include "window/CycleTable.h"
#include "window/StepWindow.h"

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

using namespace bptrainer;

using bench::Median;

namespace {

constexpr int Rounds = 21;
constexpr int Hidden = 1000;

using bench::ThreadSeconds;
using bench::WallSeconds;

// Medians of CPU and wall time, in milliseconds, after one round to warm up.
void Measure(const std::string& name, const std::function<void(int round)>& round)
{
    round(-1);
    std::vector<double> cpu, wall;
    for (int r = 0; r < Rounds; ++r) {
        const double cpu0 = ThreadSeconds();
        const double wall0 = WallSeconds();
        round(r);
        cpu.push_back(ThreadSeconds() - cpu0);
        wall.push_back(WallSeconds() - wall0);
    }
    std::printf("%s: %.3f\n", name.c_str(), Median(cpu) * 1e3);
    std::printf("%s_wall: %.3f\n", name.c_str(), Median(wall) * 1e3);
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);

    // A network some cycles into its training, so that no value is a round one.
    TrainerState state = XorStartState(Hidden);
    TrainNetwork(state, Batch, true, 0.5, 10, nullptr);
    StepSource source{
        .state = &state, .mode = PatternByPattern, .thresholdsUsed = true, .rateText = "0.5", .canRun = true};
    StepWindow window(nullptr, [&source] { return source; });
    window.Open();
    QApplication::processEvents();

    // Each round a new rate, as when the user types one: a new cycle to trace.
    const auto showCycle = [&](LearningMode mode) {
        return [&, mode](int round) {
            source.mode = mode;
            source.rateText = round % 2 == 0 ? "0.5" : "0.25";
            window.TrainerChanged();
            window.repaint();
        };
    };
    // Pattern by pattern makes the larger table: four rows per hidden neuron.
    Measure("step_view_h1000_ms", showCycle(PatternByPattern));
    Measure("step_view_h1000_batch_ms", showCycle(Batch));

    source.mode = PatternByPattern;
    window.TrainerChanged();
    std::size_t copied = 0;
    Measure("step_copy_h1000_ms", [&](int) { copied = window.Model()->CopyText().size(); });
    std::printf("step_copy_h1000_chars: %zu\n", copied);
    return 0;
}
