#pragma once
// One training cycle, written once with the matrix operations in the order the
// backpropagation rules give it, for the traced cycle the trainer lays out step by
// step (CycleTrace.cpp) and for a run of any network the fast cycle does not take
// (Training.cpp). The fast cycle (ProvenCycle.cpp) computes these same steps, and
// the tests hold a traced cycle and a run against each other bit for bit.
//
// A cycle works on a network object that holds the parameters, Outputs and the
// values that do not change during a run (the training set, the targets, each
// pattern's input column, its transpose and its target, the matrices of ones),
// built once per run instead of once per use. SizedNetwork below reads its shapes at
// run time.
//
// After each update of the parameters (every pattern, or once per batch cycle) the
// cycle hands its named values to a watcher; NoWatch compiles to nothing.

#include "core/TrainingSet.h"
#include "core/uMat.h"

#include <vector>

namespace bptrainer {

namespace detail {

inline Matrix PatternColumn(const Matrix& inputs, int q)
{
    Matrix column(inputs.Rows(), 1);
    for (int i = 0; i < inputs.Rows(); ++i)
        column(i, 0) = inputs(i, q);
    return column;
}

// Matrices whose shape is read at run time, for any number of hidden neurons. The
// parameters and Outputs are those of the state it is built on.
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

// A watcher that looks at nothing: the run's.
struct NoWatch {
    template <typename... Values>
    void Updated(const Values&...)
    {
    }
};

// Each pattern's output is recorded just before that pattern's own update.
//
// The watcher gets, after the update: the pattern (column), its input and target,
// the hidden net inputs and outputs, the output's net input and output, both local
// gradients, the four increments and the network with its new parameters.
template <typename Network, typename Watch>
void PatternByPatternCycle(Network& n, bool thresholdsUsed, double r, Watch& watch)
{
    for (int q = 0; q < n.PatternCount(); ++q) {
        const auto& PatternInput = n.PatternInputs[q];
        const auto& PatternTarget = n.PatternTargets[q];

        const auto HiddenNet = MatAdd(MatMul(n.W1, PatternInput), MatMul(n.B1, n.ones1x1));
        const auto PatternHidden = MatLogSig(HiddenNet);
        const auto OutputNet = MatAdd(MatMul(n.W2, PatternHidden), MatMul(n.B2, n.ones1x1));
        const auto PatternOutput = MatLogSig(OutputNet);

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

        watch.Updated(q, PatternInput, PatternTarget, HiddenNet, PatternHidden, OutputNet, PatternOutput, OutputDelta,
                      HiddenDelta, DeltaW1, DeltaW2, DeltaB1, DeltaB2, n);
    }
}

// One update from the summed gradients of all patterns; Outputs holds the outputs
// computed before it. The watcher gets the values a pattern's update hands on,
// for all patterns at once (pattern 0 first), after the update.
template <typename Network, typename Watch>
void BatchCycle(Network& n, bool thresholdsUsed, double r, Watch& watch)
{
    const auto& P = n.P;
    const auto& T = n.T;

    const auto HiddenNet = MatAdd(MatMul(n.W1, P), MatMul(n.B1, n.ones1xQ));
    const auto HiddenOutputs = MatLogSig(HiddenNet);
    const auto OutputNet = MatAdd(MatMul(n.W2, HiddenOutputs), MatMul(n.B2, n.ones1xQ));
    n.Outputs = MatLogSig(OutputNet);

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

    watch.Updated(0, P, T, HiddenNet, HiddenOutputs, OutputNet, n.Outputs, OutputDelta, HiddenDelta, DeltaW1, DeltaW2,
                  DeltaB1, DeltaB2, n);
}

// The error of a cycle: the plain sum of the squared differences, no factor one
// half, no mean.
template <typename Network>
double CycleError(const Network& n)
{
    return MatSumSqr(MatSub(n.Outputs, n.T));
}

}  // namespace detail

}  // namespace bptrainer
