// Axis ticks on round steps and their labels: distinct, in the locale's decimal
// separator, without group separators or exponents; and the range an automatic
// axis shows for empty, flat and ordinary data.

#include "toolkit/AxisTicks.h"
#include "testing/RowName.h"

#include <QSet>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using tk::detail::AutomaticRange;
using tk::detail::LayOutTicks;
using tk::detail::TickRequest;

QLocale Numbers(QLocale locale)
{
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

struct TickCase {
    const char* name;
    double low;
    double high;
    bool automatic;
    double pixels;
    bool horizontal;
    double increment;
    QLocale::Language language;
    QStringList labels;
};

class AxisLabels : public ::testing::TestWithParam<TickCase> {};

TEST_P(AxisLabels, LieOnRoundStepsAndReadWell)
{
    const TickCase& c = GetParam();
    TickRequest request;
    request.low = c.low;
    request.high = c.high;
    request.roundOut = c.automatic;
    request.pixels = c.pixels;
    request.labelSpacing = c.horizontal ? 50 : 18;
    request.labelIncrement = c.increment;
    request.locale =
        Numbers(QLocale(c.language, c.language == QLocale::Romanian ? QLocale::Romania : QLocale::AnyTerritory));
    if (c.horizontal) {  // about 6 pixels a character
        request.labelWidth = [](const QString& label) { return 6.0 * label.size(); };
    } else {  // as Qt Charts measures them, on a chart 40 pixels taller than its plot
        request.labelHeight = 15;
        request.labelRoom = c.pixels + 40;
    }
    const tk::detail::TickLayout layout = LayOutTicks(request);

    EXPECT_EQ(layout.labels, c.labels);
    EXPECT_EQ(QSet<QString>(layout.labels.begin(), layout.labels.end()).size(), layout.labels.size());
    // What Qt Charts writes with this layout.
    EXPECT_EQ(tk::detail::QtTickLabels(layout.low, layout.high, layout.step, layout.anchor, layout.labelFormat,
                                       request.locale),
              layout.labels);
    // The shown range holds the values; an automatic one is as wide as its ticks.
    EXPECT_LE(layout.low, c.low);
    EXPECT_GE(layout.high, c.high);
    if (c.automatic) {
        EXPECT_NEAR(layout.high - layout.low, layout.step * (layout.labels.size() - 1), layout.step * 1e-5);
        // Labels at least as far apart as they are wide, and 50 pixels.
        if (c.horizontal) {
            for (const QString& label : layout.labels)
                EXPECT_GE(layout.step / (layout.high - layout.low) * c.pixels,
                          std::max(50.0, 6.0 * label.size()) * (1 - 1e-6));
        }
    }
}

const QStringList Cycles1e6 = {"0", "200000", "400000", "600000", "800000", "1000000"};

INSTANTIATE_TEST_SUITE_P(
    Ranges, AxisLabels,
    ::testing::Values(
        // The neuron windows' fixed axes, written as they always were.
        TickCase{"NeuronInputAxis",
                 -10.05,
                 10.05,
                 false,
                 380,
                 true,
                 2,
                 QLocale::C,
                 {"-10", "-8", "-6", "-4", "-2", "0", "2", "4", "6", "8", "10"}},
        TickCase{"NeuronTanhAxis", -1.05, 1.05, false, 130, false, 0, QLocale::C, {"-1", "-0.5", "0", "0.5", "1"}},
        TickCase{
            "NeuronSigmoidAxis", -0.05, 1.05, false, 130, false, 0, QLocale::C, {"0", "0.2", "0.4", "0.6", "0.8", "1"}},
        TickCase{"NeuronSigmoidAxisComma",
                 -0.05,
                 1.05,
                 false,
                 130,
                 false,
                 0,
                 QLocale::Romanian,
                 {"0", "0,2", "0,4", "0,6", "0,8", "1"}},
        // Cycle numbers: plain digits at every size, never "1e+06".
        TickCase{
            "TenCycles", 1, 10, true, 450, true, 0, QLocale::C, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
        TickCase{"MillionCycles", 1, 1e6, true, 450, true, 0, QLocale::C, Cycles1e6},
        TickCase{"MillionCyclesComma", 1, 1e6, true, 450, true, 0, QLocale::Romanian, Cycles1e6},
        TickCase{"LargestCycleCount",
                 1,
                 2147483647,
                 true,
                 450,
                 true,
                 0,
                 QLocale::C,
                 {"0", "500000000", "1000000000", "1500000000", "2000000000", "2500000000"}},
        TickCase{"LargestCycleCountNarrowPlot",
                 1,
                 2147483647,
                 true,
                 150,
                 true,
                 0,
                 QLocale::C,
                 {"0", "2000000000", "4000000000"}},
        // Errors: the top and bottom of the curve get a label; Qt Charts would cut
        // seven labels short on 120 pixels.
        TickCase{"ErrorCurve", 9.3e-6, 1.077, true, 120, false, 0, QLocale::C, {"0", "0.5", "1", "1.5"}},
        TickCase{"ErrorCurveTaller",
                 9.3e-6,
                 1.077,
                 true,
                 200,
                 false,
                 0,
                 QLocale::C,
                 {"0", "0.2", "0.4", "0.6", "0.8", "1", "1.2"}},
        TickCase{"NarrowErrorRange",
                 2.7597401,
                 2.7597449,
                 true,
                 120,
                 false,
                 0,
                 QLocale::C,
                 {"2.75974", "2.759741", "2.759742", "2.759743", "2.759744", "2.759745"}},
        TickCase{"NarrowErrorRangeComma",
                 2.7597401,
                 2.7597449,
                 true,
                 120,
                 false,
                 0,
                 QLocale::Romanian,
                 {"2,75974", "2,759741", "2,759742", "2,759743", "2,759744", "2,759745"}},
        // Values below 0.0001 keep fixed decimals rather than exponents.
        TickCase{"TinyErrors",
                 1.2e-5,
                 4.9e-5,
                 true,
                 120,
                 false,
                 0,
                 QLocale::C,
                 {"0.00001", "0.00002", "0.00003", "0.00004", "0.00005"}},
        // Tenths from below zero: Qt's running sum misses 0 by a rounding error,
        // which the short form would write as 5.55e-17; fixed decimals say 0.0.
        TickCase{"DecimalStepsAcrossZero",
                 -1.05,
                 1.05,
                 false,
                 250,
                 false,
                 0,
                 QLocale::C,
                 {"-1.0", "-0.8", "-0.6", "-0.4", "-0.2", "0.0", "0.2", "0.4", "0.6", "0.8", "1.0"}}),
    tk::testing::RowName);

struct RangeCase {
    const char* name;
    bool anyValue;
    double lowest;
    double highest;
    bool neverNegative;
    double low;
    double high;
};

class AutomaticRanges : public ::testing::TestWithParam<RangeCase> {};

TEST_P(AutomaticRanges, ShowEmptyFlatAndOrdinaryData)
{
    const RangeCase& c = GetParam();
    const tk::detail::ShownRange shown = AutomaticRange(c.anyValue, c.lowest, c.highest, 0, 10, c.neverNegative);
    EXPECT_DOUBLE_EQ(shown.low, c.low);
    EXPECT_DOUBLE_EQ(shown.high, c.high);
    if (c.anyValue) {  // the values lie inside, with room on both sides when they are flat
        EXPECT_LE(shown.low, c.lowest);
        EXPECT_GE(shown.high, c.highest);
    }
}

const double Two = 2;
const double TwoAndTwoUlps = std::nextafter(std::nextafter(Two, 3.0), 3.0);

INSTANTIATE_TEST_SUITE_P(Data, AutomaticRanges,
                         ::testing::Values(RangeCase{"Empty", false, 0, 0, true, 0, 10},
                                           RangeCase{"Ordinary", true, 0.25, 1.07, true, 0.25, 1.07},
                                           RangeCase{"FlatError", true, 1.0055, 1.0055, true, 1.0055 * 0.9,
                                                     1.0055 * 1.1},
                                           RangeCase{"SinglePointAtCycleOne", true, 1, 1, true, 0.9, 1.1},
                                           RangeCase{"FewUlpsApart", true, Two, TwoAndTwoUlps, false, 1.8, 2.2},
                                           RangeCase{"FlatZeroNeverNegative", true, 0, 0, true, 0, 2},
                                           RangeCase{"FlatZeroAnySign", true, 0, 0, false, -1, 1},
                                           RangeCase{"FlatNegative", true, -4, -4, true, -4.4, -3.6}),
                         tk::testing::RowName);

}  // namespace
