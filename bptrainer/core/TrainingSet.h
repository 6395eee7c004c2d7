#pragma once

#include "core/uMat.h"

#include <cstdint>

namespace bptrainer {

// The logic functions the network can learn, numbered as the window lists them.
enum TargetFunction : int { LogicAnd = 0, LogicOr = 1, LogicXor = 2 };

// Largest hidden layer a random network may have. A cycle's time and the memory of
// its intermediate matrices grow with the layer (a batch cycle builds several
// matrices of HiddenCount x 4 elements); at 1000 neurons a cycle stays well under a
// millisecond, so runs of thousands of cycles remain interactive, while four
// patterns never need more than a handful of neurons. Larger counts are refused
// rather than letting a mistyped count freeze the window or exhaust memory.
constexpr int MaxHiddenCount = 1000;

// The trainer's long-lived state: the training set (two inputs, four patterns), the
// desired outputs of the three functions and the two-layer network being trained.
struct TrainerState {
    int InputCount = 2;
    int OutputCount = 1;
    int PatternCount = 4;
    int HiddenCount = 0;  // 0 until a network is initialised

    Matrix Inputs;      // 2 x 4, one pattern per column
    Matrix TargetsAnd;  // 1 x 4 each
    Matrix TargetsOr;
    Matrix TargetsXor;
    Matrix Targets;  // 1 x 4, the function chosen last
    Matrix Outputs;  // 1 x 4, as recorded by the last training cycle

    Matrix W1;  // HiddenCount x 2
    Matrix B1;  // HiddenCount x 1
    Matrix W2;  // 1 x HiddenCount
    Matrix B2;  // 1 x 1

    std::int32_t TotalCycles = 0;

    void SetupTrainingSet();
    // Throws std::invalid_argument for a value outside the enumeration.
    void SelectTargets(TargetFunction f);
    // Two hidden neurons with fixed starting values; draws no random number.
    void InitFixedNetwork();
    // n hidden neurons drawn from the generator (4n + 1 draws). Throws
    // std::invalid_argument, changing nothing, unless 1 <= n <= MaxHiddenCount.
    void InitRandomNetwork(int n);
};

}  // namespace bptrainer
