#pragma once
// What the network does between the four patterns: its output over the input
// square, a little beyond 0..1 on both inputs, sampled on a square grid. Every
// sample is the double a training cycle's forward pass would give for that input
// pair, bit for bit, so that at the patterns the surface shows exactly the
// outputs a run computes.

#include "core/TrainingSet.h"

#include <vector>

namespace bptrainer {

// Samples evenly spaced on each input, 0 and 1 among them, with `Margin` samples
// below 0 and above 1: input value (k - Margin) / Span() at index k. The default
// runs from -10/107 (about -0.093) to 117/107 (about 1.093).
struct SurfaceGrid {
    int Samples = 128;
    int Margin = 10;

    int Span() const { return Samples - 1 - 2 * Margin; }
    double Position(int k) const { return static_cast<double>(k - Margin) / Span(); }
    // The index of input value 0 or 1.
    int IndexOf(int zeroOrOne) const { return Margin + zeroOrOne * Span(); }
};

struct DecisionSurface {
    SurfaceGrid Grid;
    // Row by row from input 2 at its lowest: Values[k2 * Samples + k1] is the output
    // for input 1 = Position(k1) and input 2 = Position(k2).
    std::vector<double> Values;

    double At(int k1, int k2) const { return Values[static_cast<std::size_t>(k2) * Grid.Samples + k1]; }
};

// The network's output for the input pair (x1, x2) with the element arithmetic of
// a training cycle: sigma(W2 sigma(W1 x + B1) + B2). Without thresholds B1 and B2
// count as zero, as every run without them makes them.
double NetworkOutput(const TrainerState& state, bool thresholdsUsed, double x1, double x2);

// NetworkOutput at every grid point, computed fast (see SurfaceKernel.cpp).
// Refused with std::invalid_argument when there is no network, or when the grid
// does not hold 0 and 1 (Span() < 1, Margin < 0) or holds more than MaxSurfaceSamples
// samples per input. A value beyond the floating-point range raises
// FloatingPointError, as it would in training.
constexpr int MaxSurfaceSamples = 2048;
DecisionSurface ComputeDecisionSurface(const TrainerState& state, bool thresholdsUsed, const SurfaceGrid& grid = {});

}  // namespace bptrainer
