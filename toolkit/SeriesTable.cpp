/*
 * Turns a line series into a two-column x and y table, one row for each point it keeps.
 */
#include "toolkit/SeriesTable.h"

namespace tk {

DataTable SeriesTable(const LineSeries& series, const QString& xName, const QString& yName, const QString& reducedNote)
{
    DataTable table;
    table.columns = {xName, yName};
    const std::vector<QPointF> points = series.Points();
    // A reduced series fills the note with its kept count as %1 and its added count as %2.
    if (series.Count() > LineSeries::ExactPoints)
        table.comments << reducedNote.arg(points.size()).arg(series.Count());
    table.rows.reserve(points.size());
    for (const QPointF& point : points)
        table.rows.push_back({point.x(), point.y()});
    return table;
}

}  // namespace tk
