#pragma once
// A line series' points as a table of numbers (DataTable.h): the x and y of
// every point the series keeps. A series past LineSeries::ExactPoints keeps only
// reduced stretches (Chart.h); its table then says so in a comment line.

#include "toolkit/Chart.h"
#include "toolkit/DataTable.h"

namespace tk {

// `reducedNote` is the comment of a reduced series: %1 the points kept, %2 the
// points added.
DataTable SeriesTable(const LineSeries& series, const QString& xName, const QString& yName, const QString& reducedNote);

}  // namespace tk
