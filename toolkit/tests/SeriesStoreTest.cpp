// A series in bounded memory: every point up to a limit, then summaries that
// draw exactly what all the points would draw, at any plot width up to
// MaxExactColumns device pixels.

#include "toolkit/SeriesStore.h"
#include "testing/RowName.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <random>

namespace {

using tk::detail::DrawnPoints;
using tk::detail::SeriesStore;

// Every point, kept as a series keeps them: ascending x, equal x in the order added.
struct AllPoints {
    std::vector<QPointF> points;
    void Add(double x, double y)
    {
        const auto place = std::upper_bound(points.begin(), points.end(), x,
                                            [](double value, const QPointF& p) { return value < p.x(); });
        points.insert(place, QPointF(x, y));
    }
};

struct Fed {
    SeriesStore store;
    AllPoints all;
    void Add(double x, double y)
    {
        store.Add(x, y);
        all.Add(x, y);
    }
};

// Trainer-like: one point per cycle, x = 1, 2, 3, ...
using Shape = void (*)(Fed& fed, int count);

double TrainingError(int i, int count) { return 0.25 * std::exp(-5.0 * i / count) + 0.25 / (1 + 10.0 * i / count); }

struct ShapeCase {
    const char* name;
    Shape feed;
};

const ShapeCase Shapes[] = {
    {"TrainingError",
     [](Fed& fed, int count) {
         for (int i = 1; i <= count; ++i)
             fed.Add(i, TrainingError(i, count));
     }},
    {"Zigzag",
     [](Fed& fed, int count) {
         for (int i = 1; i <= count; ++i)
             fed.Add(i, TrainingError(i, count) + 0.02 * std::sin(i * 0.7));
     }},
    {"Noise",
     [](Fed& fed, int count) {
         std::mt19937 random(11);
         std::normal_distribution<double> noise;
         for (int i = 1; i <= count; ++i)
             fed.Add(i, noise(random));
     }},
    {"RareSpikes",
     [](Fed& fed, int count) {
         for (int i = 1; i <= count; ++i)
             fed.Add(i, i % 9973 == 0 ? 5.0 : (i % 7919 == 0 ? -5.0 : TrainingError(i, count)));
     }},
    // Long runs of equal values: ties decide which lowest and highest point is kept.
    {"Plateaus",
     [](Fed& fed, int count) {
         for (int i = 1; i <= count; ++i)
             fed.Add(i, (i / 3001) % 3 + (i % 50000 == 0 ? 0.5 : 0));
     }},
    // Seven points at each x, joined in the order added.
    {"EqualXGroups",
     [](Fed& fed, int count) {
         for (int i = 0; i < count; ++i)
             fed.Add(i / 7, (i * 37) % 11);
     }},
    {"FractionalNegativeX",
     [](Fed& fed, int count) {
         for (int i = 0; i < count; ++i)
             fed.Add(-3000 + i * 0.037, std::sin(i * 0.001) + 0.1 * std::sin(i * 1.3));
     }},
    // Points inserted before the end after the series was summarised, some at
    // an x already there, then appended again.
    {"LateInsertions",
     [](Fed& fed, int count) {
         for (int i = 1; i <= count; ++i)
             fed.Add(i, TrainingError(i, count) + 0.01 * std::sin(i * 0.3));
         std::mt19937 random(5);
         std::uniform_int_distribution<int> place(-1000, count + 10);
         std::uniform_real_distribution<double> value(-0.5, 1.5);
         for (int i = 0; i < 2000; ++i) {
             const int x = place(random);
             fed.Add(i % 3 == 0 ? x + 0.5 : x, value(random));
         }
         for (int i = count + 1; i <= count + count / 4; ++i)
             fed.Add(i, 0.1);
     }},
};

class SummarisedSeries : public ::testing::TestWithParam<ShapeCase> {};

// What the chart draws from the summaries is what it would draw from every
// point, point for point, over the data's own range (an automatic axis) and
// wider ones, at widths from 1 to 4096 device pixels.
TEST_P(SummarisedSeries, DrawsExactlyWhatEveryPointWouldDraw)
{
    Fed fed;
    GetParam().feed(fed, 300000);
    ASSERT_TRUE(fed.store.Summarised());
    ASSERT_EQ(fed.store.Count(), static_cast<std::int64_t>(fed.all.points.size()));
    const double first = fed.all.points.front().x();
    const double last = fed.all.points.back().x();
    EXPECT_EQ(fed.store.FirstX(), first);
    EXPECT_EQ(fed.store.LastX(), last);
    const auto [lowest, highest] = std::minmax_element(
        fed.all.points.begin(), fed.all.points.end(), [](const QPointF& a, const QPointF& b) { return a.y() < b.y(); });
    EXPECT_EQ(fed.store.LowestY(), lowest->y());
    EXPECT_EQ(fed.store.HighestY(), highest->y());

    const double span = last - first;
    const std::pair<double, double> ranges[] = {{first, last}, {first - span / 7, last + span / 3}};
    for (const auto& [from, to] : ranges)
        for (int columns : {1, 3, 97, 450, 1000, 2048, SeriesStore::MaxExactColumns}) {
            const QList<QPointF> expected = DrawnPoints(fed.all.points, from, to, columns);
            const QList<QPointF> drawn = fed.store.Drawn(from, to, columns);
            ASSERT_EQ(drawn, expected) << columns << " columns over " << from << ".." << to;
        }
}

INSTANTIATE_TEST_SUITE_P(Shapes, SummarisedSeries, ::testing::ValuesIn(Shapes), tk::testing::RowName);

TEST(SeriesStore, KeepsEveryPointUpToTheLimitThenItsExtremesInOrder)
{
    Fed fed;
    for (std::size_t i = 0; i < SeriesStore::ExactLimit; ++i)
        fed.Add(static_cast<double>(i / 2), std::sin(static_cast<double>(i)));
    EXPECT_FALSE(fed.store.Summarised());
    EXPECT_EQ(fed.store.Points(), fed.all.points);

    fed.Add(1e6, 7);
    fed.Add(-1, -7);
    EXPECT_TRUE(fed.store.Summarised());
    EXPECT_EQ(fed.store.Count(), static_cast<std::int64_t>(SeriesStore::ExactLimit + 2));
    const std::vector<QPointF> kept = fed.store.Points();
    EXPECT_LT(kept.size(), fed.all.points.size());
    EXPECT_EQ(kept.front(), QPointF(-1, -7));
    EXPECT_EQ(kept.back(), QPointF(1e6, 7));
    // The kept points are some of the points, in their order.
    auto next = fed.all.points.begin();
    for (const QPointF& p : kept) {
        next = std::find(next, fed.all.points.end(), p);
        ASSERT_NE(next, fed.all.points.end()) << p.x() << ", " << p.y();
        ++next;
    }
}

// 2^23 points as a long training run adds them: memory never passes the bound,
// and Clear gives it all back.
TEST(SeriesStore, MemoryStaysBoundedAndClearGivesItBack)
{
    const std::size_t bound =
        std::max(SeriesStore::ExactLimit * sizeof(QPointF), (SeriesStore::RunLimit + 1) * sizeof(tk::detail::PointRun));
    SeriesStore store;
    std::size_t most = 0;
    for (int cycle = 1; cycle <= (1 << 23); ++cycle) {
        store.Add(cycle, TrainingError(cycle, 1 << 23));
        if ((cycle & (cycle - 1)) == 0 || cycle % 999983 == 0)
            most = std::max(most, store.HeldBytes());
    }
    EXPECT_LE(most, bound);
    EXPECT_LE(store.KeptRuns(), SeriesStore::RunLimit);
    EXPECT_EQ(store.Count(), 1 << 23);

    store.Clear();
    EXPECT_EQ(store.HeldBytes(), 0u);
    EXPECT_EQ(store.Count(), 0);
    EXPECT_TRUE(store.Points().empty());
    EXPECT_FALSE(store.Summarised());
    store.Add(2, 3);
    EXPECT_EQ(store.Points(), std::vector<QPointF>{QPointF(2, 3)});
}

TEST(SeriesStore, TellsWhenEveryPointLiesAtOnePlace)
{
    SeriesStore store;
    EXPECT_FALSE(store.AllPointsEqual());
    store.Add(1, 0.75);
    EXPECT_TRUE(store.AllPointsEqual());
    store.Add(1, 0.75);
    EXPECT_TRUE(store.AllPointsEqual());
    store.Add(2, 0.75);
    EXPECT_FALSE(store.AllPointsEqual());

    store.Clear();
    for (std::size_t i = 0; i <= SeriesStore::ExactLimit; ++i)
        store.Add(5, 1);
    EXPECT_TRUE(store.Summarised());
    EXPECT_TRUE(store.AllPointsEqual());
    const QList<QPointF> drawn = store.Drawn(4, 6, 100);
    ASSERT_FALSE(drawn.isEmpty());
    EXPECT_EQ(drawn.count(QPointF(5, 1)), drawn.size());
}

}  // namespace
