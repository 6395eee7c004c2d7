// How long the decision surface takes: a 128 x 128 grid for a network of 1000
// hidden neurons (16.4 million hidden-neuron terms), and for the fixed network.
//
// The surface is computed on one thread per processor (two on the development
// machine), each taking a band of rows. The machine is shared, so wall time says
// little; what the user waits for on free processors is the longest thread's CPU
// time: this thread's, or that of the others together when there is one other
// (their CPU time is the process's less this thread's).

#include "DecisionSurface.h"
#include "SurfaceKernel.h"
#include "Training.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <string>
#include <thread>

using namespace bptrainer;

namespace {

constexpr int Rounds = 15;

double Seconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return now.tv_sec + now.tv_nsec * 1e-9;
}

struct Times {
    double longestThread = 1e300;  // best over the rounds
    double total = 1e300;
};

Times Measure(const std::function<void()>& run)
{
    Times best;
    for (int round = 0; round < Rounds; ++round) {
        const double thread0 = Seconds(CLOCK_THREAD_CPUTIME_ID);
        const double process0 = Seconds(CLOCK_PROCESS_CPUTIME_ID);
        run();
        const double thread = Seconds(CLOCK_THREAD_CPUTIME_ID) - thread0;
        const double process = Seconds(CLOCK_PROCESS_CPUTIME_ID) - process0;
        best.longestThread = std::min(best.longestThread, std::max(thread, process - thread));
        best.total = std::min(best.total, process);
    }
    return best;
}

TrainerState Network(int hidden)
{
    ResetRandomSeed();
    TrainerState state;
    state.SetupTrainingSet();
    state.SelectTargets(LogicXor);
    if (hidden == 2)
        state.InitFixedNetwork();
    else
        state.InitRandomNetwork(hidden);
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
