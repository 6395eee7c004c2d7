#pragma once
// Which points of a series a chart hands to Qt Charts for drawing.

#include <QList>
#include <QPointF>
#include <vector>

namespace tk::detail {

// The points of `points` (ascending x) that a plot of `columns` pixel columns
// spanning xFrom..xTo needs. All of them while there are fewer than four per
// column. Otherwise the visible stretch, with one neighbour beyond each end so
// the line leaves the plot at its edges; and if that still has four or more per
// column, per column only its first, lowest, highest and last point, in their
// order: the drawn line then covers the same pixels as the full one.
QList<QPointF> VisiblePoints(const std::vector<QPointF>& points, double xFrom, double xTo, int columns);

}  // namespace tk::detail
