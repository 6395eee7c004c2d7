#include "Training.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace bptrainer {

namespace {

bool NetworkReady(const TrainerState& s)
{
    const int n = s.HiddenCount;
    const int q = s.PatternCount;
    return n >= 1 && s.W1.Rows() == n && s.W1.Cols() == s.InputCount && s.B1.Rows() == n && s.B1.Cols() == 1 &&
           s.W2.Rows() == 1 && s.W2.Cols() == n && s.B2.Rows() == 1 && s.B2.Cols() == 1 &&
           s.Inputs.Rows() == s.InputCount && s.Inputs.Cols() == q && s.Targets.Rows() == 1 && s.Targets.Cols() == q &&
           s.Outputs.Rows() == 1 && s.Outputs.Cols() == q;
}

void CheckRun(const TrainerState& s, LearningMode mode, double rate, int cycles)
{
    if (mode != PatternByPattern && mode != Batch)
        throw std::invalid_argument("Mod de adaptare necunoscut: " + std::to_string(static_cast<int>(mode)) + ".");
    if (!NetworkReady(s))
        throw std::invalid_argument("Reteaua nu a fost initializata.");
    if (cycles < 0)
        throw std::invalid_argument("Numarul de cicluri nu poate fi negativ: " + std::to_string(cycles) + ".");
    if (static_cast<std::int64_t>(s.TotalCycles) + cycles > std::numeric_limits<std::int32_t>::max())
        throw std::invalid_argument("Numarul total de cicluri ar depasi " +
                                    std::to_string(std::numeric_limits<std::int32_t>::max()) + ".");
    if (!std::isfinite(rate))
        throw std::invalid_argument("Rata de invatare trebuie sa fie un numar finit.");
}

Matrix PatternColumn(const Matrix& inputs, int q)
{
    Matrix column(inputs.Rows(), 1);
    for (int i = 0; i < inputs.Rows(); ++i)
        column(i, 0) = inputs(i, q);
    return column;
}

// One run over a trainer state. The training set, the targets and the matrices of
// ones do not change during a run, so the pattern columns, their transposes and the
// ones are built once per run instead of once per use.
class TrainingRun {
public:
    TrainingRun(TrainerState& state, bool thresholdsUsed, double rate)
        : s(state), thresholdsUsed(thresholdsUsed), r(rate), S1(state.HiddenCount), Q(state.PatternCount),
          PT(MatTranspose(state.Inputs)), ones1x1(MatOnes(1, 1)), onesS1x1(MatOnes(S1, 1)), ones1xQ(MatOnes(1, Q)),
          onesS1xQ(MatOnes(S1, Q)), onesQx1(MatOnes(Q, 1))
    {
        PatternInputs.reserve(Q);
        PatternInputsT.reserve(Q);
        PatternTargets.reserve(Q);
        for (int q = 0; q < Q; ++q) {
            PatternInputs.push_back(PatternColumn(state.Inputs, q));
            PatternInputsT.push_back(MatTranspose(PatternInputs.back()));
            PatternTargets.emplace_back(1, 1, state.Targets(0, q));
        }
    }

