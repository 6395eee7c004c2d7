// How long the decision surface takes: a 128 x 128 grid for a network of 1000
// hidden neurons (16.4 million hidden-neuron terms), and for the fixed network.
//
// The surface is computed on one thread per processor (two on the development
// machine), each taking a band of rows. Each figure is the median of several
// rounds. What the user waits for on free processors is the longest thread's CPU
// time (this thread's, or that of the others together when there is one other:
// the process's less this thread's): that is the headline figure, since on a
// shared machine the wall time also counts other programs' turns. The wall time
// is printed beside it.

#include "Median.h"
#include "XorNetwork.h"
#include "core/DecisionSurface.h"
#include "core/SurfaceKernel.h"
#include "core/Training.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <string>
#include <thread>
#include <vector>

using namespace bptrainer;

using bench::Median;

namespace {

constexpr int Rounds = 15;

double Seconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return now.tv_sec + now.tv_nsec * 1e-9;
}

// Medians over the rounds.
struct Times {
    double wall;
    double longestThread;
    double total;
};

Times Measure(const std::function<void()>& run)
{
    run();  // warm up: threads, caches, pages
    std::vector<double> wall, longest, total;
    for (int round = 0; round < Rounds; ++round) {
        const double wall0 = Seconds(CLOCK_MONOTONIC);
        const double thread0 = Seconds(CLOCK_THREAD_CPUTIME_ID);
        const double process0 = Seconds(CLOCK_PROCESS_CPUTIME_ID);
        run();
        const double thread = Seconds(CLOCK_THREAD_CPUTIME_ID) - thread0;
        const double process = Seconds(CLOCK_PROCESS_CPUTIME_ID) - process0;
        wall.push_back(Seconds(CLOCK_MONOTONIC) - wall0);
        longest.push_back(std::max(thread, process - thread));
        total.push_back(process);
    }
    return {Median(wall), Median(longest), Median(total)};
}

// The network a surface is drawn for: the start network after 100 batch cycles.
TrainerState Network(int hidden)
{
    TrainerState state = XorStartState(hidden);
    TrainNetwork(state, Batch, true, 0.5, 100, nullptr);
    return state;
}

void Print(const std::string& name, double seconds) { std::printf("%s: %.3f\n", name.c_str(), seconds * 1e3); }

}  // namespace

int main()
{
    const TrainerState large = Network(1000);
    const Times whole = Measure([&] { ComputeDecisionSurface(large, true); });
    Print("surface_128_h1000_ms", whole.longestThread);
    Print("surface_128_h1000_wall_ms", whole.wall);
    Print("surface_128_h1000_cpu_ms", whole.total);
    std::printf("surface_threads: %d\n",
                std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, detail::MaxSurfaceThreads));

    // One thread, with each instruction set this processor has.
    const std::pair<detail::SurfaceInstructions, const char*> sets[] = {
        {detail::SurfaceInstructions::Avx512, "avx512"},
        {detail::SurfaceInstructions::Avx2Fma, "avx2"},
        {detail::SurfaceInstructions::Baseline, "baseline"},
    };
    for (const auto& [set, name] : sets)
        if (detail::Supports(set))
            Print(
                std::string("surface_128_h1000_one_thread_") + name + "_ms",
                Measure([&] { detail::ComputeDecisionSurfaceWith(set, 1, large, true, SurfaceGrid{}); }).longestThread);

    const TrainerState fixed = Network(2);
    Print("surface_128_h2_ms", Measure([&] { ComputeDecisionSurface(fixed, true); }).longestThread);
    return 0;
}
