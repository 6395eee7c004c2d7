// The points a chart hands to the drawing for a given plot width.

#include "ChartSampling.h"

#include <gtest/gtest.h>
#include <random>

namespace {

using tk::detail::PointBlocks;

QList<QPointF> Visible(const std::vector<QPointF>& points, double xFrom, double xTo, int columns)
{
    PointBlocks blocks;
    blocks.CatchUp(points);
    return tk::detail::VisiblePoints(points, blocks, xFrom, xTo, columns);
}

TEST(VisiblePoints, FewPointsPerColumnAreHandedOverUnchanged)
{
    const std::vector<QPointF> curve = {{-10, -1}, {0, 0}, {0, 1}, {0, -1}, {10, 1}};
    EXPECT_EQ(Visible(curve, -10, 10, 100), QList<QPointF>(curve.begin(), curve.end()));
    EXPECT_EQ(Visible(curve, 20, 30, 100), QList<QPointF>(curve.begin(), curve.end()));
    EXPECT_TRUE(Visible({}, 0, 1, 100).isEmpty());
}

TEST(VisiblePoints, KeepsOneNeighbourBeyondEachEndOfTheVisibleStretch)
{
    std::vector<QPointF> points;
    for (int x = 0; x <= 1000; ++x)
        points.emplace_back(x, x);
    const QList<QPointF> kept = Visible(points, 400.5, 420.5, 10);
    ASSERT_FALSE(kept.isEmpty());
    EXPECT_EQ(kept.front(), QPointF(400, 400));
    EXPECT_EQ(kept.back(), QPointF(421, 421));
    EXPECT_EQ(kept.size(), 22);
}

TEST(VisiblePoints, ManyPointsKeepFirstLowestHighestAndLastOfEachColumn)
{
    // 10 columns of 100 points each; in each column the lowest point is at 30,
    // the highest at 70 (reversed in odd columns, so the order of the two varies).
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
    const QList<QPointF> kept = Visible(points, 0, 1000, 10);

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
    const QList<QPointF> kept = Visible(points, 5, 5, 10);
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

// The summaries of runs of points must give what reading every point gives,
// also after insertions out of x order made some of them stale.
TEST(VisiblePoints, SummariesAgreeWithAFullScan)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<double> value(-1, 1);
    std::vector<QPointF> points;
    PointBlocks blocks;
    // Appended, then inserted among them, then appended again.
    std::vector<double> xs;
    for (int i = 0; i < 10000; ++i)
        xs.push_back(i);
    for (int i = 0; i < 200; ++i)
        xs.push_back(5000 + value(random) * 5000);
    for (int i = 10000; i < 20000; ++i)
        xs.push_back(i);
    for (double x : xs) {
        const QPointF point(x, std::round(value(random) * 50));
        const auto place = std::upper_bound(points.begin(), points.end(), point.x(),
                                            [](double x, const QPointF& p) { return x < p.x(); });
        if (place == points.end()) {
            points.push_back(point);
            blocks.Appended(points);
        } else {
            blocks.InsertedAt(static_cast<std::size_t>(place - points.begin()));
            points.insert(place, point);
        }
    }
    blocks.CatchUp(points);
    const QList<QPointF> reduced = tk::detail::VisiblePoints(points, blocks, -5000, 15000, 30);

    // Per column: first, first lowest, first highest, last, as read point by point.
    QList<QPointF> expected;
    const double width = 20000.0 / 30;
    std::size_t i = 0;
    while (i < points.size()) {
        const auto columnOf = [&](double x) {  // column c ends below -5000 + (c + 1) * width
            if (x < -5000)
                return -1;
            if (x > 15000)
                return 30;
            int column = 0;
            while (column < 29 && x >= -5000 + (column + 1) * width)
                ++column;
            return column;
        };
        const int column = columnOf(points[i].x());
        std::size_t j = i, low = i, high = i;
        for (; j < points.size() && columnOf(points[j].x()) == column; ++j) {
            if (points[j].y() < points[low].y())
                low = j;
            if (points[j].y() > points[high].y())
                high = j;
        }
        std::vector<std::size_t> chosen = {i, low, high, j - 1};
        std::sort(chosen.begin(), chosen.end());
        chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
        for (std::size_t k : chosen)
            expected.push_back(points[k]);
        i = j;
    }
    // Only the nearest point left of -5000 and right of 15000 is handed over.
    const auto outside = [](const QPointF& p) { return p.x() < -5000 || p.x() > 15000; };
    expected.erase(std::remove_if(expected.begin(), expected.end(), outside), expected.end());
    QList<QPointF> inside = reduced;
    inside.erase(std::remove_if(inside.begin(), inside.end(), outside), inside.end());
    EXPECT_EQ(inside, expected);
    EXPECT_LE(reduced.size() - inside.size(), 2);
}

}  // namespace
