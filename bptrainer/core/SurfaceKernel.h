#pragma once
// The inner work of the decision surface: one hidden neuron's term added to the
// output neuron's running sums at every grid point, with the same element
// arithmetic as a training cycle (see DecisionSurface.cpp for the formula).

#include "core/DecisionSurface.h"
#include "core/InstructionSets.h"

#include <cstdint>
#include <vector>

namespace bptrainer {

namespace detail {

// One hidden neuron: its two weights, its threshold as the forward pass adds it
// (B1 times a one) and its weight in the output neuron.
struct SurfaceNeuron {
    double w0, w1, b, w2;
};

// Working arrays for one grid size, reused from neuron to neuron.
struct SurfaceScratch {
    explicit SurfaceScratch(int samples);
    std::vector<double> t, ch, cl;       // per input-1 sample (column)
    std::vector<double> uh, ul, dh, dl;  // per input-2 sample (row)
    std::vector<double> argHi, argLo;
    std::vector<double> h;
    // Points to redo with the element operations; as wide as a double, so that the
    // loop that sets them stays vectorised.
    std::vector<std::int64_t> marks;
};

// The instruction sets the fast pass is compiled for; the best the processor
// offers is chosen at run time.
using SurfaceInstructions = InstructionSet;
inline SurfaceInstructions BestSurfaceInstructions() { return BestInstructionSet(); }

// A band of grid rows: the sample positions (the same on both inputs), the rows
// [firstRow, endRow) and the output neuron's running sums of the whole grid, row by
// row: sums[row * samples + column] belongs to input 1 = x[column], input 2 = x[row].
struct SurfaceBand {
    const double* x;
    int samples;
    int firstRow, endRow;
    double* sums;
};

// Adds hidden neuron `neuron`'s term W2(i) * a1(i) to the running sums of the band's
// rows. Every sum becomes exactly the double that element::MulAdd gives. Needs
// |w0 x + b| and |w1 x| at most FastRange at every sample x.
constexpr double FastRange = 300;
void AddNeuronFast(SurfaceInstructions set, const SurfaceNeuron& neuron, const SurfaceBand& band,
                   SurfaceScratch& scratch);

// The same with the element operations themselves, for any neuron.
void AddNeuronExact(const SurfaceNeuron& neuron, const SurfaceBand& band);

// ComputeDecisionSurface with the fast pass compiled for `set`, which the
// processor must support, on `threads` threads.
DecisionSurface ComputeDecisionSurfaceWith(SurfaceInstructions set, int threads, const TrainerState& state,
                                           bool thresholdsUsed, const SurfaceGrid& grid);

// Below this many hidden-neuron terms (grid points times hidden neurons) a second
// thread costs more than it saves; above it the surface takes one thread per
// processor, up to MaxSurfaceThreads.
constexpr double TermsWorthAThread = 1 << 20;
constexpr int MaxSurfaceThreads = 8;

}  // namespace detail

}  // namespace bptrainer
