#pragma once
// The error chart's own settings: how its automatic axes show an empty chart or
// a flat curve (cycles and errors are never negative) and what a screen reader
// hears of it.

#include "Chart.h"

namespace bptrainer {

void ShapeErrorChart(tk::Chart& chart);

// E.g. "seria 1: 3 puncte; axa orizontala de la 1 la 3; axa verticala de la
// 0.5 la 1.07" (the chart has no title).
QString DescribeErrorChart(const tk::ChartContents& chart);

}  // namespace bptrainer
