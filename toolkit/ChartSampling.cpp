#include "ChartSampling.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace tk::detail {
namespace {

using Points = std::vector<QPointF>;

PointBlocks::Block Summarise(const Points& points, std::size_t begin)
{
    PointBlocks::Block block{begin, begin, points[begin].y(), points[begin].y()};
    for (std::size_t i = begin + 1; i < begin + PointBlocks::RunLength; ++i) {
        const double y = points[i].y();
        if (y < block.low) {
            block.low = y;
            block.lowest = i;
        }
        if (y > block.high) {
            block.high = y;
            block.highest = i;
        }
    }
    return block;
}

// The first and the last lowest and highest point of points[begin, end), read
// through the summaries wherever a whole run lies inside.
struct Extremes {
    std::size_t lowest;
    std::size_t highest;
};

Extremes FindExtremes(const Points& points, const std::vector<PointBlocks::Block>& blocks, std::size_t begin,
                      std::size_t end)
{
    Extremes found{begin, begin};
    double low = points[begin].y();
    double high = low;
    const auto considerLow = [&](double y, std::size_t i) {
        if (y < low) {
            low = y;
            found.lowest = i;
        }
    };
    const auto considerHigh = [&](double y, std::size_t i) {
        if (y > high) {
            high = y;
            found.highest = i;
        }
    };
    const auto consider = [&](std::size_t i) {
        considerLow(points[i].y(), i);
        considerHigh(points[i].y(), i);
    };
    std::size_t i = begin + 1;
    const std::size_t firstWhole = (i + PointBlocks::RunLength - 1) / PointBlocks::RunLength;
    const std::size_t endWhole = end / PointBlocks::RunLength;
    if (firstWhole < endWhole) {
        for (; i < firstWhole * PointBlocks::RunLength; ++i)
            consider(i);
        for (std::size_t b = firstWhole; b < endWhole; ++b) {
            considerLow(blocks[b].low, blocks[b].lowest);
            considerHigh(blocks[b].high, blocks[b].highest);
        }
        i = endWhole * PointBlocks::RunLength;
    }
    for (; i < end; ++i)
        consider(i);
    return found;
}

// The first index in [from, end) whose x is not below `limit` (end if none).
// Guessed from the x of the two ends, then galloping from the guess: with
// evenly spread x a column's end is found in a few reads of a large series.
std::size_t EndBelow(const Points& points, std::size_t from, std::size_t end, double limit)
{
    const auto below = [limit](const QPointF& p) { return p.x() < limit; };
    const auto firstNotBelow = [&](std::size_t low, std::size_t high) {
        return static_cast<std::size_t>(std::partition_point(points.begin() + low, points.begin() + high, below) -
                                        points.begin());
    };
    if (from >= end || !below(points[from]))
        return from;
    if (below(points[end - 1]))
        return end;
    // Now x[from] < limit <= x[end - 1].
    const double share = (limit - points[from].x()) / (points[end - 1].x() - points[from].x());
    const auto offset = static_cast<std::size_t>(share * static_cast<double>(end - 1 - from));
    const std::size_t guess = std::clamp(from + offset, from + 1, end - 1);
    std::size_t step = 1;
    if (below(points[guess])) {
        std::size_t low = guess + 1;  // everything before it is below
        std::size_t high = low;
        while (high < end && below(points[high])) {
            low = high + 1;
            high = std::min(end, high + step);
            step *= 2;
        }
        return firstNotBelow(low, high);
    }
    std::size_t high = guess;  // not below
    while (high - from > step && !below(points[high - step])) {
        high -= step;
        step *= 2;
    }
    const std::size_t low = high - from > step ? high - step + 1 : from + 1;
    return firstNotBelow(low, high);
}

}  // namespace

void PointBlocks::Appended(const Points& points)
{
    const std::size_t count = points.size();
    if (count % RunLength == 0 && blocks_.size() + 1 == count / RunLength)
        blocks_.push_back(Summarise(points, count - RunLength));
}

void PointBlocks::InsertedAt(std::size_t index) { blocks_.resize(std::min(blocks_.size(), index / RunLength)); }

void PointBlocks::CatchUp(const Points& points)
{
    while (blocks_.size() < points.size() / RunLength)
        blocks_.push_back(Summarise(points, blocks_.size() * RunLength));
}

QList<QPointF> VisiblePoints(const Points& points, const PointBlocks& blocks, double xFrom, double xTo, int columns)
{
    columns = std::max(columns, 1);
    const auto few = [columns](std::size_t count) { return count < 4 * static_cast<std::size_t>(columns); };
    if (few(points.size()))
        return QList<QPointF>(points.begin(), points.end());

    const auto lessX = [](const QPointF& p, double x) { return p.x() < x; };
    const auto xLess = [](double x, const QPointF& p) { return x < p.x(); };
    auto firstIt = std::lower_bound(points.begin(), points.end(), xFrom, lessX);
    if (firstIt != points.begin())
        --firstIt;
    auto lastIt = std::upper_bound(firstIt, points.end(), xTo, xLess);
    if (lastIt != points.end())
        ++lastIt;
    if (few(static_cast<std::size_t>(lastIt - firstIt)))
        return QList<QPointF>(firstIt, lastIt);

    // Column c holds the points with x below its limit and not in column c - 1;
    // points left of the plot are column -1, right of it column `columns`.
    if (!(xTo > xFrom))
        columns = 1;
    const double width = (xTo - xFrom) / columns;
    const auto limitOf = [&](int column) {
        if (column < 0)
            return xFrom;
        if (column == columns - 1)
            return std::nextafter(xTo, std::numeric_limits<double>::infinity());
        if (column >= columns)
            return std::numeric_limits<double>::infinity();
        return xFrom + (column + 1) * width;
    };

    QList<QPointF> kept;
    kept.reserve(4 * columns + 8);
    const std::size_t end = static_cast<std::size_t>(lastIt - points.begin());
    std::size_t begin = static_cast<std::size_t>(firstIt - points.begin());
    for (int column = -1; column <= columns && begin < end; ++column) {
        const std::size_t columnEnd = EndBelow(points, begin, end, limitOf(column));
        if (columnEnd == begin)
            continue;
        const Extremes extremes = FindExtremes(points, blocks.Blocks(), begin, columnEnd);
        std::array<std::size_t, 4> chosen = {begin, extremes.lowest, extremes.highest, columnEnd - 1};
        std::sort(chosen.begin(), chosen.end());
        for (std::size_t i = 0; i < chosen.size(); ++i)
            if (i == 0 || chosen[i] != chosen[i - 1])
                kept.push_back(points[chosen[i]]);
        begin = columnEnd;
    }
    return kept;
}

}  // namespace tk::detail
