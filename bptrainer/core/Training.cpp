#include "core/Training.h"

#include "core/FixedMatrix.h"
#include "core/Refusals.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace bptrainer {

namespace {

void CheckRun(const TrainerState& s, LearningMode mode, double rate, int cycles)
{
    if (const auto refusal = RunRefusal(s, mode, rate, cycles))
        throw std::invalid_argument(*refusal);
}

Matrix PatternColumn(const Matrix& inputs, int q)
{
    Matrix column(inputs.Rows(), 1);
    for (int i = 0; i < inputs.Rows(); ++i)
        column(i, 0) = inputs(i, q);
    return column;
}

// ---- The network of a run -------------------------------------------------------
//
// A cycle works on the parameters and Outputs of the network and on values that do
// not change during a run: the training set, the targets, each pattern's input
// column, its transpose and its target, and the matrices of ones; those are built
// once per run instead of once per use. Two kinds of network hold them, with the
// same member names, so that one text of the cycle serves both.

// Matrices whose shape is read at run time, for any number of hidden neurons. The
// parameters and Outputs are the state's own.
class SizedNetwork {
public:
    explicit SizedNetwork(TrainerState& s)
        : W1(s.W1), B1(s.B1), W2(s.W2), B2(s.B2), Outputs(s.Outputs), P(s.Inputs), T(s.Targets),
          PT(MatTranspose(s.Inputs)), ones1x1(MatOnes(1, 1)), onesS1x1(MatOnes(s.HiddenCount, 1)),
          ones1xQ(MatOnes(1, s.PatternCount)), onesS1xQ(MatOnes(s.HiddenCount, s.PatternCount)),
          onesQx1(MatOnes(s.PatternCount, 1)), patternCount_(s.PatternCount)
    {
        PatternInputs.reserve(patternCount_);
        PatternInputsT.reserve(patternCount_);
        PatternTargets.reserve(patternCount_);
        for (int q = 0; q < patternCount_; ++q) {
            PatternInputs.push_back(PatternColumn(P, q));
            PatternInputsT.push_back(MatTranspose(PatternInputs.back()));
            PatternTargets.emplace_back(1, 1, T(0, q));
        }
    }

    int PatternCount() const { return patternCount_; }
    // The state is up to date already.
    void Publish(TrainerState&) const {}

    Matrix &W1, &B1, &W2, &B2, &Outputs;
    const Matrix &P, &T;
    const Matrix PT;  // the inputs transposed, one pattern per row
    const Matrix ones1x1, onesS1x1, ones1xQ, onesS1xQ, onesQx1;
    std::vector<Matrix> PatternInputs, PatternInputsT, PatternTargets;

private:
    int patternCount_;
};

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

// ---- One cycle ------------------------------------------------------------------
//
// The definition of a cycle: every step written with the matrix operations, in the
// order the backpropagation rules give it. The same text is compiled for both kinds
// of network.

// Each pattern's output is recorded just before that pattern's own update.
template <typename Network>
void PatternByPatternCycle(Network& n, bool thresholdsUsed, double r)
{
    for (int q = 0; q < n.PatternCount(); ++q) {
        const auto& PatternInput = n.PatternInputs[q];
        const auto& PatternTarget = n.PatternTargets[q];

        const auto PatternHidden = MatLogSig(MatAdd(MatMul(n.W1, PatternInput), MatMul(n.B1, n.ones1x1)));
        const auto PatternOutput = MatLogSig(MatAdd(MatMul(n.W2, PatternHidden), MatMul(n.B2, n.ones1x1)));

        // The sigmoid's derivative is formed from its output: s (1 - s).
        const auto OutputDelta = MatMulElem(MatMulElem(MatSub(PatternTarget, PatternOutput), PatternOutput),
                                            MatSub(n.ones1x1, PatternOutput));
        const auto DeltaW2 = MatScale(MatMul(OutputDelta, MatTranspose(PatternHidden)), r);
        // Back-propagated through W2 as it was before this pattern.
        const auto HiddenDelta = MatMulElem(MatMulElem(PatternHidden, MatMul(MatTranspose(n.W2), OutputDelta)),
                                            MatSub(n.onesS1x1, PatternHidden));
        const auto DeltaW1 = MatScale(MatMul(HiddenDelta, n.PatternInputsT[q]), r);
        auto DeltaB2 = MatScale(MatMul(OutputDelta, n.ones1x1), r);
        auto DeltaB1 = MatScale(MatMul(HiddenDelta, n.ones1x1), r);
        if (!thresholdsUsed) {
            DeltaB1 = MatScale(DeltaB1, 0);
            DeltaB2 = MatScale(DeltaB2, 0);
        }

        n.Outputs(0, q) = PatternOutput(0, 0);

        n.W1 = MatAdd(n.W1, DeltaW1);
        n.W2 = MatAdd(n.W2, DeltaW2);
        n.B1 = MatAdd(n.B1, DeltaB1);
        n.B2 = MatAdd(n.B2, DeltaB2);
    }
}

// One update from the summed gradients of all patterns; Outputs holds the outputs
// computed before it.
template <typename Network>
void BatchCycle(Network& n, bool thresholdsUsed, double r)
{
    const auto& P = n.P;
    const auto& T = n.T;

    const auto HiddenOutputs = MatLogSig(MatAdd(MatMul(n.W1, P), MatMul(n.B1, n.ones1xQ)));
    n.Outputs = MatLogSig(MatAdd(MatMul(n.W2, HiddenOutputs), MatMul(n.B2, n.ones1xQ)));

    const auto OutputDelta = MatMulElem(MatMulElem(MatSub(T, n.Outputs), n.Outputs), MatSub(n.ones1xQ, n.Outputs));
    const auto DeltaW2 = MatScale(MatMul(OutputDelta, MatTranspose(HiddenOutputs)), r);
    const auto HiddenDelta = MatMulElem(MatMulElem(HiddenOutputs, MatMul(MatTranspose(n.W2), OutputDelta)),
                                        MatSub(n.onesS1xQ, HiddenOutputs));
    const auto DeltaW1 = MatScale(MatMul(HiddenDelta, n.PT), r);
    // The product with a column of ones sums each row over the patterns.
    auto DeltaB2 = MatScale(MatMul(OutputDelta, n.onesQx1), r);
    auto DeltaB1 = MatScale(MatMul(HiddenDelta, n.onesQx1), r);
    if (!thresholdsUsed) {
        DeltaB1 = MatScale(DeltaB1, 0);
        DeltaB2 = MatScale(DeltaB2, 0);
    }

    n.W1 = MatAdd(n.W1, DeltaW1);
    n.W2 = MatAdd(n.W2, DeltaW2);
    n.B1 = MatAdd(n.B1, DeltaB1);
    n.B2 = MatAdd(n.B2, DeltaB2);
}

// ---- A run ----------------------------------------------------------------------

template <typename Network>
int Run(TrainerState& state, LearningMode mode, bool thresholdsUsed, double rate, int cycles, const PointSink& sink,
        const ContinueQuery& keepGoing)
{
    Network n(state);
    const std::int32_t startTotal = state.TotalCycles;
    int done = 0;
    try {
        while (done < cycles) {
            if (mode == Batch)
                BatchCycle(n, thresholdsUsed, rate);
            else
                PatternByPatternCycle(n, thresholdsUsed, rate);
            ++done;
            // The plain sum of the squared differences: no factor one half, no mean.
            const double cycleError = MatSumSqr(MatSub(n.Outputs, n.T));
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
    return Run<SizedNetwork>(state, mode, thresholdsUsed, rate, cycles, sink, keepGoing);
}

}  // namespace bptrainer
