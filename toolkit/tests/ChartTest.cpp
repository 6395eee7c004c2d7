// Line charts: point order, axis bounds and their errors, automatic axes, and
// the redraw that comes with the next turn of the event loop.

#include "toolkit/Chart.h"
#include "testing/RowName.h"
#include "testing/TestSupport.h"
#include "testing/WindowDriving.h"
#include "toolkit/Form.h"

#include <cmath>

#include <QChart>
#include <QChartView>
#include <QGraphicsTextItem>
#include <QImage>
#include <QLineSeries>
#include <QLocale>
#include <QSignalSpy>
#include <QValueAxis>
#include <gtest/gtest.h>

namespace {

using tk::testing::ProcessEvents;

class ChartFixture : public ::testing::Test {
protected:
    tk::Form form;
    tk::Chart chart{&form, 0, 0, 497, 161};

    QChart* Shown() const { return chart.findChild<QChartView*>()->chart(); }
    QLineSeries* Drawn(int index) const { return static_cast<QLineSeries*>(Shown()->series().at(index)); }
    QValueAxis* ShownAxis(Qt::Orientation orientation) const
    {
        return static_cast<QValueAxis*>(Shown()->axes(orientation).front());
    }

    // Shows the form: Qt Charts draws a chart, and gets its points, from then on.
    void ShowForm()
    {
        form.Show();
        ProcessEvents();
    }

    // The axis labels Qt Charts shows, left to right or bottom to top.
    QStringList Labels(Qt::Orientation orientation) const { return tk::testing::AxisLabels(&chart, orientation); }

    // Shows the form with the chart as the trainer's error chart: automatic axes,
    // no negative cycles or errors, 0..10 and 0..2 while empty.
    tk::LineSeries* ErrorChart()
    {
        chart.BottomAxis().SetAutomatic(true);
        chart.LeftAxis().SetAutomatic(true);
        chart.BottomAxis().SetAutomaticView({0, 10, true});
        chart.LeftAxis().SetAutomaticView({0, 2, true});
        tk::LineSeries* series = chart.AddLineSeries(Qt::red);
        form.SetClientSize(520, 180);
        form.Show();
        ProcessEvents();
        return series;
    }
};

class LocaleChartFixture : public ChartFixture {
protected:
    void TearDown() override { QLocale::setDefault(QLocale::system()); }
};

TEST_F(ChartFixture, PointsKeepAscendingXAndEqualXInTheOrderAdded)
{
    ShowForm();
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
    ShowForm();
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
    tk::testing::RowName);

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
    // At most four points for each bin; bins are more than half a column wide.
    EXPECT_LE(Drawn(1)->count(), 4 * (2 * plotWidth + 3));
    EXPECT_GE(Drawn(1)->count(), plotWidth);
    const QList<QPointF> drawn = Drawn(1)->points();
    EXPECT_TRUE(drawn.contains(QPointF(123456, 50)));
    EXPECT_EQ(drawn.front(), QPointF(0, 0));
    EXPECT_EQ(drawn.back(), QPointF(299999, (299999 % 7) * 0.1));
    EXPECT_TRUE(
        std::is_sorted(drawn.begin(), drawn.end(), [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); }));
}

// Cycle numbers in one plain form at every size, the error axis labelled at its
// ends, as Qt Charts really writes them: English has a group separator and
// writes 1e+06, and neither may show.
TEST_F(ChartFixture, ErrorChartLabelsAreRoundDistinctAndPlain)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    tk::Chart english(&form, 0, 0, 497, 161);
    QLocale::setDefault(QLocale::system());
    english.BottomAxis().SetAutomatic(true);
    english.LeftAxis().SetAutomatic(true);
    tk::LineSeries* errors = english.AddLineSeries(Qt::red);
    form.Show();
    for (int cycle = 1; cycle <= 1000000; ++cycle)
        errors->AddXY(cycle, 1.077 * std::exp(-cycle / 1000.0) + 9.3e-6);
    ProcessEvents();

    QChart* shown = english.findChild<QChartView*>()->chart();
    const QRectF plot = shown->plotArea();
    QStringList xs, ys;
    for (QGraphicsItem* item : shown->scene()->items())
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(item);
            text != nullptr && text->isVisible() && !text->toPlainText().isEmpty())
            (text->sceneBoundingRect().top() >= plot.bottom() ? xs : ys) << text->toPlainText();
    xs.sort();
    ys.sort();
    EXPECT_EQ(xs, QStringList({"0", "1000000", "200000", "400000", "600000", "800000"}));
    EXPECT_EQ(ys, QStringList({"0", "0.5", "1", "1.5"}));
}

