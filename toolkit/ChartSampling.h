#pragma once
// Which points of a series a chart hands to Qt Charts for drawing.

#include <QList>
#include <QPointF>
#include <cstddef>
#include <vector>

namespace tk::detail {

// The lowest and highest point of every complete run of RunLength points of a
// series, so that reducing a column of many points reads only a few of them.
// Kept up to date as points are appended; an insertion makes the runs from
// there on stale until the next CatchUp.
class PointBlocks {
public:
    static constexpr std::size_t RunLength = 64;
    struct Block {
        std::size_t lowest;   // index of the first lowest point of the run
        std::size_t highest;  // index of the first highest point of the run
        double low;           // their y, read here without touching the points
        double high;
    };

    void Clear() { blocks_.clear(); }
    // After points.push_back: summarises the run the new point completes.
    void Appended(const std::vector<QPointF>& points);
    // After points.insert at `index`.
    void InsertedAt(std::size_t index);
    // Summarises every complete run not yet summarised.
    void CatchUp(const std::vector<QPointF>& points);
    const std::vector<Block>& Blocks() const { return blocks_; }

private:
    std::vector<Block> blocks_;
};

// The points of `points` (ascending x) that a plot of `columns` pixel columns
// spanning xFrom..xTo needs. All of them while there are fewer than four per
// column. Otherwise the visible stretch, with one neighbour beyond each end so
// the line leaves the plot at its edges; and if that still has four or more per
// column, per column only its first, lowest, highest and last point, in their
// order: the drawn line then covers the same pixels as the full one.
// `blocks` must be caught up with `points`.
QList<QPointF> VisiblePoints(const std::vector<QPointF>& points, const PointBlocks& blocks, double xFrom, double xTo,
                             int columns);

}  // namespace tk::detail
