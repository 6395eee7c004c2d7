/*
 * Picks the points a chart draws for a series. A series with fewer than four points per pixel
 * column is handed over as it is, either whole or as its visible stretch plus one neighbour at
 * each end. A denser one goes through ReduceByBins, which groups consecutive entries by the
 * power-of-two bin their x falls in and keeps only each bin's first, lowest, highest and last
 * point. Exact points and stored runs both reach that template through two adapters that expose
 * Size, FirstX, LastX and Run. MergeRuns folds the entries of one bin together, and
 * AppendRunPoints writes the result out in series order.
 */
#include "toolkit/ChartSampling.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tk::detail {
namespace {

// An exactly kept series seen as runs of one point, its index as the order.
struct ExactSource {
    const std::vector<QPointF>& points;
    std::size_t Size() const { return points.size(); }
    double FirstX(std::size_t i) const { return points[i].x(); }
    double LastX(std::size_t i) const { return points[i].x(); }
    PointRun Run(std::size_t i) const
    {
        // A lone point is a run of itself, so all four slots hold it, and since they share one
        // order AppendRunPoints writes it once; the key field is left 0 because ReduceByBins works
        // out keys from x.
        const OrderedPoint p{points[i].x(), points[i].y(), i};
        return {0, p, p, p, p};
    }
};

struct RunSource {
    const std::vector<PointRun>& runs;
    std::size_t Size() const { return runs.size(); }
    double FirstX(std::size_t i) const { return runs[i].first.x; }
    double LastX(std::size_t i) const { return runs[i].last.x; }
    const PointRun& Run(std::size_t i) const { return runs[i]; }
};

// Every bin of width `binWidth` (0: one bin for everything) that holds a point
// of xFrom..xTo, with the nearest bin beyond each end, reduced to its first,
// lowest, highest and last point. The source's runs each lie within one bin.
template <typename Source>
QList<QPointF> ReduceByBins(const Source& source, double binWidth, double xFrom, double xTo)
{
    QList<QPointF> out;
    const std::size_t count = source.Size();
    if (count == 0)
        return out;
    // A zero width gives a scale of 0, so every x gets key floor(0) = 0 and all points share one
    // bin.
    const double scale = binWidth > 0 ? 1 / binWidth : 0;
    const auto keyOf = [scale](double x) { return std::floor(x * scale); };
    const double fromKey = keyOf(xFrom);
    const double toKey = keyOf(xTo);

    // Binary search for the first index where the test holds; this needs the test to be false and
    // then true along the source, which ascending x guarantees.
    const auto firstWhere = [count](auto inRange) {
        std::size_t low = 0;
        std::size_t high = count;
        while (low < high) {
            const std::size_t middle = low + (high - low) / 2;
            if (inRange(middle))
                high = middle;
            else
                low = middle + 1;
        }
        return low;
    };
    // begin is the first entry whose bin is not before xFrom's bin, and end is the first entry
    // whose bin lies after xTo's bin.
    std::size_t begin = firstWhere([&](std::size_t i) { return !(keyOf(source.LastX(i)) < fromKey); });
    std::size_t end = firstWhere([&](std::size_t i) { return !(keyOf(source.FirstX(i)) <= toKey); });
    if (begin > 0) {  // the whole bin before the first visible one
        const double key = keyOf(source.LastX(begin - 1));
        // Walks back over the whole preceding bin. With width 1 and xFrom 2.5, entries at 1.2, 1.7
        // and 2.1 leave begin at 2.1 first, then move it back to 1.2, so that bin is summarised
        // whole.
        while (begin > 0 && keyOf(source.LastX(begin - 1)) == key)
            --begin;
    }
    if (end < count) {  // and the whole bin after the last
        const double key = keyOf(source.FirstX(end));
        while (end < count && keyOf(source.FirstX(end)) == key)
            ++end;
    }

    // Each bin gives at most four points; the reservation is capped at 2^20 so that a huge range
    // does not allocate up front.
    out.reserve(static_cast<qsizetype>(std::min<std::size_t>(4 * (end - begin), 1 << 20)));
    std::size_t i = begin;
    while (i < end) {
        PointRun bin = source.Run(i);
        const double key = keyOf(source.FirstX(i));
        // Keys are read from FirstX, which is enough because each source entry lies within one
        // bin.
        for (++i; i < end && keyOf(source.FirstX(i)) == key; ++i)
            MergeRuns(bin, source.Run(i));
        AppendRunPoints(bin, out);
    }
    return out;
}

}  // namespace

