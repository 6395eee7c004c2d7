// Line charts: point order, axis bounds and their errors, automatic axes, and
// the redraw that comes with the next turn of the event loop.

#include "Chart.h"
#include "Form.h"
#include "TestSupport.h"

#include <cmath>

#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

using tk::testing::ProcessEvents;

class ChartFixture : public ::testing::Test {
protected:
    tk::Form form;
    tk::Chart chart{&form, 0, 0, 497, 161};

    QLineSeries* Drawn(int index) const
    {
        return static_cast<QLineSeries*>(chart.findChild<QChartView*>()->chart()->series().at(index));
    }
};

TEST_F(ChartFixture, PointsKeepAscendingXAndEqualXInTheOrderAdded)
{
    tk::LineSeries* series = chart.AddLineSeries(Qt::red);
    series->AddXY(1, 10);
    series->AddXY(0, 20);
    series->AddXY(1, 11);
    series->AddXY(0.5, 30);
    series->AddXY(1, 12);
    series->AddXY(-1, 40);

    const std::vector<QPointF> expected = {{-1, 40}, {0, 20}, {0.5, 30}, {1, 10}, {1, 11}, {1, 12}};
    EXPECT_EQ(series->Points(), expected);
    EXPECT_EQ(series->Count(), 6);

    ProcessEvents();  // drawn in the same order
    EXPECT_EQ(Drawn(0)->points(), QList<QPointF>(expected.begin(), expected.end()));

    series->Clear();
    EXPECT_EQ(series->Count(), 0);
    ProcessEvents();
    EXPECT_EQ(Drawn(0)->count(), 0);
}

TEST_F(ChartFixture, WhatWasAddedIsDrawnOnceWhenTheEventLoopRuns)
{
    tk::LineSeries* curve = chart.AddLineSeries(Qt::red, 1, 2);
    tk::LineSeries* marker = chart.AddLineSeries(Qt::green, 3);
    ProcessEvents();
    QSignalSpy replaced(Drawn(0), &QXYSeries::pointsReplaced);
    for (int i = -10; i <= 10; ++i) {
        curve->AddXY(i, i);
        marker->AddXY(0, i);
    }
    EXPECT_EQ(Drawn(0)->count(), 0);
    EXPECT_EQ(Drawn(1)->count(), 0);

    ProcessEvents();

    EXPECT_EQ(replaced.count(), 1);
    EXPECT_EQ(Drawn(0)->count(), 21);
    EXPECT_EQ(Drawn(1)->count(), 21);
    EXPECT_EQ(Drawn(1)->at(0), QPointF(0, -10));  // the vertical marker, bottom to top
    EXPECT_EQ(Drawn(1)->at(20), QPointF(0, 10));
}

struct BoundCase {
    const char* name;
    bool setMaximum;
    double value;
    const char* error;  // nullptr: accepted
};

class AxisBounds : public ChartFixture, public ::testing::WithParamInterface<BoundCase> {};

