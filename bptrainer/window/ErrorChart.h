#pragma once
// The error chart's own settings: how its automatic axes show an empty chart or
// a flat curve (cycles and errors are never negative) and what a screen reader
// hears of it.

#include "toolkit/Chart.h"

namespace bptrainer {

void ShapeErrorChart(tk::Chart& chart);

}  // namespace bptrainer