    // Each pattern's output is recorded just before that pattern's own update.
    void PatternByPatternCycle()
    {
        PatternInputs.reserve(Q);
        PatternInputsT.reserve(Q);
        PatternTargets.reserve(Q);
        for (int q = 0; q < Q; ++q) {
            const Matrix& PatternInput = PatternInputs[q];
            const Matrix& PatternTarget = PatternTargets[q];

            const Matrix PatternHidden = MatLogSig(MatAdd(MatMul(s.W1, PatternInput), MatMul(s.B1, ones1x1)));
            const Matrix PatternOutput = MatLogSig(MatAdd(MatMul(s.W2, PatternHidden), MatMul(s.B2, ones1x1)));

            // The sigmoid's derivative is formed from its output: s (1 - s).
            const Matrix OutputDelta = MatMulElem(MatMulElem(MatSub(PatternTarget, PatternOutput), PatternOutput),
                                                  MatSub(ones1x1, PatternOutput));
            const Matrix DeltaW2 = MatScale(MatMul(OutputDelta, MatTranspose(PatternHidden)), r);
            // Back-propagated through W2 as it was before this pattern.
            const Matrix HiddenDelta = MatMulElem(MatMulElem(PatternHidden, MatMul(MatTranspose(s.W2), OutputDelta)),
                                                  MatSub(onesS1x1, PatternHidden));
            const Matrix DeltaW1 = MatScale(MatMul(HiddenDelta, PatternInputsT[q]), r);
            Matrix DeltaB2 = MatScale(MatMul(OutputDelta, ones1x1), r);
            Matrix DeltaB1 = MatScale(MatMul(HiddenDelta, ones1x1), r);
            if (!thresholdsUsed) {
                DeltaB1 = MatScale(DeltaB1, 0);
                DeltaB2 = MatScale(DeltaB2, 0);
            }

            s.Outputs(0, q) = PatternOutput(0, 0);

            s.W1 = MatAdd(s.W1, DeltaW1);
            s.W2 = MatAdd(s.W2, DeltaW2);
            s.B1 = MatAdd(s.B1, DeltaB1);
            s.B2 = MatAdd(s.B2, DeltaB2);
        }
    }

    // One update from the summed gradients of all patterns; Outputs holds the
    // outputs computed before it.
    void BatchCycle()
    {
        const Matrix& P = s.Inputs;
        const Matrix& T = s.Targets;

        const Matrix HiddenOutputs = MatLogSig(MatAdd(MatMul(s.W1, P), MatMul(s.B1, ones1xQ)));
        s.Outputs = MatLogSig(MatAdd(MatMul(s.W2, HiddenOutputs), MatMul(s.B2, ones1xQ)));

        const Matrix OutputDelta = MatMulElem(MatMulElem(MatSub(T, s.Outputs), s.Outputs), MatSub(ones1xQ, s.Outputs));
        const Matrix DeltaW2 = MatScale(MatMul(OutputDelta, MatTranspose(HiddenOutputs)), r);
        const Matrix HiddenDelta = MatMulElem(MatMulElem(HiddenOutputs, MatMul(MatTranspose(s.W2), OutputDelta)),
                                              MatSub(onesS1xQ, HiddenOutputs));
        const Matrix DeltaW1 = MatScale(MatMul(HiddenDelta, PT), r);
        // The product with a column of ones sums each row over the patterns.
        Matrix DeltaB2 = MatScale(MatMul(OutputDelta, onesQx1), r);
        Matrix DeltaB1 = MatScale(MatMul(HiddenDelta, onesQx1), r);
        if (!thresholdsUsed) {
            DeltaB1 = MatScale(DeltaB1, 0);
            DeltaB2 = MatScale(DeltaB2, 0);
        }

        s.W1 = MatAdd(s.W1, DeltaW1);
        s.W2 = MatAdd(s.W2, DeltaW2);
        s.B1 = MatAdd(s.B1, DeltaB1);
        s.B2 = MatAdd(s.B2, DeltaB2);
    }

private:
    TrainerState& s;
    const bool thresholdsUsed;
    const double r;
    const int S1;
    const int Q;
    const Matrix PT;  // the inputs transposed, one pattern per row
    const Matrix ones1x1, onesS1x1, ones1xQ, onesS1xQ, onesQx1;
    std::vector<Matrix> PatternInputs, PatternInputsT, PatternTargets;
};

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

    TrainingRun run(state, thresholdsUsed, rate);
    const std::int32_t startTotal = state.TotalCycles;
    int done = 0;
    while (done < cycles) {
        const int k = done + 1;
        if (mode == Batch)
            run.BatchCycle();
        else
            run.PatternByPatternCycle();
        // The plain sum of the squared differences: no factor one half, no mean.
        const double cycleError = MatSumSqr(MatSub(state.Outputs, state.Targets));
        if (sink)
            sink(static_cast<double>(startTotal) + k, cycleError);
        done = k;
        if (keepGoing && !keepGoing())
            break;
    }
    // Reached only when no cycle failed: a floating-point error leaves the total.
    state.TotalCycles = startTotal + done;
    return done;
}

}  // namespace bptrainer