TEST_F(LocaleChartFixture, NarrowErrorRangeHasDistinctLabelsInTheLocaleSeparator)
{
    QLocale::setDefault(QLocale(QLocale::Romanian, QLocale::Romania));
    tk::Form localForm;
    tk::Chart romanian(&localForm, 0, 0, 497, 161);
    romanian.BottomAxis().SetAutomatic(true);
    romanian.LeftAxis().SetAutomatic(true);
    tk::LineSeries* errors = romanian.AddLineSeries(Qt::red);
    localForm.Show();
    for (int cycle = 100001; cycle <= 100100; ++cycle)
        errors->AddXY(cycle, 2.7597449 - (cycle - 100001) * 4.8e-8);
    ProcessEvents();

    QChart* shown = romanian.findChild<QChartView*>()->chart();
    const QRectF plot = shown->plotArea();
    QStringList ys;
    for (QGraphicsItem* item : shown->scene()->items())
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(item); text != nullptr && text->isVisible() &&
                                                                 !text->toPlainText().isEmpty() &&
                                                                 text->sceneBoundingRect().right() <= plot.left())
            ys << text->toPlainText();
    ys.sort();
    EXPECT_EQ(ys, QStringList({"2,75974", "2,759741", "2,759742", "2,759743", "2,759744", "2,759745"}));
}

// Nothing drawn: the caller's range, with no negative cycle or error; the axes'
// own bounds still follow the (absent) data.
TEST_F(ChartFixture, EmptyErrorChartShowsTheCallersRange)
{
    ErrorChart();
    EXPECT_EQ(ShownAxis(Qt::Horizontal)->min(), 0);
    EXPECT_NEAR(ShownAxis(Qt::Horizontal)->max(), 10, 1e-4);
    EXPECT_EQ(ShownAxis(Qt::Vertical)->min(), 0);
    EXPECT_NEAR(ShownAxis(Qt::Vertical)->max(), 2, 1e-4);
    EXPECT_EQ(chart.BottomAxis().Minimum(), 0);
    EXPECT_EQ(chart.BottomAxis().Maximum(), 0);
    EXPECT_EQ(chart.LeftAxis().Minimum(), 0);
    EXPECT_EQ(chart.LeftAxis().Maximum(), 0);
    EXPECT_EQ(Labels(Qt::Horizontal).front(), "0");
    EXPECT_EQ(Labels(Qt::Horizontal).back(), "10");
    EXPECT_EQ(Labels(Qt::Vertical).front(), "0");
    EXPECT_EQ(Labels(Qt::Vertical).back(), "2");
}

// A flat curve (learning rate 0) lies inside the plot, away from its borders,
// with a label within one step of it.
TEST_F(ChartFixture, FlatCurveSitsInsideThePlotNearALabel)
{
    tk::LineSeries* errors = ErrorChart();
    const double error = 1.00548857454935;
    for (int cycle = 1; cycle <= 100; ++cycle)
        errors->AddXY(cycle, error);
    ProcessEvents();

    EXPECT_EQ(chart.LeftAxis().Minimum(), error);
    EXPECT_EQ(chart.LeftAxis().Maximum(), error);
    const QValueAxis* axis = ShownAxis(Qt::Vertical);
    const double height = axis->max() - axis->min();
    EXPECT_GT(error - axis->min(), height / 5);
    EXPECT_GT(axis->max() - error, height / 5);
    bool near = false;
    for (const QString& label : Labels(Qt::Vertical))
        near = near || std::fabs(label.toDouble() - error) <= axis->tickInterval();
    EXPECT_TRUE(near) << Labels(Qt::Vertical).join(" ").toStdString();
}

// One point (an overflow in the first cycle leaves just one) is drawn as a dot;
// a line takes over once there are two places.
TEST_F(ChartFixture, SinglePointIsDrawnAsADot)
{
    tk::LineSeries* errors = ErrorChart();
    errors->AddXY(1, 1.0770576);
    ProcessEvents();
    EXPECT_TRUE(Drawn(0)->pointsVisible());
    const QImage picture = chart.grab().toImage();
    int red = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            red += c.red() > 200 && c.green() < 80 && c.blue() < 80;
        }
    EXPECT_GE(red, 9);

    errors->AddXY(2, 1.07);
    ProcessEvents();
    EXPECT_FALSE(Drawn(0)->pointsVisible());
}

