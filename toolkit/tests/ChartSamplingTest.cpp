// The points a chart hands to the drawing for a given plot width.

#include "ChartSampling.h"

#include <gtest/gtest.h>

namespace {

using tk::detail::VisiblePoints;

TEST(VisiblePoints, FewPointsPerColumnAreHandedOverUnchanged)
{
    const std::vector<QPointF> curve = {{-10, -1}, {0, 0}, {0, 1}, {0, -1}, {10, 1}};
    EXPECT_EQ(VisiblePoints(curve, -10, 10, 100), QList<QPointF>(curve.begin(), curve.end()));
    EXPECT_TRUE(VisiblePoints({}, 0, 1, 100).isEmpty());
}

TEST(VisiblePoints, KeepsOneNeighbourBeyondEachEndOfTheVisibleStretch)
{
    std::vector<QPointF> points;
    for (int x = 0; x <= 1000; ++x)
        points.emplace_back(x, x);
    const QList<QPointF> kept = VisiblePoints(points, 400.5, 420.5, 10);
    ASSERT_FALSE(kept.isEmpty());
    EXPECT_EQ(kept.front(), QPointF(400, 400));
    EXPECT_EQ(kept.back(), QPointF(421, 421));
    EXPECT_EQ(kept.size(), 22);
}

TEST(VisiblePoints, ManyPointsKeepFirstLowestHighestAndLastOfEachColumn)
{
    // 10 columns of 100 points each; in column c the lowest point is at 30, the
    // highest at 70 (reversed in odd columns, so the order of the two varies).
    std::vector<QPointF> points;
    for (int i = 0; i < 1000; ++i) {
        const int inColumn = i % 100;
        double y = 0;
        if (inColumn == 30)
            y = (i / 100) % 2 ? 5 : -5;
        if (inColumn == 70)
            y = (i / 100) % 2 ? -5 : 5;
        points.emplace_back(i, y);
    }
    const QList<QPointF> kept = VisiblePoints(points, 0, 1000, 10);

    ASSERT_EQ(kept.size(), 40);
    for (int column = 0; column < 10; ++column) {
        const int base = column * 100;
        EXPECT_EQ(kept[4 * column + 0].x(), base);
        EXPECT_EQ(kept[4 * column + 1].x(), base + 30);
        EXPECT_EQ(kept[4 * column + 2].x(), base + 70);
        EXPECT_EQ(kept[4 * column + 3].x(), base + 99);
    }
}

TEST(VisiblePoints, PointsOfOneXReduceToAVerticalSegment)
{
    std::vector<QPointF> points;
    for (int i = 0; i < 1000; ++i)
        points.emplace_back(5, (i * 37) % 101);
    const QList<QPointF> kept = VisiblePoints(points, 5, 5, 10);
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

}  // namespace
