#pragma once
// The numbers behind the trainer's pictures, as the picture menu hands them out
// (tk::DataTable): the error of every cycle the chart keeps, every weight and
// threshold of the network picture with what it connects, the decision surface's
// grid with the four patterns, and the values of the step window's cycle.

#include "core/DecisionSurface.h"
#include "toolkit/Chart.h"
#include "toolkit/DataTable.h"

#include <array>
#include <optional>

namespace bptrainer {

class CycleTableModel;
class NetworkPicture;

// Cycle and error of every point the chart keeps.
tk::DataTables ErrorData(const tk::LineSeries& errors);

// Nothing before the picture shows a network.
std::optional<tk::DataTables> NetworkData(const NetworkPicture& picture);

// The four patterns (inputs, desired output if a function is chosen, the
// network's output), then the output at every point of the grid.
tk::DataTables SurfaceData(const DecisionSurface& surface, const std::optional<std::array<double, 4>>& targets);

// The step window's table: its headers, every cell with its full value (a cell
// that is a formula as text, with decimal points), then the cycle's error.
// Nothing before a cycle is traced.
std::optional<tk::DataTables> StepData(const CycleTableModel& model);

}  // namespace bptrainer
