#include "toolkit/SeriesStore.h"

#include <algorithm>
#include <cmath>
#include <limits>

// Why drawing stays exact up to MaxExactColumns columns, for a plot that shows
// every point (an automatic bottom axis): let S be the x span of the points and
// 2^e the width of the kept bins. Bins only widen when more than RunLimit (L)
// of them hold points, and bins of width w over a span S number at most
// S / w + 1; so 2^(e-1) < S / (L - 1), or e is the first exponent, chosen with
// 2^e <= S / L. Either way 2^e < 2S / (L - 1). The plot's bins are the largest
// power of two not above (shown span) / columns >= S / columns, hence wider than
// S / (2 * columns). With L - 1 >= 4 * columns both being powers of two gives
// 2^e <= plot bin width: every kept bin lies inside one bin of the plot, and
// merging kept bins gives the plot's first, lowest, highest and last points.

namespace tk::detail {
namespace {

static_assert(SeriesStore::RunLimit >= 4 * SeriesStore::MaxExactColumns + 1);

// Bin exponents stay where 2^exponent and 2^-exponent are normal doubles.
constexpr int LowestExponent = -1000;
constexpr int HighestExponent = 1000;

PointRun RunOf(double key, const OrderedPoint& point) { return {key, point, point, point, point}; }

}  // namespace

void SeriesStore::Clear()
{
    count_ = 0;
    nextOrder_ = 0;
    lowestY_ = highestY_ = 0;
    summarised_ = false;
    // Swapping in empty vectors frees the buffers; clear() would keep them.
    std::vector<QPointF>().swap(exact_);
    std::vector<PointRun>().swap(runs_);
}

void SeriesStore::AddElsewhere(const OrderedPoint& point)
{
    const double x = point.x;
    const double y = point.y;
    if (summarised_) {
        AddToRuns(point);
        return;
    }
    if (exact_.size() == ExactLimit) {
        Summarise();
        AddToRuns(point);
        return;
    }
    // After the last point of equal or smaller x: equal x keep the order added.
    if (exact_.empty() || exact_.back().x() <= x) {
        exact_.push_back(QPointF(x, y));
    } else {
        const auto place = std::upper_bound(exact_.begin(), exact_.end(), x,
                                            [](double value, const QPointF& p) { return value < p.x(); });
        exact_.insert(place, QPointF(x, y));
    }
}

// A summarised series whose points all had no number for x keeps no run.
double SeriesStore::FirstX() const
{
    if (summarised_)
        return runs_.empty() ? std::numeric_limits<double>::quiet_NaN() : runs_.front().first.x;
    return exact_.front().x();
}

double SeriesStore::LastX() const
{
    if (summarised_)
        return runs_.empty() ? std::numeric_limits<double>::quiet_NaN() : runs_.back().last.x;
    return exact_.back().x();
}

bool SeriesStore::AllPointsEqual() const { return count_ > 0 && FirstX() == LastX() && lowestY_ == highestY_; }

std::vector<QPointF> SeriesStore::Points() const
{
    if (!summarised_)
        return exact_;
    QList<QPointF> kept;
    kept.reserve(static_cast<qsizetype>(4 * runs_.size()));
    for (const PointRun& run : runs_)
        AppendRunPoints(run, kept);
    return std::vector<QPointF>(kept.begin(), kept.end());
}

QList<QPointF> SeriesStore::Drawn(double xFrom, double xTo, int columns) const
{
    if (summarised_)
        return DrawnPoints(runs_, exponent_, xFrom, xTo, columns);
    return DrawnPoints(exact_, xFrom, xTo, columns);
}

void SeriesStore::SetExponent(int exponent)
{
    exponent_ = std::clamp(exponent, LowestExponent, HighestExponent);
    scale_ = std::ldexp(1.0, -exponent_);
}

// Turns the exactly kept points into runs: the first exponent with 2^e <= S / L,
// widened while more than RunLimit bins would hold points (counted before any
// run is made, so the runs never need more than RunLimit + 1 places).
void SeriesStore::Summarise()
{
    // The span of the finite x; a point whose x is not a number has no bin and
    // is dropped here (it could only be drawn nowhere).
    double lowX = 0;
    double highX = 0;
    bool any = false;
    for (const QPointF& p : exact_)
        if (std::isfinite(p.x())) {
            lowX = any ? std::min(lowX, p.x()) : p.x();
            highX = any ? std::max(highX, p.x()) : p.x();
            any = true;
        }
    const double span = highX - lowX;
    // 2^ilogb(v) is the largest power of two not above v.
    SetExponent(span > 0 && std::isfinite(span) ? std::ilogb(span / static_cast<double>(RunLimit)) : 0);
    const auto binsNeeded = [this] {
        std::size_t bins = 0;
        double key = 0;
        for (const QPointF& p : exact_) {
            const double k = std::floor(p.x() * scale_);
            if (!std::isnan(k) && (bins == 0 || k != key)) {
                ++bins;
                key = k;
            }
        }
        return bins;
    };
    while (exponent_ < HighestExponent && binsNeeded() > RunLimit)
        SetExponent(exponent_ + 1);

    runs_.reserve(RunLimit + 1);
    // Orders follow the places in the series: points of equal x keep theirs.
    std::uint64_t order = 0;
    for (const QPointF& p : exact_) {
        const OrderedPoint point{p.x(), p.y(), order++};
        const double key = std::floor(point.x * scale_);
        if (std::isnan(key))
            continue;
        if (!runs_.empty() && runs_.back().key == key)
            MergeRuns(runs_.back(), RunOf(key, point));
        else
            runs_.push_back(RunOf(key, point));
    }
    nextOrder_ = order;
    std::vector<QPointF>().swap(exact_);
    summarised_ = true;
    if (!runs_.empty())
        lastRunEnd_ = BinEnd(runs_.back().key);
}

void SeriesStore::AddToRuns(const OrderedPoint& point)
{
    const double key = std::floor(point.x * scale_);
    if (std::isnan(key))
        return;  // no place on the axis (see Summarise)
    if (runs_.empty() || key > runs_.back().key) {
        runs_.push_back(RunOf(key, point));
        lastRunEnd_ = BinEnd(key);
        if (runs_.size() > RunLimit)
            WidenBins();
        return;
    }
    InsertIntoRuns(point);
}

// A point before the end: into its bin (which may be the last one), or a new
// bin between the others.
void SeriesStore::InsertIntoRuns(const OrderedPoint& point)
{
    const double key = std::floor(point.x * scale_);
    const auto place =
        std::lower_bound(runs_.begin(), runs_.end(), key, [](const PointRun& run, double k) { return run.key < k; });
    if (place == runs_.end() || place->key != key) {
        runs_.insert(place, RunOf(key, point));
        if (runs_.size() > RunLimit)
            WidenBins();
        return;
    }
    // It goes after every point of its bin with smaller or equal x.
    PointRun& run = *place;
    if (point.x < run.first.x)
        run.first = point;
    if (point.x >= run.last.x)
        run.last = point;
    if (point.y < run.lowest.y || (point.y == run.lowest.y && point.x < run.lowest.x))
        run.lowest = point;
    if (point.y > run.highest.y || (point.y == run.highest.y && point.x < run.highest.x))
        run.highest = point;
}

// Bins twice as wide: neighbouring pairs merge, until no more than RunLimit
// remain.
void SeriesStore::WidenBins()
{
    while (runs_.size() > RunLimit && exponent_ < HighestExponent) {
        SetExponent(exponent_ + 1);
        std::size_t kept = 0;
        for (std::size_t i = 0; i < runs_.size(); ++i) {
            PointRun run = runs_[i];
            run.key = std::floor(run.key / 2);
            if (kept > 0 && runs_[kept - 1].key == run.key)
                MergeRuns(runs_[kept - 1], run);
            else
                runs_[kept++] = run;
        }
        runs_.resize(kept);
    }
    lastRunEnd_ = BinEnd(runs_.back().key);
}

// Where bin `key` ends; minus infinity where key + 1 is not exact (x far from 0
// against the bin width), which sends every point through the slow path.
double SeriesStore::BinEnd(double key) const
{
    const double next = key + 1;
    return next - key == 1 ? next / scale_ : -std::numeric_limits<double>::infinity();
}

}  // namespace tk::detail