// The caller words what a screen reader hears; the chart supplies the facts:
// the point counts and the ranges the axes show, which an automatic axis takes
// from its empty view, then widens around the data to whole label steps.
TEST_F(ChartFixture, DescriptionIsWordedByTheCaller)
{
    tk::LineSeries* errors = ErrorChart();
    ProcessEvents();
    EXPECT_TRUE(chart.accessibleDescription().isEmpty());

    std::vector<tk::ChartContents> seen;
    chart.SetTitle("Errors");
    chart.SetDescriber([&seen](const tk::ChartContents& contents) {
        seen.push_back(contents);
        return QString("%1 points").arg(contents.pointCounts.at(0));
    });
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back().bottomMinimum, 0);
    EXPECT_EQ(seen.back().bottomMaximum, 10);
    EXPECT_EQ(seen.back().leftMinimum, 0);
    EXPECT_EQ(seen.back().leftMaximum, 2);

    errors->AddXY(1, 0.5);
    errors->AddXY(3, 0.25);
    errors->AddXY(7, 0.3);
    ProcessEvents();
    EXPECT_EQ(chart.accessibleDescription(), "3 points");
    const tk::ChartContents& last = seen.back();
    EXPECT_EQ(last.title, "Errors");
    EXPECT_EQ(last.pointCounts, std::vector<int>{3});
    // From the first label to the last, around the data (1 to 7, 0.25 to 0.5).
    const QStringList bottom = Labels(Qt::Horizontal);
    const QStringList left = Labels(Qt::Vertical);
    ASSERT_FALSE(bottom.isEmpty() || left.isEmpty());
    EXPECT_EQ(last.bottomMinimum, bottom.front().toDouble());
    EXPECT_EQ(last.bottomMaximum, bottom.back().toDouble());
    EXPECT_EQ(last.leftMinimum, left.front().toDouble());
    EXPECT_EQ(last.leftMaximum, left.back().toDouble());
    EXPECT_LE(last.bottomMinimum, 1);
    EXPECT_GE(last.bottomMaximum, 7);
    EXPECT_LE(last.leftMinimum, 0.25);
    EXPECT_GE(last.leftMaximum, 0.5);

    // A fixed axis shows exactly its bounds.
    chart.LeftAxis().SetAutomatic(false);
    chart.LeftAxis().SetMinMax(-0.05, 2.05);
    ProcessEvents();
    EXPECT_EQ(seen.back().leftMinimum, -0.05);
    EXPECT_EQ(seen.back().leftMaximum, 2.05);
}

TEST_F(ChartFixture, SeriesKeepsItsColour)
{
    tk::LineSeries* series = chart.AddLineSeries(Qt::green, 3);
    EXPECT_EQ(series->Color(), QColor(Qt::green));
    ShowForm();
    EXPECT_EQ(Drawn(0)->pen().color(), QColor(Qt::green));
    EXPECT_EQ(Drawn(0)->pen().width(), 3);
}

// A chart in a window not yet shown holds what it is told and makes Qt Charts'
// objects only when first shown; it then draws exactly what a chart told the
// same things while on the screen draws.
TEST(ChartBuilding, HiddenChartBuildsWhenShownAndDrawsAsIfBuiltFirst)
{
    const auto setUp = [](tk::Chart& chart) {
        chart.SetTitle("Title");
        chart.SetPanelColor(QColor(212, 209, 200));
        chart.BottomAxis().SetMinMax(-10.05, 10.05);
        chart.BottomAxis().SetLabelIncrement(2);
        chart.BottomAxis().SetTitle("Bottom");
        chart.LeftAxis().SetMinMax(-1, 1);
        chart.LeftAxis().SetMinorTicksVisible(true);
        tk::LineSeries* curve = chart.AddLineSeries(Qt::red, 1, 2);
        tk::LineSeries* marker = chart.AddLineSeries(QColor(0, 128, 0), 3);
        for (int i = -10; i <= 10; ++i) {
            curve->AddXY(i, std::tanh(i / 3.0));
            marker->AddXY(1.5, i / 10.0);
        }
    };
    tk::Form onScreen;
    tk::Chart built(&onScreen, 0, 0, 433, 177);
    onScreen.SetClientSize(440, 180);
    onScreen.Show();
    ProcessEvents();
    setUp(built);
    ProcessEvents();

    tk::Form hidden;
    tk::Chart later(&hidden, 0, 0, 433, 177);
    hidden.SetClientSize(440, 180);
    setUp(later);
    ProcessEvents();
    EXPECT_EQ(later.findChild<QChartView*>(), nullptr);
    EXPECT_EQ(later.accessibleName(), "Title");

    hidden.Show();
    ProcessEvents();
    ASSERT_NE(later.findChild<QChartView*>(), nullptr);
    EXPECT_TRUE(later.findChild<QChartView*>()->isVisible());
    EXPECT_EQ(later.grab().toImage(), built.grab().toImage());
    EXPECT_EQ(later.accessibleDescription(), built.accessibleDescription());
}

}  // namespace
