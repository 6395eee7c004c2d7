#include "ChartSampling.h"

#include <algorithm>
#include <array>

namespace tk::detail {

QList<QPointF> VisiblePoints(const std::vector<QPointF>& points, double xFrom, double xTo, int columns)
{
    columns = std::max(columns, 1);
    const auto few = [columns](std::size_t count) { return count < 4 * static_cast<std::size_t>(columns); };
    if (few(points.size()))
        return QList<QPointF>(points.begin(), points.end());

    const auto lessX = [](const QPointF& p, double x) { return p.x() < x; };
    const auto xLess = [](double x, const QPointF& p) { return x < p.x(); };
    auto first = std::lower_bound(points.begin(), points.end(), xFrom, lessX);
    if (first != points.begin())
        --first;
    auto last = std::upper_bound(first, points.end(), xTo, xLess);
    if (last != points.end())
        ++last;

    if (few(static_cast<std::size_t>(last - first)))
        return QList<QPointF>(first, last);

    // Points left of the plot fall in column -1, right of it in column `columns`.
    const double scale = xTo > xFrom ? columns / (xTo - xFrom) : 0.0;
    const auto columnOf = [&](double x) {
        if (x < xFrom)
            return -1;
        if (x > xTo)
            return columns;
        return std::min(static_cast<int>((x - xFrom) * scale), columns - 1);
    };

    QList<QPointF> kept;
    kept.reserve(4 * columns + 8);
    auto it = first;
    while (it != last) {
        const int column = columnOf(it->x());
        const auto groupFirst = it;
        auto lowest = it;
        auto highest = it;
        for (++it; it != last && columnOf(it->x()) == column; ++it) {
            if (it->y() < lowest->y())
                lowest = it;
            if (it->y() > highest->y())
                highest = it;
        }
        std::array<decltype(it), 4> chosen = {groupFirst, lowest, highest, it - 1};
        std::sort(chosen.begin(), chosen.end());
        for (std::size_t i = 0; i < chosen.size(); ++i)
            if (i == 0 || chosen[i] != chosen[i - 1])
                kept.push_back(*chosen[i]);
    }
    return kept;
}

}  // namespace tk::detail
