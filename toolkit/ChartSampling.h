#pragma once
// Which points of a series a chart hands to Qt Charts for drawing.
//
// A plot of many points per pixel column draws, for each stretch of x one
// power-of-two "bin" wide, only the first, lowest, highest and last point of the
// stretch, in series order. Bins are aligned to multiples of their width, so two
// neighbouring bins make exactly the bin of twice the width: summaries kept at a
// finer bin width (SeriesStore) give the same drawn points as all the points
// would.

#include <QList>
#include <QPointF>
#include <cstdint>
#include <vector>

namespace tk::detail {

// A point and its place in the series: points are ordered by x, and points of
// equal x by `order`, which grows with every point added.
struct OrderedPoint {
    double x;
    double y;
    std::uint64_t order;
};

// Consecutive points of a series that share one bin, summarised by the first
// point, the first lowest, the first highest and the last point.
struct PointRun {
    double key;  // the bin: floor(x / bin width)
    OrderedPoint first;
    OrderedPoint lowest;
    OrderedPoint highest;
    OrderedPoint last;
};

// The largest power of two not above `value` (value > 0 and finite).
double PowerOfTwoBelow(double value);

// The width of the bins a plot of `columns` pixel columns spanning xFrom..xTo
// reduces a series to: the largest power of two not wider than one column, so
// the drawn line never strays a whole pixel from the full one. 0 when the span
// is empty or not finite (one bin then holds everything).
double BinWidth(double xFrom, double xTo, int columns);

// The points of an exactly kept series (ascending x) that such a plot draws. All
// visible ones, with one neighbour beyond each end so the line leaves the plot at
// its edges, while there are fewer than four per column; otherwise every bin that
// holds a visible point, and the nearest bin beyond each end, reduced as above.
QList<QPointF> DrawnPoints(const std::vector<QPointF>& points, double xFrom, double xTo, int columns);

// The same for a summarised series: its runs, in series order, each within one
// bin of width 2^runExponent. Bins finer than the runs' bins are not available:
// a plot that would use them gets the runs' bins instead (see SeriesStore for
// when that can happen).
QList<QPointF> DrawnPoints(const std::vector<PointRun>& runs, int runExponent, double xFrom, double xTo, int columns);

// Merges run `later` into `earlier`, which holds the points just before it.
void MergeRuns(PointRun& earlier, const PointRun& later);

// Appends the run's first, lowest, highest and last point in series order, each
// point once.
void AppendRunPoints(const PointRun& run, QList<QPointF>& out);

}  // namespace tk::detail
