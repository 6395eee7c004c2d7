#pragma once
// The points of one line series, in bounded memory.
//
// A series keeps every point (ascending x, points of equal x in the order
// added) up to ExactLimit of them. Past that it is summarised: it keeps, for
// every bin of x one power-of-two wide (aligned to multiples of the width), the
// first, lowest, highest and last point, and widens the bins (merging them in
// pairs) whenever more than RunLimit would be needed. Memory stays below a fixed
// bound however many points come, and a plot at most MaxExactColumns device
// pixels wide still draws exactly what it would draw from all the points (see
// ChartSampling.h): every such plot uses bins at least as wide as the kept ones.

#include "toolkit/ChartSampling.h"

#include <QList>
#include <QPointF>
#include <algorithm>
#include <cstdint>
#include <vector>

namespace tk::detail {

class SeriesStore {
public:
    static constexpr std::size_t ExactLimit = std::size_t{1} << 16;
    // Bins kept at most; the bound that makes drawing exact up to
    // MaxExactColumns is RunLimit >= 4 * MaxExactColumns + 1 (SeriesStore.cpp).
    static constexpr std::size_t RunLimit = std::size_t{1} << 15;
    static constexpr int MaxExactColumns = 4096;

    // Empties the series and gives its memory back.
    void Clear();
    // Inserts after every point of smaller or equal x. Appending (x not below
    // the last x) costs O(1) amortised; inserting before the end moves the
    // points or bins after it.
    void Add(double x, double y)
    {
        if (count_++ == 0) {
            lowestY_ = highestY_ = y;
        } else {
            lowestY_ = std::min(lowestY_, y);
            highestY_ = std::max(highestY_, y);
        }
        const OrderedPoint point{x, y, nextOrder_++};
        // A long run's common case, here to be inlined: one more point at the
        // end of the last bin.
        if (summarised_ && !runs_.empty()) {
            PointRun& last = runs_.back();
            if (x >= last.last.x && x < lastRunEnd_) {
                if (y < last.lowest.y)
                    last.lowest = point;
                if (y > last.highest.y)
                    last.highest = point;
                last.last = point;
                return;
            }
        }
        AddElsewhere(point);
    }

    // Points added since the last Clear.
    std::int64_t Count() const { return count_; }
    bool Summarised() const { return summarised_; }
    // Every point while the series is kept exactly; once summarised, the points
    // it keeps: for each bin its first, lowest, highest and last point, in
    // series order (among them the first and last point of the series and its
    // lowest and highest one).
    std::vector<QPointF> Points() const;

    // Of every point added (the series must not be empty).
    double FirstX() const;
    double LastX() const;
    double LowestY() const { return lowestY_; }
    double HighestY() const { return highestY_; }
    // Every point added lies at one place.
    bool AllPointsEqual() const;

    // What a plot of `columns` device pixel columns spanning xFrom..xTo draws
    // (DrawnPoints in ChartSampling.h).
    QList<QPointF> Drawn(double xFrom, double xTo, int columns) const;

    std::size_t KeptRuns() const { return runs_.size(); }
    // The memory the kept points and bins take (their buffers' capacity).
    std::size_t HeldBytes() const { return exact_.capacity() * sizeof(QPointF) + runs_.capacity() * sizeof(PointRun); }

private:
    void AddElsewhere(const OrderedPoint& point);
    void Summarise();
    void AddToRuns(const OrderedPoint& point);
    void InsertIntoRuns(const OrderedPoint& point);
    void WidenBins();
    void SetExponent(int exponent);
    double BinEnd(double key) const;

    std::int64_t count_ = 0;
    std::uint64_t nextOrder_ = 0;
    double lowestY_ = 0;
    double highestY_ = 0;
    bool summarised_ = false;
    std::vector<QPointF> exact_;
    std::vector<PointRun> runs_;
    int exponent_ = 0;
    double scale_ = 1;       // 2^-exponent_: a point's bin is floor(x * scale_)
    double lastRunEnd_ = 0;  // where the last run's bin ends
};

}  // namespace tk::detail
