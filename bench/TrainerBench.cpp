// Training speed of TrainNetwork in cycles per second against a fused loop doing
// the same element arithmetic without matrices, and the heap allocations a cycle
// costs. Fixed network (2 hidden neurons) or a random one of 20, XOR, rate 0.5,
// thresholds used, both learning modes.

#include "AllocationCounter.h"
#include "FusedTraining.h"
#include "Training.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <time.h>

using namespace bptrainer;

namespace {

constexpr double Rate = 0.5;
constexpr int CyclesPerRun = 200;
// The machine is shared: each form is timed over many short runs, alternating
// with the other, and the fastest run of each counts.
constexpr int Rounds = 600;

TrainerState StartState(int hidden)
{
    ResetRandomSeed();
    TrainerState state;
    state.SetupTrainingSet();
    state.SelectTargets(LogicXor);
    if (hidden == 2)
        state.InitFixedNetwork();
    else
        state.InitRandomNetwork(hidden);
    return state;
}

// CPU time of this thread: other programs sharing the machine do not count.
double Now()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + t.tv_nsec * 1e-9;
}

// Cycles per second of the fastest of the runs timed so far.
class BestRate {
public:
    template <typename Run>
    void Time(Run run)
    {
        const double start = Now();
        run();
        best_ = std::min(best_, Now() - start);
    }
    double CyclesPerSecond() const { return CyclesPerRun / best_; }

private:
    double best_ = 1e300;
};

std::string Tag(LearningMode mode, int hidden)
{
    return std::string(mode == Batch ? "batch" : "pattern") + "_h" + std::to_string(hidden);
}

void Print(const std::string& name, double value) { std::printf("%s: %.6g\n", name.c_str(), value); }

// Heap allocations per cycle: those of a run of 2N cycles beyond those of a run of
// N, so that the few a run makes once, before its first cycle, do not count.
double AllocationsPerCycle(const TrainerState& start, LearningMode mode)
{
    const PointSink sink = [](double, double) {};
    const auto allocationsOfRun = [&](int cycles) {
        TrainerState state = start;
        const std::uint64_t before = AllocationCount();
        TrainNetwork(state, mode, true, Rate, cycles, sink);
        return static_cast<double>(AllocationCount() - before);
    };
    const double once = allocationsOfRun(CyclesPerRun);
    return (allocationsOfRun(2 * CyclesPerRun) - once) / CyclesPerRun;
}

void Measure(LearningMode mode, int hidden)
{
    const std::string tag = Tag(mode, hidden);
    const TrainerState start = StartState(hidden);
    // A sink about as cheap as the window's, which stores each point.
    double lastError = 0;
    const PointSink sink = [&lastError](double, double y) { lastError = y; };

    // Both forms must compute the same numbers, or the comparison means nothing.
    TrainerState state = start;
    FusedNetwork fused(start);
    TrainNetwork(state, mode, true, Rate, CyclesPerRun, sink);
    fused.Train(mode, true, Rate, CyclesPerRun, sink);
    Print("train_" + tag + "_same_as_fused", fused.Matches(state) ? 1 : 0);

    Print("train_" + tag + "_allocs_per_cycle", AllocationsPerCycle(start, mode));

    BestRate train;
    BestRate fusedRate;
    for (int round = 0; round < Rounds; ++round) {
        train.Time([&] {
            state = start;
            TrainNetwork(state, mode, true, Rate, CyclesPerRun, sink);
        });
        fusedRate.Time([&] {
            FusedNetwork run(start);
            run.Train(mode, true, Rate, CyclesPerRun, sink);
        });
    }
    const double bestTrain = train.CyclesPerSecond();
    const double bestFused = fusedRate.CyclesPerSecond();
    Print("train_" + tag + "_cycles_per_s", bestTrain);
    Print("fused_" + tag + "_cycles_per_s", bestFused);
    Print("train_" + tag + "_vs_fused", bestTrain / bestFused);
}

// Four hidden neurons are the most whose matrices all stay inside their objects.
void CountAllocationsOnly(LearningMode mode, int hidden)
{
    Print("train_" + Tag(mode, hidden) + "_allocs_per_cycle", AllocationsPerCycle(StartState(hidden), mode));
}

}  // namespace

int main()
{
    for (int hidden : {2, 20})
        for (LearningMode mode : {PatternByPattern, Batch})
            Measure(mode, hidden);
    for (LearningMode mode : {PatternByPattern, Batch})
        CountAllocationsOnly(mode, 4);
    return 0;
}
