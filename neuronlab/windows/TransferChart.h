#pragma once
// The refill of a neuron's transfer chart, shared by the single-input and the
// two-input windows.

#include "toolkit/Chart.h"

#include <optional>

namespace neuronlab {

// Clears the curve series, then the marker series (if any), reads the chosen
// function and, for a valid one, sets the chart's vertical range (maximum first,
// then minimum, an order that never crosses the bounds) and adds the curve and
// marker points alternately for i = -limit .. limit. Returns the neuron's output
// for the net input, or nothing when the list has no item selected: the series
// then stay empty and the vertical axis keeps its range.
std::optional<double> RefillTransferChart(tk::Chart& chart, tk::LineSeries& curve, tk::LineSeries* marker, int kind,
                                          int limit, double netInput);

}  // namespace neuronlab
