#pragma once
// The training cycle of a network with two inputs and four patterns, any number of
// hidden neurons, computed with the proven operations of ProvenArithmetic.h and
// vectorised over the hidden layer, bit for bit the cycle of CycleSteps.h.
//
// The cycle goes in stages (hidden outputs; the output neuron; deltas and new
// parameters). Each stage computes all its values fast and marks those it could not
// prove; the marked ones are then recomputed with the element operations, so every
// stage hands on exactly the values of the element arithmetic. A new parameter
// matrix replaces the old one only once all its elements are known, in the order the
// cycle updates them (W1, W2, B1, B2): a floating-point error raised by an element
// operation leaves the matrices replaced so far and none half-written, as the
// element-by-element cycle does.
//
// The network owns working copies of the parameters and every array a cycle needs,
// allocated once when it is built: a cycle allocates nothing.

#include "core/InstructionSets.h"
#include "core/TrainingSet.h"

#include <cstdint>
#include <vector>

namespace bptrainer {

namespace detail {

class ProvenNetwork {
public:
    static constexpr int Patterns = 4;

    // Whether the state has the shape the cycle is written for (two inputs, four
    // patterns, one output, a hidden layer of at least one neuron), inputs of 0 and 1
    // (those of the training set) and only finite parameters and targets.
    static bool Handles(const TrainerState& s);

    explicit ProvenNetwork(const TrainerState& s, InstructionSet set = BestInstructionSet());
    ProvenNetwork(const ProvenNetwork&) = delete;
    ProvenNetwork& operator=(const ProvenNetwork&) = delete;

    void PatternByPatternCycle(bool thresholdsUsed, double rate);
    void BatchCycle(bool thresholdsUsed, double rate);
    // The plain sum of the squared differences between Outputs and the targets.
    double CycleError() const;
    // Writes the parameters and Outputs into `s`.
    void Publish(TrainerState& s) const;

    // The arrays a cycle works on, the hidden layer's as one array per weight column.
    struct Arrays {
        int hidden = 0;
        double *w10, *w11, *b1, *w2;      // the parameters
        double *nw10, *nw11, *nb1, *nw2;  // their next values
        double *dw10, *dw11, *db1, *dw2;  // increments, where recomputed
        double* h;                        // hidden outputs, pattern after pattern
        double* sums;                     // running sums of the output neuron
        std::int64_t* marks;              // values not proven, up to one per hidden output
        double b2 = 0;
        double outputs[Patterns] = {};
        double error = 0;  // of the last cycle
        double p0[Patterns], p1[Patterns], t[Patterns];
    };

private:
    InstructionSet set_;
    std::vector<double> storage_;
    std::vector<std::int64_t> marks_;
    Arrays a_;
};

}  // namespace detail

}  // namespace bptrainer
