// Training speed of TrainNetwork against FANN (Fast Artificial Neural Network
// library, double precision) training the same network in the same program run,
// the heap allocations a cycle costs, what a stop query costs per cycle, and whether
// TrainNetwork still computes exactly the numbers of the run written out element by
// element.
//
// Both train XOR on the fixed 2-2-1 network (or on a random one of 20 hidden
// neurons, with the same start in both) with thresholds. FANN is set up to train
// the same way in its own double arithmetic: logistic neurons (FANN_SIGMOID with
// steepness 0.5 is 1 / (1 + e^-x)), a linear error, no momentum, rate 0.5 pattern by
// pattern and 2.0 in batch, since FANN's batch step divides the summed gradient by
// the four patterns. Its first errors agree with the trainer's to about six digits.
//
// Each figure comes from runs of LengthsFor(hidden).timed cycles, the two contenders alternating,
// as the median of Repetitions runs; CPU time of the measuring thread (other
// programs on the shared machine do not count) and wall time (what a user waits
// for) are both given, as cycles per second.

#include "AllocationCounter.h"
#include "Median.h"
#include "XorNetwork.h"
#include "core/Training.h"
#include "reference/ReferenceTraining.h"

#include <doublefann.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <time.h>
#include <vector>

using namespace bptrainer;

namespace {

constexpr double Rate = 0.5;
constexpr int Repetitions = 5;

// Cycles per timed run, and over which TrainNetwork is compared with the
// element-by-element run: fewer for the largest network, whose cycle costs about
// 500 times as much as a cycle of two hidden neurons.
struct RunLengths {
    int timed;
    int checked;
};
RunLengths LengthsFor(int hidden) { return hidden >= 1000 ? RunLengths{2000, 1000} : RunLengths{100000, 10000}; }

std::string Tag(LearningMode mode, int hidden)
{
    return std::string(mode == Batch ? "batch" : "pattern") + "_h" + std::to_string(hidden);
}

void Print(const std::string& name, double value) { std::printf("%s: %.6g\n", name.c_str(), value); }

// ---- Timing ------------------------------------------------------------------

struct Times {
    double cpu;
    double wall;
};

double ThreadCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + t.tv_nsec * 1e-9;
}

template <typename Run>
Times Time(Run run)
{
    const double cpu = ThreadCpuSeconds();
    const auto wall = std::chrono::steady_clock::now();
    run();
    return {ThreadCpuSeconds() - cpu, std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count()};
}

// The median of the runs of one contender, CPU and wall time each on its own.
class Medians {
public:
    void Add(Times t)
    {
        cpu_.push_back(t.cpu);
        wall_.push_back(t.wall);
    }
    double Cpu() const { return bench::Median(cpu_); }
    double Wall() const { return bench::Median(wall_); }

private:
    std::vector<double> cpu_, wall_;
};

// ---- FANN --------------------------------------------------------------------

// The network of a trainer state in FANN: neurons 0 and 1 are the inputs, 2 their
// bias, 3 .. 2 + n the hidden neurons, 3 + n their bias, 4 + n the output.
class FannNetwork {
public:
    FannNetwork(const TrainerState& s, LearningMode mode)
        : ann_(fann_create_standard(3, 2u, static_cast<unsigned>(s.HiddenCount), 1u)), data_(fann_create_train(4, 2, 1))
    {
        fann_set_activation_function_hidden(ann_, FANN_SIGMOID);
        fann_set_activation_function_output(ann_, FANN_SIGMOID);
        fann_set_activation_steepness_hidden(ann_, 0.5);
        fann_set_activation_steepness_output(ann_, 0.5);
        fann_set_train_error_function(ann_, FANN_ERRORFUNC_LINEAR);
        fann_set_learning_momentum(ann_, 0.0f);
        fann_set_training_algorithm(ann_, mode == Batch ? FANN_TRAIN_BATCH : FANN_TRAIN_INCREMENTAL);
        fann_set_learning_rate(ann_, mode == Batch ? 4 * Rate : Rate);

        const unsigned n = static_cast<unsigned>(s.HiddenCount);
        for (unsigned i = 0; i < n; ++i) {
            fann_set_weight(ann_, 0, 3 + i, s.W1(i, 0));
            fann_set_weight(ann_, 1, 3 + i, s.W1(i, 1));
            fann_set_weight(ann_, 2, 3 + i, s.B1(i, 0));
            fann_set_weight(ann_, 3 + i, 4 + n, s.W2(0, i));
        }
        fann_set_weight(ann_, 3 + n, 4 + n, s.B2(0, 0));
        start_.resize(fann_get_total_connections(ann_));
        fann_get_connection_array(ann_, start_.data());

        for (unsigned q = 0; q < 4; ++q) {
            data_->input[q][0] = s.Inputs(0, q);
            data_->input[q][1] = s.Inputs(1, q);
            data_->output[q][0] = s.Targets(0, q);
        }
        Check();
    }
    ~FannNetwork()
    {
        fann_destroy_train(data_);
        fann_destroy(ann_);
    }
    FannNetwork(const FannNetwork&) = delete;
    FannNetwork& operator=(const FannNetwork&) = delete;

