// The error chart as the user sees it: no negative cycle or error before the
// first run, a dot for a run that overflowed in its first cycle, and what a
// screen reader hears of it.

#include "TrainerWindowFixture.h"
#include "toolkit/LocaleNumbers.h"

#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>

namespace bptrainer {
namespace {

QChart* Shown(tk::Chart* chart) { return chart->findChild<QChartView*>()->chart(); }

QValueAxis* ShownAxis(tk::Chart* chart, Qt::Orientation orientation)
{
    return static_cast<QValueAxis*>(Shown(chart)->axes(orientation).front());
}

TEST_F(TrainerWindowTest, EmptyErrorChartShowsNoNegativeCycleOrError)
{
    InitFixed(LogicXor, Batch);
    tk::testing::ProcessEvents();
    const QValueAxis* cycles = ShownAxis(form->Chart1, Qt::Horizontal);
    const QValueAxis* errors = ShownAxis(form->Chart1, Qt::Vertical);
    EXPECT_EQ(cycles->min(), 0);
    EXPECT_NEAR(cycles->max(), 10, 1e-4);
    EXPECT_EQ(errors->min(), 0);
    EXPECT_NEAR(errors->max(), 2, 1e-4);
}

TEST_F(TrainerWindowTest, RunOverflowingInItsFirstCycleLeavesAVisibleDot)
{
    InitFixed(LogicXor, Batch);
    Train("1000000", "10");
    ASSERT_EQ(dialogs.errors.size(), 1);
    ASSERT_EQ(form->Series1->Count(), 1);
    const QPointF point = form->Series1->Points().front();

    EXPECT_TRUE(static_cast<QLineSeries*>(Shown(form->Chart1)->series().front())->pointsVisible());
    // Inside the plot, away from its borders.
    for (Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
        const QValueAxis* axis = ShownAxis(form->Chart1, orientation);
        const double value = orientation == Qt::Horizontal ? point.x() : point.y();
        EXPECT_GT(value - axis->min(), (axis->max() - axis->min()) / 5);
        EXPECT_GT(axis->max() - value, (axis->max() - axis->min()) / 5);
    }
}

TEST_F(TrainerWindowTest, ScreenReaderHearsTheErrorChartsPointsAndRanges)
{
    InitFixed(LogicXor, Batch);
    Train("0.5", "3");
    std::vector<double> errors;
    for (const QPointF& p : form->Series1->Points())
        errors.push_back(p.y());
    ASSERT_EQ(errors.size(), 3u);
    const auto [lowest, highest] = std::minmax_element(errors.begin(), errors.end());
    EXPECT_EQ(form->Chart1->accessibleDescription(),
              QString("seria 1: 3 puncte; axa orizontala de la 1 la 3; axa verticala de la %1 la %2")
                  .arg(tk::GeneralText(*lowest), tk::GeneralText(*highest)));
}

}  // namespace
}  // namespace bptrainer
