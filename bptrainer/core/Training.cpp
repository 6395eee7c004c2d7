#include "core/Training.h"

#include "core/CycleSteps.h"
#include "core/FixedMatrix.h"
#include "core/Refusals.h"

#include <cstdint>
#include <stdexcept>

namespace bptrainer {

namespace {

void CheckRun(const TrainerState& s, LearningMode mode, double rate, int cycles)
{
    if (const auto refusal = RunRefusal(s, mode, rate, cycles))
        throw std::invalid_argument(*refusal);
}

// ---- The network of a run -------------------------------------------------------
//
// The cycle (CycleSteps.h) runs on two kinds of network with the same member names:
// SizedNetwork for any number of hidden neurons, and the one below.

// Matrices whose shape is part of their type, for S1 hidden neurons, two inputs and
// four patterns: the cycle then compiles to unrolled element steps. The parameters
// and Outputs are copies, written back into the state by Publish.
template <int S1>
class FixedNetwork {
public:
    static constexpr int Q = 4;

    explicit FixedNetwork(const TrainerState& s)
        : W1(s.W1), B1(s.B1), W2(s.W2), B2(s.B2), Outputs(s.Outputs), P(s.Inputs), T(s.Targets), PT(MatTranspose(P))
    {
        for (int q = 0; q < Q; ++q) {
            PatternInputs[q](0, 0) = P(0, q);
            PatternInputs[q](1, 0) = P(1, q);
            PatternInputsT[q] = MatTranspose(PatternInputs[q]);
            PatternTargets[q] = FixedMatrix<1, 1>(T(0, q));
        }
    }

    static constexpr int PatternCount() { return Q; }
    void Publish(TrainerState& s) const
    {
        W1.CopyTo(s.W1);
        B1.CopyTo(s.B1);
        W2.CopyTo(s.W2);
        B2.CopyTo(s.B2);
        Outputs.CopyTo(s.Outputs);
    }

    FixedMatrix<S1, 2> W1;
    FixedMatrix<S1, 1> B1;
    FixedMatrix<1, S1> W2;
    FixedMatrix<1, 1> B2;
    FixedMatrix<1, Q> Outputs;
    const FixedMatrix<2, Q> P;
    const FixedMatrix<1, Q> T;
    const FixedMatrix<Q, 2> PT;
    const FixedMatrix<1, 1> ones1x1{1.0};
    const FixedMatrix<S1, 1> onesS1x1{1.0};
    const FixedMatrix<1, Q> ones1xQ{1.0};
    const FixedMatrix<S1, Q> onesS1xQ{1.0};
    const FixedMatrix<Q, 1> onesQx1{1.0};
    FixedMatrix<2, 1> PatternInputs[Q];
    FixedMatrix<1, 2> PatternInputsT[Q];
    FixedMatrix<1, 1> PatternTargets[Q];
};

// ---- A run ----------------------------------------------------------------------

template <typename Network>
int Run(TrainerState& state, LearningMode mode, bool thresholdsUsed, double rate, int cycles, const PointSink& sink,
        const ContinueQuery& keepGoing)
{
    Network n(state);
    detail::NoWatch unwatched;
    const std::int32_t startTotal = state.TotalCycles;
    int done = 0;
    try {
        while (done < cycles) {
            if (mode == Batch)
                detail::BatchCycle(n, thresholdsUsed, rate, unwatched);
            else
                detail::PatternByPatternCycle(n, thresholdsUsed, rate, unwatched);
            ++done;
            const double cycleError = detail::CycleError(n);
            n.Publish(state);
            if (sink)
                sink(static_cast<double>(startTotal) + done, cycleError);
            if (keepGoing && !keepGoing())
                break;
        }
    } catch (...) {
        // The state keeps whatever the interrupted cycle had replaced so far.
        n.Publish(state);
        throw;
    }
    // Reached only when no fault ended the run: a floating-point error leaves the total.
    state.TotalCycles = startTotal + done;
    return done;
}

}  // namespace

int TrainNetwork(TrainerState& state, LearningMode mode, bool thresholdsUsed, double rate, int cycles,
                 const PointSink& sink, const ContinueQuery& keepGoing)
{
    CheckRun(state, mode, rate, cycles);

    // Thresholds learned in an earlier run are discarded when a run goes without them.
    if (!thresholdsUsed) {
        state.B1 = MatScale(state.B1, 0);
        state.B2 = MatScale(state.B2, 0);
    }

    if (state.InputCount == 2 && state.PatternCount == FixedNetwork<1>::Q) {
        switch (state.HiddenCount) {
        case 1:
            return Run<FixedNetwork<1>>(state, mode, thresholdsUsed, rate, cycles, sink, keepGoing);
        case 2:
            return Run<FixedNetwork<2>>(state, mode, thresholdsUsed, rate, cycles, sink, keepGoing);
        case 3:
            return Run<FixedNetwork<3>>(state, mode, thresholdsUsed, rate, cycles, sink, keepGoing);
        case 4:
            return Run<FixedNetwork<4>>(state, mode, thresholdsUsed, rate, cycles, sink, keepGoing);
        default:
            break;
        }
    }
    return Run<detail::SizedNetwork>(state, mode, thresholdsUsed, rate, cycles, sink, keepGoing);
}

}  // namespace bptrainer
