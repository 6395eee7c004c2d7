// The points a chart hands to the drawing for a given plot width.

#include "toolkit/ChartSampling.h"

#include <gtest/gtest.h>

namespace {

using tk::detail::DrawnPoints;

TEST(DrawnPoints, FewPointsPerColumnAreHandedOverUnchanged)
{
    const std::vector<QPointF> curve = {{-10, -1}, {0, 0}, {0, 1}, {0, -1}, {10, 1}};
    EXPECT_EQ(DrawnPoints(curve, -10, 10, 100), QList<QPointF>(curve.begin(), curve.end()));
    EXPECT_EQ(DrawnPoints(curve, 20, 30, 100), QList<QPointF>(curve.begin(), curve.end()));
    EXPECT_TRUE(DrawnPoints(std::vector<QPointF>{}, 0, 1, 100).isEmpty());
}

TEST(DrawnPoints, KeepsOneNeighbourBeyondEachEndOfTheVisibleStretch)
{
    std::vector<QPointF> points;
    for (int x = 0; x <= 1000; ++x)
        points.emplace_back(x, x);
    const QList<QPointF> kept = DrawnPoints(points, 400.5, 420.5, 10);
    ASSERT_FALSE(kept.isEmpty());
    EXPECT_EQ(kept.front(), QPointF(400, 400));
    EXPECT_EQ(kept.back(), QPointF(421, 421));
    EXPECT_EQ(kept.size(), 22);
}

TEST(DrawnPoints, ManyPointsKeepFirstLowestHighestAndLastOfEachBin)
{
    // 16 columns of 64 points each, so bins one column (64) wide; in each bin
    // the lowest point is at 20, the highest at 50 (reversed in odd bins, so the
    // order of the two varies).
    std::vector<QPointF> points;
    for (int i = 0; i < 1024; ++i) {
        const int inBin = i % 64;
        double y = 0;
        if (inBin == 20)
            y = (i / 64) % 2 ? 5 : -5;
        if (inBin == 50)
            y = (i / 64) % 2 ? -5 : 5;
        points.emplace_back(i, y);
    }
    EXPECT_EQ(tk::detail::BinWidth(0, 1024, 16), 64);
    const QList<QPointF> kept = DrawnPoints(points, 0, 1024, 16);

    ASSERT_EQ(kept.size(), 64);
    for (int bin = 0; bin < 16; ++bin) {
        const int base = bin * 64;
        EXPECT_EQ(kept[4 * bin + 0].x(), base);
        EXPECT_EQ(kept[4 * bin + 1].x(), base + 20);
        EXPECT_EQ(kept[4 * bin + 2].x(), base + 50);
        EXPECT_EQ(kept[4 * bin + 3].x(), base + 63);
    }
}

TEST(DrawnPoints, PointsOfOneXReduceToAVerticalSegment)
{
    std::vector<QPointF> points;
    for (int i = 0; i < 1000; ++i)
        points.emplace_back(5, (i * 37) % 101);
    const QList<QPointF> kept = DrawnPoints(points, 5, 5, 10);
    ASSERT_LE(kept.size(), 4);
    double low = 1e9, high = -1e9;
    for (const QPointF& p : kept) {
        low = std::min(low, p.y());
        high = std::max(high, p.y());
    }
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 100);
    EXPECT_EQ(kept.front(), points.front());
    EXPECT_EQ(kept.back(), points.back());
}

// Bins are the largest power of two not wider than a column, aligned to
// multiples of their width, so that narrower bins nest in them.
TEST(DrawnPoints, BinsArePowersOfTwoNoWiderThanAColumn)
{
    struct Case {
        double from, to;
        int columns;
        double width;
    };
    for (const Case& c : {Case{0, 1000, 10, 64}, Case{1, 100000000, 4096, 16384}, Case{-10.05, 10.05, 400, 1.0 / 32},
                          Case{0, 1024, 1024, 1}, Case{3, 3, 100, 0}})
        EXPECT_EQ(tk::detail::BinWidth(c.from, c.to, c.columns), c.width) << c.from << ".." << c.to;
}

}  // namespace
