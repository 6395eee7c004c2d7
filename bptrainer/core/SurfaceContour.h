#pragma once
// The line where the decision surface crosses a level (0.5: where the network
// changes its answer), found square by square over the grid (marching squares).

#include "core/DecisionSurface.h"

#include <vector>

namespace bptrainer {

// A point in grid coordinates: k1 along input 1, k2 along input 2, fractional
// between samples.
struct GridPoint {
    double k1, k2;
};

struct ContourSegment {
    GridPoint from, to;
};

// The pieces of the level line in every grid square whose corners lie on both
// sides of `level` (a corner equal to the level counts as below it). Where a
// square has two opposite corners above and two below, the average of the four
// decides which pair the line keeps apart.
std::vector<ContourSegment> ContourSegments(const DecisionSurface& surface, double level);

}  // namespace bptrainer
