/*
 * Checks the neuron arithmetic and the data the windows draw from it. Slider positions become
 * label texts and values in tenths or units, and a value must equal its text parsed back. Net
 * inputs of one or two weighted inputs plus a threshold must keep extended precision until stored.
 * The three transfer functions are checked by value, by printed text and by the errors thrown for
 * bad kinds or overflow. Curves, net-input markers and vertical axis ranges are checked for
 * sampling at the integers from minus the limit to the limit, and the parameterised suites name
 * each row through RowName or RowNameBy.
 */
#include "core/NeuronMath.h"
#include "testing/RowName.h"

#include "toolkit/numbers/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace neuronlab;

using tk::testing::RowName;

// One row of the slider table: the name given to the generated test, the integer slider position,
// the scale it is read in and the exact label text expected.
struct SliderCase {
    const char* name;
    int position;
    SliderScale scale;
    const char* text;
};

class SliderTextTest : public ::testing::TestWithParam<SliderCase> {};

TEST_P(SliderTextTest, WritesTheValueOfThePosition)
{
    // Tenths divide the position by ten and drop a trailing zero, so 10 gives "1", 25 gives "2.5"
    // and -3 gives "-0.3"; Units print the position as it is.
    EXPECT_EQ(SliderText(GetParam().position, GetParam().scale), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Positions, SliderTextTest,
                         ::testing::Values(SliderCase{"ZeroTenths", 0, SliderScale::Tenths, "0"},
                                           SliderCase{"OneTenth", 1, SliderScale::Tenths, "0.1"},
                                           SliderCase{"FiveTenths", 5, SliderScale::Tenths, "0.5"},
                                           SliderCase{"TenTenths", 10, SliderScale::Tenths, "1"},
                                           SliderCase{"TwentyFiveTenths", 25, SliderScale::Tenths, "2.5"},
                                           SliderCase{"FiftyTenths", 50, SliderScale::Tenths, "5"},
                                           SliderCase{"MinusThreeTenths", -3, SliderScale::Tenths, "-0.3"},
                                           SliderCase{"MinusTenTenths", -10, SliderScale::Tenths, "-1"},
                                           SliderCase{"MinusFiveUnits", -5, SliderScale::Units, "-5"},
                                           SliderCase{"ZeroUnits", 0, SliderScale::Units, "0"},
                                           SliderCase{"FiveUnits", 5, SliderScale::Units, "5"}),
                         RowName);

// A third argument replaces the decimal point, so -3 in tenths with ',' reads "-0,3" instead of
// "-0.3".
TEST(SliderText, UsesTheGivenSeparator) { EXPECT_EQ(SliderText(-3, SliderScale::Tenths, ','), "-0,3"); }

// The value that reaches the arithmetic is the one parsed back from the label.
TEST(SliderValue, EqualsTheValueParsedBackFromItsText)
{
    // Covers every position the input and weight sliders can take, -10 to 50 in tenths, so no
    // label can show a value other than the one the arithmetic uses.
    for (int position = -10; position <= 50; ++position) {
        const double value = SliderValue(position, SliderScale::Tenths);
        EXPECT_EQ(value, tk::ParseNumberText(SliderText(position, SliderScale::Tenths)));
    }
    // 0.3 here is the double nearest to three tenths; 3 * 0.1 would be one step above it.
    EXPECT_EQ(SliderValue(3, SliderScale::Tenths), 0.3);
    EXPECT_EQ(SliderValue(-5, SliderScale::Units), -5.0);
}

// 2.5 x -0.4 is -1 - 2^-54 with a 64-bit significand; rounded to double it would
// be -1, and the net input 0.
TEST(NetInput, KeepsExtendedPrecisionUntilStored)
{
    // Both operands come from parsing, as in the windows, so they are the doubles nearest to 2.5
    // and -0.4.
    const double p = tk::ParseNumberText("2.5");
    const double w = tk::ParseNumberText("-0.4");
    const double n = NetInput(p, w, 1);
    EXPECT_EQ(n, -0x1p-54);
    // Printed with two decimals, the tiny negative net input reads "0.00" with no minus sign,
    // while the general form keeps its digits.
    EXPECT_EQ(tk::FixedNumberText(n, 4, 2), "0.00");
    EXPECT_EQ(tk::FixedNumberText(Transfer(Identity, n), 8, 4), "0.0000");
    EXPECT_EQ(tk::GeneralNumberText(Transfer(Identity, n)), "-5.55111512312578E-17");

    // The five-argument form with a zero second input adds an exact zero, so the extended result
    // is unchanged.
    EXPECT_EQ(NetInput(p, w, 0, 0.7, 1), -0x1p-54);
    // The sum of the products stays extended too: rounding it first gives
    // 0x1.9eb851eb851ecp-1.
    EXPECT_EQ(NetInput(0.1, -1, 0.1, -0.9, 1), 0x1.9eb851eb851ebp-1);
}

// The bounds the windows' curve limits rest on: one input 5 * 1 + 5 = 10, two inputs 5 + 5 + 5 =
// 15, and the network's output neuron 10 * 1 + 10 * 1 + 5 = 25 when both hidden outputs are 10.
TEST(NetInput, LargestNetInputsOfTheWindows)
{
    EXPECT_EQ(tk::FixedNumberText(NetInput(5, 1, 5), 4, 2), "10.00");
    EXPECT_EQ(tk::FixedNumberText(NetInput(5, 1, 5, 1, 5), 4, 2), "15.00");
    EXPECT_EQ(tk::FixedNumberText(NetInput(10, 1, 10, 1, 5), 6, 4), "25.0000");
    // With every weight at -1 and the threshold at -5, the two-input net input reaches the lower
    // bound -15 exactly.
    EXPECT_EQ(NetInput(5, -1, 5, -1, -5), -15.0);
}

TEST(Transfer, ValuesAndTheirTexts)
{
    EXPECT_EQ(Transfer(Identity, -0x1p-54), -0x1p-54);
    EXPECT_EQ(Transfer(Identity, 0), 0.0);
    // At zero the identity and the hyperbolic tangent give 0, and the logistic sigmoid gives
    // exactly one half.
    EXPECT_EQ(Transfer(HyperbolicTangent, 0), 0.0);
    EXPECT_EQ(Transfer(LogisticSigmoid, 0), 0.5);
    EXPECT_EQ(tk::FixedNumberText(Transfer(LogisticSigmoid, 0), 8, 4), "0.5000");

    EXPECT_EQ(tk::GeneralNumberText(Transfer(HyperbolicTangent, 1)), "0.761594155955765");
    EXPECT_EQ(Transfer(HyperbolicTangent, 10), 0.9999999958776927);
    EXPECT_EQ(Transfer(LogisticSigmoid, 10), 0.9999546021312976);
    // Outputs within 5e-5 of 1 print as "1.0000" with four decimals, so the output label cannot
    // tell tanh(10) from sigmoid(10).
    EXPECT_EQ(tk::FixedNumberText(Transfer(HyperbolicTangent, 10), 8, 4), "1.0000");
    EXPECT_EQ(tk::FixedNumberText(Transfer(LogisticSigmoid, 10), 8, 4), "1.0000");
    EXPECT_EQ(Transfer(LogisticSigmoid, -10), 4.5397868702434395e-5);
    // The general text keeps 15 significant digits and writes the exponent with a capital E and no
    // padding.
    EXPECT_EQ(tk::GeneralNumberText(Transfer(LogisticSigmoid, -10)), "4.53978687024344E-5");
}

// With e = exp(2x) in extended precision, e - 1 for x = 1e-17 is 184 steps of
// 2^-63, so the quotient is 23 * 2^-61; a library tanh gives 1e-17, and the same
// formula in double gives 0.
TEST(Transfer, HyperbolicTangentIsTheExponentialQuotientInExtendedPrecision)
{
    EXPECT_EQ(Transfer(HyperbolicTangent, 1e-17), std::ldexp(23.0, -61));
}

TEST(Transfer, RejectsWhatIsNotAFunction)
{
    // Kinds -1 and 3, just outside the accepted 0 to 2, are rejected even at net input 0.
    EXPECT_THROW(Transfer(-1, 0), std::invalid_argument);
    EXPECT_THROW(Transfer(3, 0), std::invalid_argument);
    // Arguments of 1e5 and -1e5 push the exponentials past the double range, and an error is
    // thrown instead of a saturated value; NetInput reports 1e308 * 10 the same way.
    EXPECT_THROW(Transfer(HyperbolicTangent, 1e5), std::overflow_error);
    EXPECT_THROW(Transfer(LogisticSigmoid, -1e5), std::overflow_error);
    EXPECT_THROW(NetInput(1e308, 10, 0), std::overflow_error);
}

TEST(IsTransferKind, OnlyTheThreeListItems)
{
    // Exactly the indices 0, 1 and 2 are accepted; both neighbours are refused.
    EXPECT_FALSE(IsTransferKind(-1));
    EXPECT_TRUE(IsTransferKind(0));
    EXPECT_TRUE(IsTransferKind(1));
    EXPECT_TRUE(IsTransferKind(2));
    EXPECT_FALSE(IsTransferKind(3));
}

// A transfer kind together with the name used to build the generated test name.
struct KindCase {
    const char* name;
    int kind;
};

using KindAndLimit = std::tuple<KindCase, int>;

class TransferCurveTest : public ::testing::TestWithParam<KindAndLimit> {};

TEST_P(TransferCurveTest, SamplesTheIntegersFromMinusLimitToLimit)
{
    const auto [kind, limit] = GetParam();
    const auto points = TransferCurve(kind.kind, limit);
    // A limit L gives 2L + 1 points, one per integer with both ends included: 21 for 10, 31 for
    // 15, 51 for 25.
    ASSERT_EQ(points.size(), std::size_t(2 * limit + 1));
    for (std::size_t k = 0; k < points.size(); ++k) {
        const int i = -limit + int(k);
        EXPECT_EQ(points[k].x, i);
        // Each y must equal Transfer at that integer exactly, so the drawn curve and the output
        // label come from the same computation.
        EXPECT_EQ(points[k].y, Transfer(kind.kind, i));
    }
}

INSTANTIATE_TEST_SUITE_P(KindsAndLimits, TransferCurveTest,
                         ::testing::Combine(::testing::Values(KindCase{"Identity", Identity},
                                                              KindCase{"HyperbolicTangent", HyperbolicTangent},
                                                              KindCase{"LogisticSigmoid", LogisticSigmoid}),
                                            ::testing::Values(10, 15, 25)),
                         tk::testing::RowNameBy([](const KindAndLimit& row) {
                             return std::string(std::get<0>(row).name) + "_UpTo" + std::to_string(std::get<1>(row));
                         }));

TEST(TransferCurve, EndPoints)
{
    const auto identity = TransferCurve(Identity, 10);
    EXPECT_EQ(identity.front().x, -10);
    EXPECT_EQ(identity.front().y, -10);
    EXPECT_EQ(identity.back().x, 10);
    EXPECT_EQ(identity.back().y, 10);

    const auto tangent = TransferCurve(HyperbolicTangent, 25);
    ASSERT_EQ(tangent.size(), 51u);
    // tanh(±25) rounds to exactly ±1 in double, and index 25 of 51 points is x = 0.
    EXPECT_EQ(tangent.front().y, -1.0);
    EXPECT_EQ(tangent.back().y, 1.0);
    EXPECT_EQ(tangent[25].y, 0.0);

    const auto sigmoid = TransferCurve(LogisticSigmoid, 15);
    ASSERT_EQ(sigmoid.size(), 31u);
    // Index 15 of 31 points is x = 0, where the sigmoid is exactly 0.5.
    EXPECT_EQ(sigmoid[15].y, 0.5);
}

TEST(NetMarker, VerticalSegmentAtTheNetInput)
{
    // For limit 10 the marker has 21 points, every one at x = 3.7, and its y values must rise
    // strictly.
    const auto points = NetMarker(LogisticSigmoid, 10, 3.7);
    ASSERT_EQ(points.size(), 21u);
    for (std::size_t k = 0; k < points.size(); ++k) {
        EXPECT_EQ(points[k].x, 3.7);
        if (k > 0) {
            EXPECT_LT(points[k - 1].y, points[k].y);
        }
    }
    // Its ends match the lowest and highest curve samples, sigmoid(-10) and sigmoid(10), so the
    // marker spans the curve's full height.
    EXPECT_EQ(points.front().y, Transfer(LogisticSigmoid, -10));
    EXPECT_EQ(points.back().y, Transfer(LogisticSigmoid, 10));
    // Also within 1e-18 of the closed form 1 / (1 + e^10).
    EXPECT_NEAR(points.front().y, 1 / (1 + std::exp(10.0)), 1e-18);

    // For the identity the marker runs from -25 to 25 whatever the net input, here -2.5.
    const auto identity = NetMarker(Identity, 25, -2.5);
    ASSERT_EQ(identity.size(), 51u);
    EXPECT_EQ(identity.front().y, -25);
    EXPECT_EQ(identity.back().y, 25);
}

// Expected vertical axis bounds for one kind and limit.
struct RangeCase {
    const char* name;
    int kind;
    int limit;
    double minimum;
    double maximum;
};

class VerticalRangeTest : public ::testing::TestWithParam<RangeCase> {};

TEST_P(VerticalRangeTest, SpansTheCurveWidenedByFiveHundredths)
{
    const RangeCase& c = GetParam();
    // The range is the curve's own extent widened by 0.05 on each side: ±limit for the identity,
    // ±1 for tanh whatever the limit, and 0 to 1 for the sigmoid, giving -0.05 to 1.05.
    const AxisRange range = VerticalRange(c.kind, c.limit);
    EXPECT_EQ(range.minimum, c.minimum);
    EXPECT_EQ(range.maximum, c.maximum);
}

INSTANTIATE_TEST_SUITE_P(KindsAndLimits, VerticalRangeTest,
                         ::testing::Values(RangeCase{"IdentityUpTo10", Identity, 10, -10.05, 10.05},
                                           RangeCase{"IdentityUpTo15", Identity, 15, -15.05, 15.05},
                                           RangeCase{"IdentityUpTo25", Identity, 25, -25.05, 25.05},
                                           RangeCase{"HyperbolicTangentUpTo10", HyperbolicTangent, 10, -1.05, 1.05},
                                           RangeCase{"HyperbolicTangentUpTo25", HyperbolicTangent, 25, -1.05, 1.05},
                                           RangeCase{"LogisticSigmoidUpTo10", LogisticSigmoid, 10, -0.05, 1.05}),
                         RowName);

// Kind -1 has no curve, so there is no range to compute.
TEST(VerticalRange, NeedsATransferFunction) { EXPECT_THROW(VerticalRange(-1, 10), std::invalid_argument); }

}  // namespace
