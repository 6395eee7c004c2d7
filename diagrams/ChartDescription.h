#pragma once
// What a screen reader hears of a chart in either program: its title, the
// points of each series and the range each axis shows, e.g. "Functia de transfer
// a neuronului: seria 1: 21 puncte, seria 2: 21 puncte; axa orizontala de la
// -10.05 la 10.05; axa verticala de la -1 la 1". A chart without a title is
// described without one. Charts are given it by tk::Chart::SetDescriber.

#include "toolkit/Chart.h"

#include <QString>

namespace diagrams {

QString DescribeChart(const tk::ChartContents& chart);

}  // namespace diagrams