    void Reset() { fann_set_weight_array(ann_, start_.data(), static_cast<unsigned>(start_.size())); }

    // One epoch: FANN's error of it is the mean of the squared differences that the
    // trainer's cycle error sums.
    double Epoch() { return 4 * fann_train_epoch(ann_, data_); }

    // One epoch per cycle; `error` takes each epoch's error, as a sink would.
    void Train(int cycles, double& error)
    {
        for (int k = 0; k < cycles; ++k)
            error = fann_train_epoch(ann_, data_);
        Check();
    }

private:
    void Check() const
    {
        if (fann_get_errno(reinterpret_cast<struct fann_error*>(ann_)) != FANN_E_NO_ERROR) {
            std::fprintf(stderr, "FANN: %s\n", fann_get_errstr(reinterpret_cast<struct fann_error*>(ann_)));
            std::exit(1);
        }
    }

    fann* ann_;
    fann_train_data* data_;
    std::vector<fann_connection> start_;
};

// ---- Figures -----------------------------------------------------------------

// Every point and the final state of TrainNetwork against the run written out
// element by element, bit for bit.
bool SameAsReference(const TrainerState& start, LearningMode mode, int checkedCycles)
{
    using Points = std::vector<std::pair<double, double>>;
    Points trained, expected;
    TrainerState state = start;
    TrainNetwork(state, mode, true, Rate, checkedCycles, [&](double x, double y) { trained.emplace_back(x, y); });
    ReferenceNetwork reference(start);
    reference.Train(mode, true, Rate, checkedCycles, [&](double x, double y) { expected.emplace_back(x, y); });
    const auto sameBits = [](const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    return SameBits(state, reference.StateFrom(start)) && trained.size() == expected.size() &&
           std::equal(trained.begin(), trained.end(), expected.begin(), sameBits);
}

// FANN really trains the same network: its first errors agree with the trainer's,
// apart from the last digits of its own double arithmetic and its error's float.
// The random network of 1000 hidden neurons drives its output into saturation at
// once, where FANN's gradient takes the output as at least 0.01 and at most 0.99 by
// design; there only the first cycle's error, before any update, is compared.
bool SameFirstErrors(FannNetwork& fann, const TrainerState& start, LearningMode mode)
{
    std::vector<double> errors;
    TrainerState state = start;
    const int compared = start.HiddenCount >= 1000 ? 1 : 3;
    TrainNetwork(state, mode, true, Rate, compared, [&errors](double, double y) { errors.push_back(y); });
    fann.Reset();
    return std::all_of(errors.begin(), errors.end(),
                       [&fann](double error) { return std::abs(fann.Epoch() - error) <= 1e-6 * error; });
}

// Heap allocations per cycle: those of a run of 2N cycles beyond those of a run of
// N, so that the few a run makes once, before its first cycle, do not count.
double AllocationsPerCycle(const TrainerState& start, LearningMode mode)
{
    constexpr int N = 200;
    const PointSink sink = [](double, double) {};
    const auto allocationsOfRun = [&](int cycles) {
        TrainerState state = start;
        const std::uint64_t before = AllocationCount();
        TrainNetwork(state, mode, true, Rate, cycles, sink);
        return static_cast<double>(AllocationCount() - before);
    };
    const double once = allocationsOfRun(N);
    return (allocationsOfRun(2 * N) - once) / N;
}

void Measure(LearningMode mode, int hidden)
{
    const std::string tag = Tag(mode, hidden);
    const TrainerState start = XorStartState(hidden);
    const int cycles = LengthsFor(hidden).timed;
    Print("train_" + tag + "_same_as_fused", SameAsReference(start, mode, LengthsFor(hidden).checked) ? 1 : 0);
    Print("train_" + tag + "_allocs_per_cycle", AllocationsPerCycle(start, mode));

    // A sink about as cheap as the window's, which stores each point.
    double lastError = 0;
    const PointSink sink = [&lastError](double, double y) { lastError = y; };
    FannNetwork fann(start, mode);
    Print("fann_" + tag + "_same_first_errors", SameFirstErrors(fann, start, mode) ? 1 : 0);
    Medians train, fannTimes;
    for (int repetition = 0; repetition < Repetitions; ++repetition) {
        TrainerState state = start;
        train.Add(Time([&] { TrainNetwork(state, mode, true, Rate, cycles, sink); }));
        fann.Reset();
        fannTimes.Add(Time([&] { fann.Train(cycles, lastError); }));
    }
    Print("train_" + tag + "_cycles_per_s", cycles / train.Cpu());
    Print("train_" + tag + "_wall_cycles_per_s", cycles / train.Wall());
    Print("fann_" + tag + "_cycles_per_s", cycles / fannTimes.Cpu());
    Print("fann_" + tag + "_wall_cycles_per_s", cycles / fannTimes.Wall());
    Print("train_" + tag + "_vs_fann", fannTimes.Cpu() / train.Cpu());
    Print("train_" + tag + "_wall_vs_fann", fannTimes.Wall() / train.Wall());
}

// What a stop query that lets the run go on costs per cycle: runs with one and runs
// without, alternating, three times as many as for the other figures since the
// difference is small against the machine's noise.
void MeasureStopQuery(LearningMode mode)
{
    const std::string tag = Tag(mode, 2);
    const TrainerState start = XorStartState(2);
    const int cycles = LengthsFor(2).timed;
    double lastError = 0;
    const PointSink sink = [&lastError](double, double y) { lastError = y; };
    const ContinueQuery keepGoing = [] { return true; };
    Medians without, with;
    for (int repetition = 0; repetition < 3 * Repetitions; ++repetition) {
        TrainerState state = start;
        without.Add(Time([&] { TrainNetwork(state, mode, true, Rate, cycles, sink); }));
        state = start;
        with.Add(Time([&] { TrainNetwork(state, mode, true, Rate, cycles, sink, keepGoing); }));
    }
    Print("train_" + tag + "_stop_query_ns_per_cycle", (with.Cpu() - without.Cpu()) / cycles * 1e9);
    Print("train_" + tag + "_with_stop_query_vs_without", without.Cpu() / with.Cpu());
}

}  // namespace

int main()
{
    Print("trainer_cycles_per_timed_run", LengthsFor(2).timed);
    Print("trainer_cycles_per_timed_run_h1000", LengthsFor(1000).timed);
    Print("trainer_timed_runs", Repetitions);
    for (int hidden : {2, 20, 1000})
        for (LearningMode mode : {PatternByPattern, Batch})
            Measure(mode, hidden);
    for (LearningMode mode : {PatternByPattern, Batch})
        MeasureStopQuery(mode);
    // Four hidden neurons are the most whose matrices all stay inside their objects.
    for (LearningMode mode : {PatternByPattern, Batch})
        Print("train_" + Tag(mode, 4) + "_allocs_per_cycle", AllocationsPerCycle(XorStartState(4), mode));
    return 0;
}