TEST_P(AxisBounds, ABoundBeyondTheOtherRaisesAndChangesNothing)
{
    const BoundCase c = GetParam();
    tk::ChartAxis& axis = chart.LeftAxis();
    axis.SetMaximum(1);
    axis.SetMinimum(-1);
    try {
        if (c.setMaximum)
            axis.SetMaximum(c.value);
        else
            axis.SetMinimum(c.value);
        EXPECT_EQ(c.error, nullptr) << c.name;
    } catch (const tk::AxisError& e) {
        ASSERT_NE(c.error, nullptr) << c.name;
        EXPECT_STREQ(e.what(), c.error);
        EXPECT_EQ(axis.Minimum(), -1);
        EXPECT_EQ(axis.Maximum(), 1);
        return;
    }
    EXPECT_EQ(c.setMaximum ? axis.Maximum() : axis.Minimum(), c.value) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    LeftAxis, AxisBounds,
    ::testing::Values(BoundCase{"MaximumBelowTheMinimum", true, -1.5, "Axis Maximum Value must be >= Minimum"},
                      BoundCase{"MaximumEqualToTheMinimum", true, -1, nullptr},
                      BoundCase{"LargerMaximum", true, 25.05, nullptr},
                      BoundCase{"MinimumAboveTheMaximum", false, 1.05, "Axis Minimum Value must be <= Maximum"},
                      BoundCase{"MinimumEqualToTheMaximum", false, 1, nullptr},
                      BoundCase{"SmallerMinimum", false, -10.05, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChartFixture, FixedAxesKeepTheirBoundsWhateverIsDrawn)
{
    chart.BottomAxis().SetMinMax(-10.05, 10.05);
    chart.LeftAxis().SetMaximum(1.05);
    chart.LeftAxis().SetMinimum(-0.05);
    tk::LineSeries* series = chart.AddLineSeries(Qt::red);
    series->AddXY(-30, 50);
    series->AddXY(30, -50);
    chart.Redraw();
    EXPECT_EQ(chart.BottomAxis().Minimum(), -10.05);
    EXPECT_EQ(chart.BottomAxis().Maximum(), 10.05);
    EXPECT_EQ(chart.LeftAxis().Minimum(), -0.05);
    EXPECT_EQ(chart.LeftAxis().Maximum(), 1.05);
}

// The trainer's error chart: automatic axes that follow what was drawn.
TEST_F(ChartFixture, AutomaticAxesFollowTheDataDrawn)
{
    chart.LeftAxis().SetAutomatic(true);
    chart.BottomAxis().SetAutomatic(true);
    tk::LineSeries* errors = chart.AddLineSeries(Qt::red);
    for (int cycle = 1; cycle <= 20; ++cycle)
        errors->AddXY(cycle, 3 + 1.0 / cycle);

    chart.LeftAxis().SetMaximum(10);  // replaced by the data at the next redraw
    ProcessEvents();
    EXPECT_EQ(chart.BottomAxis().Minimum(), 1);
    EXPECT_EQ(chart.BottomAxis().Maximum(), 20);
    EXPECT_DOUBLE_EQ(chart.LeftAxis().Minimum(), 3.05);
    EXPECT_DOUBLE_EQ(chart.LeftAxis().Maximum(), 4);

    // Every drawn point above 2.05: the bounds set next trip the check until an
    // empty chart has been drawn.
    errors->Clear();
    EXPECT_THROW(chart.LeftAxis().SetMaximum(2.05), tk::AxisError);
    ProcessEvents();
    EXPECT_NO_THROW(chart.LeftAxis().SetMaximum(2.05));
    EXPECT_NO_THROW(chart.LeftAxis().SetMinimum(-0.05));
    EXPECT_EQ(chart.LeftAxis().Maximum(), 2.05);
    EXPECT_EQ(chart.LeftAxis().Minimum(), -0.05);
}

// A saturated training run draws errors that differ only in their last bits;
// such a curve once made Qt Charts lay out axis labels without end.
TEST_F(ChartFixture, AutomaticAxisDrawsValuesAFewUlpsApart)
{
    chart.LeftAxis().SetAutomatic(true);
    chart.BottomAxis().SetAutomatic(true);
    tk::LineSeries* errors = chart.AddLineSeries(Qt::red);
    const double two = 2;
    errors->AddXY(1, two);
    errors->AddXY(2, std::nextafter(two, 3.0));
    errors->AddXY(3, std::nextafter(std::nextafter(two, 3.0), 3.0));
    form.show();
    chart.Redraw();
    ProcessEvents();
    EXPECT_EQ(chart.LeftAxis().Minimum(), two);
    EXPECT_EQ(chart.LeftAxis().Maximum(), std::nextafter(std::nextafter(two, 3.0), 3.0));
    EXPECT_FALSE(chart.grab().isNull());
}

TEST_F(ChartFixture, LargeSeriesIsHandedOverReducedButKeepsItsExtremes)
{
    chart.BottomAxis().SetAutomatic(true);
    chart.LeftAxis().SetAutomatic(true);
    form.Show();
    tk::LineSeries* few = chart.AddLineSeries(Qt::blue, 1, 2);
    tk::LineSeries* many = chart.AddLineSeries(Qt::red);
    for (int i = 0; i < 300; ++i)
        few->AddXY(i * 1000.0, 0);
    for (int i = 0; i < 300000; ++i)
        many->AddXY(i, i == 123456 ? 50.0 : (i % 7) * 0.1);
    ProcessEvents();

    const int plotWidth = static_cast<int>(chart.findChild<QChartView*>()->chart()->plotArea().width());
    ASSERT_GT(plotWidth, 100);
    EXPECT_EQ(Drawn(0)->count(), 300);  // few points: all of them, for exact marks
    EXPECT_LE(Drawn(1)->count(), 4 * plotWidth + 4);
    EXPECT_GE(Drawn(1)->count(), plotWidth);
    const QList<QPointF> drawn = Drawn(1)->points();
    EXPECT_TRUE(drawn.contains(QPointF(123456, 50)));
    EXPECT_EQ(drawn.front(), QPointF(0, 0));
    EXPECT_EQ(drawn.back(), QPointF(299999, (299999 % 7) * 0.1));
    EXPECT_TRUE(
        std::is_sorted(drawn.begin(), drawn.end(), [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); }));
}

TEST_F(ChartFixture, SeriesKeepsItsColour)
{
    tk::LineSeries* series = chart.AddLineSeries(Qt::green, 3);
    EXPECT_EQ(series->Color(), QColor(Qt::green));
    EXPECT_EQ(Drawn(0)->pen().color(), QColor(Qt::green));
    EXPECT_EQ(Drawn(0)->pen().width(), 3);
}

}  // namespace
