// The error chart as the user sees it: no negative cycle or error before the
// first run, a dot for a run that overflowed in its first cycle, and what a
// screen reader hears of it, which is what is drawn.

#include "TrainerWindowFixture.h"
#include "toolkit/LocaleNumbers.h"

#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QValueAxis>
#include <gmock/gmock.h>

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

// What a screen reader hears of the chart is what is drawn: the points of the
// series and the ranges the axes show, before any run (0 to 10 cycles, 0 to 2
// error), after runs under either display option, and after an initialisation.
TEST_F(TrainerWindowTest, ScreenReaderHearsTheErrorChartAsDrawn)
{
    const auto description = [this] {
        tk::testing::ProcessEvents();
        const QStringList cycles = tk::testing::AxisLabels(form->Chart1, Qt::Horizontal);
        const QStringList errors = tk::testing::AxisLabels(form->Chart1, Qt::Vertical);
        const int count = form->Series1->Count();
        EXPECT_FALSE(cycles.isEmpty() || errors.isEmpty());
        if (cycles.isEmpty() || errors.isEmpty())
            return std::string();
        const QString drawn = QString("seria 1: %1 %2; axa orizontala de la %3 la %4; axa verticala de la %5 la %6")
                                  .arg(count)
                                  .arg(count == 1 ? "punct" : "puncte")
                                  .arg(cycles.front(), cycles.back(), errors.front(), errors.back());
        EXPECT_EQ(form->Chart1->accessibleDescription().toStdString(), drawn.toStdString());
        return form->Chart1->accessibleDescription().toStdString();
    };

    EXPECT_EQ(description(), "seria 1: 0 puncte; axa orizontala de la 0 la 10; axa verticala de la 0 la 2");
    InitFixed(LogicXor, Batch);
    EXPECT_EQ(description(), "seria 1: 0 puncte; axa orizontala de la 0 la 10; axa verticala de la 0 la 2");

    Train("0.5", "300");
    EXPECT_THAT(description(), ::testing::StartsWith("seria 1: 300 puncte; axa orizontala de la 0 la 300;"));
    // "Pe numarul de cicluri total efectuat": the next run adds to the chart.
    tk::testing::ChooseOption(form->RadioGroupEroare, 1);
    Train("0.5", "200");
    EXPECT_THAT(description(), ::testing::StartsWith("seria 1: 500 puncte; axa orizontala de la 0 la 500;"));
    // "Pe numarul de cicluri de antrenare": the next run alone.
    tk::testing::ChooseOption(form->RadioGroupEroare, 0);
    Train("0.5", "7");
    EXPECT_THAT(description(), ::testing::StartsWith("seria 1: 7 puncte;"));
    const QStringList cycles = tk::testing::AxisLabels(form->Chart1, Qt::Horizontal);
    EXPECT_LE(cycles.front().toDouble(), 501);
    EXPECT_GE(cycles.back().toDouble(), 507);

    tk::testing::Click(form->Button1);
    EXPECT_EQ(description(), "seria 1: 0 puncte; axa orizontala de la 0 la 10; axa verticala de la 0 la 2");
}

}  // namespace
}  // namespace bptrainer
