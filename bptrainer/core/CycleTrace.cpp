/*
 * Lays out one training cycle without changing the caller's state. TraceNextCycle runs the shared
 * cycle steps on a copy of the state, with a Recorder as the watcher. The Recorder chains
 * parameter snapshots, so each update's Before is the previous update's After. A refusal or a
 * floating-point error ends the trace early, with Outcome saying which.
 */
#include "core/CycleTrace.h"

#include "core/CycleSteps.h"
#include "core/FloatingPointError.h"
#include "core/Refusals.h"

namespace bptrainer {

namespace {

NetworkParameters ParametersOf(const detail::SizedNetwork& n) { return {n.W1, n.B1, n.W2, n.B2}; }

// Keeps a copy of every value the cycle hands on after each update.
class Recorder {
public:
    // The first snapshot is taken after the copy's thresholds may have been zeroed, so it matches
    // the parameters the cycle starts from.
    Recorder(CycleTrace& trace, const detail::SizedNetwork& n) : trace_(trace), before_(ParametersOf(n)) {}

    void Updated(int firstPattern, const Matrix& inputs, const Matrix& targets, const Matrix& hiddenNet,
                 const Matrix& hiddenOutputs, const Matrix& outputNet, const Matrix& outputs, const Matrix& outputDelta,
                 const Matrix& hiddenDelta, const Matrix& deltaW1, const Matrix& deltaW2, const Matrix& deltaB1,
                 const Matrix& deltaB2, const detail::SizedNetwork& n)
    {
        TracedUpdate u;
        u.FirstPattern = firstPattern;
        u.Inputs = inputs;
        u.Targets = targets;
        // Moved out here and refilled from After below; this only works because Updated is called
        // once per update, in order.
        u.Before = std::move(before_);
        u.HiddenNet = hiddenNet;
        u.HiddenOutputs = hiddenOutputs;
        // As the cycle forms them inside W2 a + B2 and inside (t - a) a (1 - a).
        u.OutputSum = MatMul(u.Before.W2, hiddenOutputs);
        u.OutputNet = outputNet;
        u.Outputs = outputs;
        u.Errors = MatSub(targets, outputs);
        u.OutputDelta = outputDelta;
        u.HiddenDelta = hiddenDelta;
        u.DeltaW1 = deltaW1;
        u.DeltaW2 = deltaW2;
        u.DeltaB1 = deltaB1;
        u.DeltaB2 = deltaB2;
        u.After = ParametersOf(n);
        before_ = u.After;
        trace_.Updates.push_back(std::move(u));
    }

private:
    CycleTrace& trace_;
    NetworkParameters before_;
};

}  // namespace

CycleTrace TraceNextCycle(const TrainerState& state, LearningMode mode, bool thresholdsUsed, double rate)
{
    CycleTrace trace;
    trace.Mode = mode;
    trace.ThresholdsUsed = thresholdsUsed;
    trace.Rate = rate;
    trace.HiddenCount = state.HiddenCount;
    // Widened to 64 bits before adding one, so the sum cannot overflow even at the largest total.
    trace.Cycle = std::int64_t{state.TotalCycles} + 1;
    // Outcome keeps its default, Refused, on this path.
    if (auto refusal = RunRefusal(state, mode, rate, 1)) {
        trace.Refusal = std::move(*refusal);
        return trace;
    }

    // The run's first step on a copy: a run without thresholds discards them.
    TrainerState copy = state;
    if (!thresholdsUsed) {
        copy.B1 = MatScale(copy.B1, 0);
        copy.B2 = MatScale(copy.B2, 0);
    }
    try {
        detail::SizedNetwork n(copy);
        Recorder recorder(trace, n);
        if (mode == Batch)
            detail::BatchCycle(n, thresholdsUsed, rate, recorder);
        else
            detail::PatternByPatternCycle(n, thresholdsUsed, rate, recorder);
        trace.CycleError = detail::CycleError(n);
        // SizedNetwork refers to the copy's matrices, so the cycle's outputs were written into the
        // copy.
        trace.Outputs = copy.Outputs;
    } catch (const FloatingPointError&) {
        // Updates recorded before the error are dropped, so OutOfRange always comes with an empty
        // list.
        trace.Updates.clear();
        trace.Outcome = CycleTrace::Result::OutOfRange;
        return trace;
    }
    trace.Outcome = CycleTrace::Result::Traced;
    return trace;
}

}  // namespace bptrainer