double PowerOfTwoBelow(double value)
{
    int exponent = 0;
    // For 6, frexp gives 0.75 * 2^3, so the result is 2^2 = 4; for 4 it gives 0.5 * 2^3, which
    // also returns 4.
    std::frexp(value, &exponent);  // value = m * 2^exponent, 0.5 <= m < 1
    return std::ldexp(1.0, exponent - 1);
}

double BinWidth(double xFrom, double xTo, int columns)
{
    // Zero or negative columns count as one. For a span of 0..100 over 800 columns, one column is
    // 0.125 wide, already a power of two.
    const double column = (xTo - xFrom) / std::max(columns, 1);
    // An empty, reversed or NaN span gives 0, meaning one bin for everything.
    if (!(column > 0) || !std::isfinite(column))
        return 0;
    return PowerOfTwoBelow(column);
}

void MergeRuns(PointRun& earlier, const PointRun& later)
{
    // Ties keep the earlier point: the first lowest and the first highest.
    if (later.lowest.y < earlier.lowest.y)
        earlier.lowest = later.lowest;
    if (later.highest.y > earlier.highest.y)
        earlier.highest = later.highest;
    earlier.last = later.last;
}

void AppendRunPoints(const PointRun& run, QList<QPointF>& out)
{
    std::array<OrderedPoint, 4> chosen = {run.first, run.lowest, run.highest, run.last};
    std::sort(chosen.begin(), chosen.end(), [](const OrderedPoint& a, const OrderedPoint& b) {
        return a.x < b.x || (a.x == b.x && a.order < b.order);
    });
    // Sorting by x and then by order lets equal points sit together; a slot with the same order as
    // the one before it (the first point also being the lowest, say) is skipped.
    for (std::size_t i = 0; i < chosen.size(); ++i)
        if (i == 0 || chosen[i].order != chosen[i - 1].order)
            out.push_back(QPointF(chosen[i].x, chosen[i].y));
}

QList<QPointF> DrawnPoints(const std::vector<QPointF>& points, double xFrom, double xTo, int columns)
{
    columns = std::max(columns, 1);
    // For 100 columns, anything under 400 points counts as few.
    const auto few = [columns](std::ptrdiff_t count) { return count < 4 * static_cast<std::ptrdiff_t>(columns); };
    if (few(static_cast<std::ptrdiff_t>(points.size())))
        return QList<QPointF>(points.begin(), points.end());

    const auto lessX = [](const QPointF& p, double x) { return p.x() < x; };
    const auto xLess = [](double x, const QPointF& p) { return x < p.x(); };
    // One point before xFrom and one after xTo are kept, so the line runs off the plot at both
    // edges.
    auto firstIt = std::lower_bound(points.begin(), points.end(), xFrom, lessX);
    if (firstIt != points.begin())
        --firstIt;
    auto lastIt = std::upper_bound(firstIt, points.end(), xTo, xLess);
    if (lastIt != points.end())
        ++lastIt;
    if (few(lastIt - firstIt))
        return QList<QPointF>(firstIt, lastIt);
    return ReduceByBins(ExactSource{points}, BinWidth(xFrom, xTo, columns), xFrom, xTo);
}

QList<QPointF> DrawnPoints(const std::vector<PointRun>& runs, int runExponent, double xFrom, double xTo, int columns)
{
    double binWidth = BinWidth(xFrom, xTo, columns);
    const double runWidth = std::ldexp(1.0, runExponent);
    // Stored runs cannot be split any finer. With runExponent -3, a computed width of 0.0625, or a
    // width of 0, becomes 0.125.
    if (binWidth < runWidth)
        binWidth = runWidth;
    return ReduceByBins(RunSource{runs}, binWidth, xFrom, xTo);
}

}  // namespace tk::detail
