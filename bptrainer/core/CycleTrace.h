#pragma once
// The next training cycle laid out step by step: every value a run of one cycle
// computes on its way, for a student to follow, without changing the trainer's state.
//
// The traced cycle runs the run's own cycle (CycleSteps.h) on a copy of the state,
// so each value recorded is the value a run of one cycle computes, bit for bit, and
// the parameters it ends with are those that run leaves. A few values a run forms
// inside a longer expression (the output's weighted sum without its threshold, the
// error t - a) are formed again here with the same operation on the same operands,
// which gives the same bits.

#include "core/Training.h"
#include "core/TrainingSet.h"
#include "core/uMat.h"

#include <cstdint>
#include <string>
#include <vector>

namespace bptrainer {

// The weights and thresholds of the network at one moment.
struct NetworkParameters {
    Matrix W1;  // HiddenCount x 2
    Matrix B1;  // HiddenCount x 1
    Matrix W2;  // 1 x HiddenCount
    Matrix B2;  // 1 x 1
};

// One update of the parameters with everything that leads to it: one pattern's in
// pattern-by-pattern learning (k = 1 column), all four patterns' at once in batch
// learning (k = 4 columns, one per pattern).
struct TracedUpdate {
    int FirstPattern = 0;  // the pattern (column of Inputs) of column 0
    Matrix Inputs;         // 2 x k
    Matrix Targets;        // 1 x k
    NetworkParameters Before;
    Matrix HiddenNet;      // S1 x k: W1 p + B1, the hidden neurons' net inputs
    Matrix HiddenOutputs;  // S1 x k: their outputs
    Matrix OutputSum;      // 1 x k: W2 a, the output's net input before its threshold
    Matrix OutputNet;      // 1 x k: W2 a + B2
    Matrix Outputs;        // 1 x k
    Matrix Errors;         // 1 x k: t - a
    Matrix OutputDelta;    // 1 x k
    Matrix HiddenDelta;    // S1 x k
    Matrix DeltaW1;        // S1 x 2 (in batch learning summed over the patterns)
    Matrix DeltaW2;        // 1 x S1
    Matrix DeltaB1;        // S1 x 1
    Matrix DeltaB2;        // 1 x 1
    NetworkParameters After;
};

struct CycleTrace {
    enum class Result {
        Traced,      // the updates and the error below are the next cycle's
        Refused,     // a run of one cycle would be refused: Refusal says why
        OutOfRange,  // the cycle would leave the floating-point range
    };

    Result Outcome = Result::Refused;
    std::string Refusal;

    LearningMode Mode = PatternByPattern;
    bool ThresholdsUsed = true;
    double Rate = 0;
    int HiddenCount = 0;
    std::int64_t Cycle = 0;  // TotalCycles + 1, the abscissa of the cycle's point

    // Four updates in pattern-by-pattern learning, one in batch learning.
    std::vector<TracedUpdate> Updates;
    Matrix Outputs;         // 1 x 4, as the cycle records them
    double CycleError = 0;  // the ordinate of the cycle's point
};

// Traces the cycle that TrainNetwork(state, mode, thresholdsUsed, rate, 1, ...)
// would run next. Refuses what that run refuses (RunRefusal); a cycle that would
// raise FloatingPointError gives OutOfRange with no updates.
CycleTrace TraceNextCycle(const TrainerState& state, LearningMode mode, bool thresholdsUsed, double rate);

}  // namespace bptrainer
