#pragma once
// The numbers behind the trainer's pictures, as the picture menu hands them out
// (tk::DataTable): the error of every cycle the chart keeps, every weight and
// threshold of the network picture with what it connects, and the decision
// surface's grid with the four patterns.

#include "core/DecisionSurface.h"
#include "toolkit/Chart.h"
#include "toolkit/DataTable.h"

#include <array>
#include <optional>

namespace bptrainer {

class NetworkPicture;

// Cycle and error of every point the chart keeps.
tk::DataTables ErrorData(const tk::LineSeries& errors);

// Nothing before the picture shows a network.
std::optional<tk::DataTables> NetworkData(const NetworkPicture& picture);

// The four patterns (inputs, desired output if a function is chosen, the
// network's output), then the output at every point of the grid.
tk::DataTables SurfaceData(const DecisionSurface& surface, const std::optional<std::array<double, 4>>& targets);

// The inputs of the four patterns, in the order of the training set.
constexpr int PatternInputs[4][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};

}  // namespace bptrainer
