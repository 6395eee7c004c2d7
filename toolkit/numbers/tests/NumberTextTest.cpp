/*
 * Tests the number texts of NumberText.h against fixed expected strings: the general 15-digit
 * text, the rounded text with fewer digits, the shortest text that reads back, the fixed text, and
 * both parsers. Most checks are parameter rows: a case struct holds a name, the inputs and the
 * expected result, a TestWithParam fixture reads it through GetParam, and INSTANTIATE_TEST_SUITE_P
 * groups rows by the rule they check, with RowName passed as the name generator. Writers and
 * parser are also tested together: written texts are parsed back and compared with strtod or with
 * the original bits. Every error case checks the exception type, and two also check that the
 * message quotes the text.
 */
#include "toolkit/numbers/NumberText.h"
#include "testing/RowName.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using tk::FixedNumberText;
using tk::GeneralNumberText;
using tk::ParseNumberText;
using tk::ParseWholeNumberText;
using tk::RoundedNumberText;
using tk::ShortestNumberText;

using tk::testing::RowName;

// One row for the general text, written with the default '.' separator.
struct GeneralCase {
    const char* name;
    double value;
    const char* text;
};

class GeneralText : public ::testing::TestWithParam<GeneralCase> {};

TEST_P(GeneralText, WritesTheValue) { EXPECT_EQ(GeneralNumberText(GetParam().value), GetParam().text); }

// 0.1 + 0.2 is exactly 0.3000000000000000444..., so 15 digits give 0.300000000000000, and dropping
// the trailing zeros leaves "0.3". 2/3 is 0.66666666666666662966..., whose 16th digit 6 rounds the
// 15th up to 7.
INSTANTIATE_TEST_SUITE_P(FifteenSignificantDigitsWithoutTrailingZeros, GeneralText,
                         ::testing::Values(GeneralCase{"One", 1, "1"}, GeneralCase{"Half", 0.5, "0.5"},
                                           GeneralCase{"MinusThreeTenths", -0.3, "-0.3"},
                                           GeneralCase{"OneTenthPlusTwoTenths", 0.1 + 0.2, "0.3"},
                                           GeneralCase{"WholeNumber", 123456, "123456"},
                                           GeneralCase{"TwoThirds", 2.0 / 3, "0.666666666666667"},
                                           GeneralCase{"NegativeDecimal", -123.456, "-123.456"},
                                           GeneralCase{"TangentOfOne", 0.7615941559557649, "0.761594155955765"}),
                         RowName);

// Each row has a leading power below -4 or at least 15. 5e-324 is exactly
// 4.940656458412465441...e-324; its 16th digit is 5, so it rounds up to ...247. The eighteen-digit
// literal is held as 123456789012345680, and its 16th digit 6 gives ...346 with exponent 17.
INSTANTIATE_TEST_SUITE_P(
    ScientificOutsideThePlainRange, GeneralText,
    ::testing::Values(GeneralCase{"SigmoidOfMinusTen", 4.5397868702434395e-5, "4.53978687024344E-5"},
                      GeneralCase{"MinusTwoToTheMinus54", -0x1p-54, "-5.55111512312578E-17"},
                      GeneralCase{"TenToThe15", 1e15, "1E15"}, GeneralCase{"NegativeTiny", -2.5e-10, "-2.5E-10"},
                      GeneralCase{"Huge", 1.5e300, "1.5E300"},
                      GeneralCase{"EighteenDigits", 123456789012345678.0, "1.23456789012346E17"},
                      GeneralCase{"LargestDouble", DBL_MAX, "1.79769313486232E308"},
                      GeneralCase{"SmallestSubnormal", 5e-324, "4.94065645841247E-324"}),
    RowName);

// The notation is chosen on the value after rounding to 15 digits.
INSTANTIATE_TEST_SUITE_P(
    BoundariesOfThePlainRange, GeneralText,
    ::testing::Values(GeneralCase{"TenThousandth", 0.0001, "0.0001"},
                      GeneralCase{"MinusTenThousandth", -0.0001, "-0.0001"},
                      GeneralCase{"JustBelowATenThousandthRoundsUpToIt", std::nextafter(0.0001, 0.0), "0.0001"},
                      GeneralCase{"BelowATenThousandthStaysBelow", 9.99999999999999e-5, "9.99999999999999E-5"},
                      GeneralCase{"FifteenNines", 999999999999999.0, "999999999999999"},
                      GeneralCase{"FifteenNinesAndANinthRoundUpToTenToThe15", 999999999999999.9, "1E15"},
                      GeneralCase{"MinusFifteenNinesAndANinth", -999999999999999.9, "-1E15"},
                      GeneralCase{"JustBelowTenToThe15", std::nextafter(1e15, 0.0), "1E15"}),
    RowName);

// Ties are exact here (both values are exactly representable), so half away from
// zero differs from half to even; the last case is 0.26714668319605849866...,
// whose 17-digit rendering ...0585 would round up if rounded a second time.
INSTANTIATE_TEST_SUITE_P(HalfAwayFromZero, GeneralText,
                         ::testing::Values(GeneralCase{"PositiveTie", 12345678901234.25, "12345678901234.3"},
                                           GeneralCase{"NegativeTie", -12345678901234.25, "-12345678901234.3"},
                                           GeneralCase{"TieInScientific", 1234567890123445.0, "1.23456789012345E15"},
                                           GeneralCase{"RoundedOnce", 0.2671466831960585, "0.267146683196058"}),
                         RowName);

// Zero returns "0" before any decimal digits are made, so the sign of -0.0 never shows.
TEST(GeneralNumberText, ZeroOfEitherSignIsZero)
{
    EXPECT_EQ(GeneralNumberText(0.0), "0");
    EXPECT_EQ(GeneralNumberText(-0.0), "0");
}

// The separator appears only where there are decimals: 7 has the single digit at power 0, so the
// lowest power is 0 and no separator is written.
TEST(GeneralNumberText, UsesTheGivenSeparator)
{
    EXPECT_EQ(GeneralNumberText(-0.3, ','), "-0,3");
    EXPECT_EQ(GeneralNumberText(4.5397868702434395e-5, ','), "4,53978687024344E-5");
    EXPECT_EQ(GeneralNumberText(7, ','), "7");
}

// ---- Fewer significant digits, and the shortest text that reads back ---------------

struct RoundedCase {
    // Number of significant digits passed to RoundedNumberText; valid rows stay in 1..17.
    const char* name;
    double value;
    int digits;
    const char* text;
};

class RoundedText : public ::testing::TestWithParam<RoundedCase> {};

TEST_P(RoundedText, WritesTheValue)
{
    EXPECT_EQ(RoundedNumberText(GetParam().value, GetParam().digits), GetParam().text);
}

// Plain below 10^digits: six digits never show a rounded-off integer part.
INSTANTIATE_TEST_SUITE_P(SixDigits, RoundedText,
                         ::testing::Values(RoundedCase{"CycleError", 1.0770580369288797, 6, "1.07706"},
                                           RoundedCase{"DroppedTrailingZeros", 0.9088, 6, "0.9088"},
                                           RoundedCase{"Negative", -0.0123456789, 6, "-0.0123457"},
                                           RoundedCase{"RoundsUpAcrossAPower", 9.9999996, 6, "10"},
                                           RoundedCase{"TenThousandth", 0.0001, 6, "0.0001"},
                                           RoundedCase{"BelowATenThousandth", 0.000012345678, 6, "1.23457E-5"},
                                           RoundedCase{"LargestPlain", 999999.4, 6, "999999"},
                                           RoundedCase{"AMillionIsScientific", 999999.5, 6, "1E6"},
                                           RoundedCase{"ExactTieAwayFromZero", 1234565.0, 6, "1.23457E6"},
                                           RoundedCase{"Zero", -0.0, 6, "0"},
                                           RoundedCase{"FifteenIsTheGeneralText", 2.0 / 3, 15, "0.666666666666667"}),
                         RowName);

// -0.54249 has only five significant digits, fewer than the six kept, so nothing is rounded. The
// digit-count check runs first, so even the value 1 throws.
TEST(RoundedNumberText, UsesTheGivenSeparatorAndRefusesOtherDigitCounts)
{
    EXPECT_EQ(RoundedNumberText(-0.54249, 6, ','), "-0,54249");
    EXPECT_THROW(RoundedNumberText(1, 0), std::invalid_argument);
    EXPECT_THROW(RoundedNumberText(1, 18), std::invalid_argument);
}

struct ShortestCase {
    const char* name;
    double value;
    const char* text;
};

class ShortestText : public ::testing::TestWithParam<ShortestCase> {};

// Each row is checked three ways: the text itself, the exact bits after parsing it back, and the
// value after writing and reading with a comma.
TEST_P(ShortestText, WritesTheFewestDigitsThatReadBack)
{
    const std::string text = ShortestNumberText(GetParam().value);
    EXPECT_EQ(text, GetParam().text);
    const double back = ParseNumberText(text);
    // memcmp compares the stored bits, which is stricter than ==, since == treats 0 and -0 as
    // equal.
    EXPECT_EQ(std::memcmp(&back, &GetParam().value, sizeof back), 0) << text;
    EXPECT_EQ(ParseNumberText(ShortestNumberText(GetParam().value, ','), ','), back);
}

// The sum needs 17 digits, "0.30000000000000004", to differ from the double 0.3, although the
// general text shows it as "0.3". For 5e-324, to_chars gives the single digit 5 with exponent
// -324, which is below -4, so the text is scientific.
INSTANTIATE_TEST_SUITE_P(
    GeneralNotation, ShortestText,
    ::testing::Values(ShortestCase{"Half", 0.5, "0.5"}, ShortestCase{"Sum", 0.1 + 0.2, "0.30000000000000004"},
                      ShortestCase{"FixedWeight", -0.4214, "-0.4214"},
                      ShortestCase{"SeventeenDigits", 0.2671466831960585, "0.2671466831960585"},
                      ShortestCase{"Integer", 1234567.0, "1234567"},
                      ShortestCase{"SigmoidOfMinusTen", 4.5397868702434395e-5, "4.5397868702434395E-5"},
                      ShortestCase{"TenToThe15", 1e15, "1E15"},
                      ShortestCase{"LargestDouble", DBL_MAX, "1.7976931348623157E308"},
                      ShortestCase{"SmallestSubnormal", 5e-324, "5E-324"}),
    RowName);

// The zero check runs before to_chars, so the sign of -0.0 is dropped here as well.
TEST(ShortestNumberText, ZeroOfEitherSignIsZero)
{
    EXPECT_EQ(ShortestNumberText(0.0), "0");
    EXPECT_EQ(ShortestNumberText(-0.0), "0");
}

// One row for the fixed text: significant digits, number of decimals, and the expected text.
struct FixedCase {
    const char* name;
    double value;
    int precision;
    int decimals;
    const char* text;
};

class FixedText : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FixedText, WritesTheValue)
{
    const FixedCase& c = GetParam();
    EXPECT_EQ(FixedNumberText(c.value, c.precision, c.decimals), c.text);
}

INSTANTIATE_TEST_SUITE_P(CoarserOfPrecisionAndDecimals, FixedText,
                         ::testing::Values(FixedCase{"FourSignificantDigitsThenTwoDecimals", 123.456, 4, 2, "123.50"},
                                           FixedCase{"TwoDecimals", 1.23456, 4, 2, "1.23"},
                                           FixedCase{"TwoSignificantDigitsThenFourDecimals", 0.0123456, 2, 4, "0.0120"},
                                           FixedCase{"CarryAddsAnIntegerDigit", 999.96, 4, 2, "1000.00"},
                                           FixedCase{"Negative", -1234.5, 4, 2, "-1235.00"},
                                           FixedCase{"Ten", 10, 4, 2, "10.00"}, FixedCase{"Fifteen", 15, 4, 2, "15.00"},
                                           FixedCase{"TwentyFive", 25, 6, 4, "25.0000"},
                                           FixedCase{"Half", 0.5, 8, 4, "0.5000"}, FixedCase{"Zero", 0, 8, 4, "0.0000"},
                                           FixedCase{"AlmostOne", 0.9999999958776927, 8, 4, "1.0000"},
                                           FixedCase{"NearlyOne", 0.9999546021312976, 8, 4, "1.0000"},
                                           FixedCase{"NoDecimals", 2.5, 4, 0, "3"}),
                         RowName);

// 0.125 is exact, so its tie goes away from zero; 1.005 is really
// 1.00499999999999989..., and -0.005 is really -0.00500000000000000010...
INSTANTIATE_TEST_SUITE_P(ExactValueRoundedOnceHalfAwayFromZero, FixedText,
                         ::testing::Values(FixedCase{"PositiveTie", 0.125, 8, 2, "0.13"},
                                           FixedCase{"NegativeTie", -0.125, 8, 2, "-0.13"},
                                           FixedCase{"JustBelowATie", 1.005, 8, 2, "1.00"},
                                           FixedCase{"JustBeyondANegativeTie", -0.005, 4, 2, "-0.01"},
                                           FixedCase{"RoundedOnce", 0.2671466831960585, 15, 15, "0.267146683196058"}),
                         RowName);

// For -0.004 at 4 and 2, zero digits are kept, and the dropped digit 4 does not round up, so no
// digits are left. For -2^-54 the place lies far above the leading digit, so the digits are
// cleared. Plain writes the minus sign only when digits remain. -0.0 has no early return here and
// reaches Plain with its sign set.
TEST(FixedNumberText, NoMinusSignWhenTheRoundedValueIsZero)
{
    EXPECT_EQ(FixedNumberText(-0.004, 4, 2), "0.00");
    EXPECT_EQ(FixedNumberText(-0x1p-54, 4, 2), "0.00");
    EXPECT_EQ(FixedNumberText(-0x1p-54, 8, 4), "0.0000");
    EXPECT_EQ(FixedNumberText(-0.0, 6, 4), "0.0000");
}

// 12345.6 at precision 4 rounds at power max(1, -2) = 1 to 1235 with leading power 4, which is not
// below 4, so the text is scientific. 9999.5 rounds at power 0, and the carry turns 9999 into 1 at
// power 4.
TEST(FixedNumberText, ScientificWhenTheIntegerPartExceedsThePrecision)
{
    EXPECT_EQ(FixedNumberText(12345.6, 4, 2), "1.235E4");
    EXPECT_EQ(FixedNumberText(-12345.6, 4, 2), "-1.235E4");
    EXPECT_EQ(FixedNumberText(9999.5, 4, 2), "1E4");  // rounding makes five digits
    EXPECT_EQ(FixedNumberText(9999.4, 4, 2), "9999.00");
    EXPECT_EQ(FixedNumberText(1e20, 6, 4), "1E20");
}

TEST(FixedNumberText, UsesTheGivenSeparator)
{
    EXPECT_EQ(FixedNumberText(123.456, 4, 2, ','), "123,50");
    EXPECT_EQ(FixedNumberText(12345.6, 4, 2, ','), "1,235E4");
}

// Both argument checks come before the value is looked at.
TEST(FixedNumberText, RejectsMeaninglessFormats)
{
    EXPECT_THROW(FixedNumberText(1, 0, 2), std::invalid_argument);
    EXPECT_THROW(FixedNumberText(1, 4, -1), std::invalid_argument);
}

struct ValueCase {
    const char* name;
    double value;
};

class BothRenderings : public ::testing::TestWithParam<ValueCase> {};

// strtod serves as an independent reader of the same text, so the parser must match it on every
// rendering, with the fixed text at precision 6 and 4 decimals.
TEST_P(BothRenderings, ReadBackAsWritten)
{
    const double value = GetParam().value;
    const std::string general = GeneralNumberText(value);
    EXPECT_EQ(ParseNumberText(general), std::strtod(general.c_str(), nullptr)) << general;
    const std::string fixed = FixedNumberText(value, 6, 4);
    EXPECT_EQ(ParseNumberText(fixed), std::strtod(fixed.c_str(), nullptr)) << fixed;
    // Written and read with a comma, the same value.
    EXPECT_EQ(ParseNumberText(GeneralNumberText(value, ','), ','), ParseNumberText(general));
}

INSTANTIATE_TEST_SUITE_P(ParseNumberText, BothRenderings,
                         ::testing::Values(ValueCase{"ThreeTenths", 0.3}, ValueCase{"MinusThreeTenths", -0.3},
                                           ValueCase{"Half", 0.5}, ValueCase{"One", 1.0}, ValueCase{"Decimal", 123.5},
                                           ValueCase{"ThreeDecimals", 123.456},
                                           ValueCase{"SigmoidOfMinusTen", 4.5397868702434395e-5},
                                           ValueCase{"MinusTwoToTheMinus54", -0x1p-54}, ValueCase{"TenToThe15", 1e15},
                                           ValueCase{"SmallestSubnormal", 5e-324},
                                           ValueCase{"SeventeenDigits", 0.2671466831960585}),
                         RowName);

// "1.235E4" is what the fixed text shows for 12345.6 at precision 4.
TEST(ParseNumberText, ReadsTheTextsTheWindowsShow)
{
    EXPECT_EQ(ParseNumberText("0.3"), 0.3);
    EXPECT_EQ(ParseNumberText("4.53978687024344E-5"), 4.53978687024344e-5);
    EXPECT_EQ(ParseNumberText("1.235E4"), 12350.0);
}

struct AcceptedCase {
    const char* name;
    const char* text;
    double value;
};

class AcceptedNumberText : public ::testing::TestWithParam<AcceptedCase> {};

TEST_P(AcceptedNumberText, ParsesToItsValue) { EXPECT_EQ(ParseNumberText(GetParam().text), GetParam().value); }

// "5." has integer digits and no fraction, so the text given to from_chars is just "5"; ".5"
// becomes "0.5". "1e-400" is out of range for from_chars, and its leading power -400 is negative,
// so the result is zero.
INSTANTIATE_TEST_SUITE_P(
    ParseNumberText, AcceptedNumberText,
    ::testing::Values(AcceptedCase{"PlusSign", "+1", 1}, AcceptedCase{"MinusSign", "-2.5", -2.5},
                      AcceptedCase{"NoIntegerDigits", ".5", 0.5}, AcceptedCase{"NoDecimalDigits", "5.", 5},
                      AcceptedCase{"Exponent", "1e3", 1000}, AcceptedCase{"SignedCapitalExponent", "1E+3", 1000},
                      AcceptedCase{"NegativeExponent", "2e-3", 0.002}, AcceptedCase{"LeadingZeros", "007", 7},
                      AcceptedCase{"SurroundingBlanks", " 2.5\t", 2.5},
                      AcceptedCase{"UnderflowGivesZero", "1e-400", 0}),
    RowName);

// The minus sign stays in the text given to from_chars, so "-0" gives -0.0 and not +0.0.
TEST(ParseNumberText, MinusZeroKeepsItsSign) { EXPECT_TRUE(std::signbit(ParseNumberText("-0"))); }

// A text that is not a number text, for the number or the whole-number parser.
struct RejectedCase {
    const char* name;
    const char* text;
    // Chooses ParseWholeNumberText; rows that leave it out go to ParseNumberText.
    bool whole = false;
};

class RejectedText : public ::testing::TestWithParam<RejectedCase> {};

TEST_P(RejectedText, RaisesAParseError)
{
    const RejectedCase& c = GetParam();
    if (c.whole)
        EXPECT_THROW(ParseWholeNumberText(c.text), tk::ParseError) << '"' << c.text << '"';
    else
        EXPECT_THROW(ParseNumberText(c.text), tk::ParseError) << '"' << c.text << '"';
}

// For "1e400" the leading power is 400, which is at least 0, so the overflow is an error rather
// than zero. "e5", "." and the signs alone have no mantissa digits; "1,5", "1e5.5" and "1..5"
// leave characters unread; "nan" and "inf" start with letters.
INSTANTIATE_TEST_SUITE_P(
    ParseNumberText, RejectedText,
    ::testing::Values(RejectedCase{"Empty", ""}, RejectedCase{"Blanks", "   "}, RejectedCase{"Letters", "abc"},
                      RejectedCase{"TrailingLetter", "1.5x"}, RejectedCase{"TwoPoints", "1..5"},
                      RejectedCase{"TrailingSecondPoint", "1.5."}, RejectedCase{"NotANumber", "nan"},
                      RejectedCase{"NotANumberInCapitals", "NAN"}, RejectedCase{"Infinity", "inf"},
                      RejectedCase{"MinusInfinityInCapitals", "-INF"}, RejectedCase{"BeyondTheDoubleRange", "1e400"},
                      RejectedCase{"BeyondTheNegativeDoubleRange", "-1e400"},
                      RejectedCase{"ExponentWithoutDigits", "1e"}, RejectedCase{"SignedExponentWithoutDigits", "1e+"},
                      RejectedCase{"ExponentWithoutMantissa", "e5"}, RejectedCase{"PlusAlone", "+"},
                      RejectedCase{"MinusAlone", "-"}, RejectedCase{"PointAlone", "."},
                      RejectedCase{"TwoMinusSigns", "--1"}, RejectedCase{"TwoSigns", "+-1"},
                      RejectedCase{"GroupedDigits", "1 000"}, RejectedCase{"Hexadecimal", "0x1A"},
                      RejectedCase{"OtherSeparator", "1,5"}, RejectedCase{"BlankAfterTheSign", "- 1"},
                      RejectedCase{"FractionalExponent", "1e5.5"}),
    RowName);

// Only the given separator is read: with ',' the point stops the digits, and the rest of the text
// is left unread.
TEST(ParseNumberText, CommaSeparatorBothWays)
{
    EXPECT_EQ(ParseNumberText("0,5", ','), 0.5);
    EXPECT_EQ(ParseNumberText("-4,53978687024344E-5", ','), -4.53978687024344e-5);
    EXPECT_THROW(ParseNumberText("0.5", ','), tk::ParseError);
    EXPECT_THROW(ParseNumberText("0,5", '.'), tk::ParseError);
}

TEST(ParseNumberText, ErrorMessageQuotesTheText)
{
    // FAIL marks a call that returns instead of throwing; the catch checks that the message quotes
    // the text as it was given.
    try {
        ParseNumberText("1.5x");
        FAIL() << "no error";
    } catch (const tk::ParseError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("'1.5x'"));
    }
}

// A separator that can be read as part of a number falls back to the point.
TEST(NumberText, UnusableSeparatorFallsBackToThePoint)
{
    // '\0' and 'e' can be read as part of a number, so the writer and the parser fall back to '.'
    // for both.
    EXPECT_EQ(GeneralNumberText(0.5, '\0'), "0.5");
    EXPECT_EQ(FixedNumberText(0.5, 4, 2, 'e'), "0.50");
    EXPECT_EQ(ParseNumberText("0.5", '\0'), 0.5);
}

struct WholeCase {
    const char* name;
    const char* text;
    std::int32_t value;
};

class AcceptedWholeNumberText : public ::testing::TestWithParam<WholeCase> {};

TEST_P(AcceptedWholeNumberText, ParsesToItsValue)
{
    EXPECT_EQ(ParseWholeNumberText(GetParam().text), GetParam().value);
}

// from_chars reads the minus sign itself, so -2147483648 fits. The expected value is written as
// -2147483647 - 1 because the literal 2147483648 does not fit in an int.
INSTANTIATE_TEST_SUITE_P(ParseWholeNumberText, AcceptedWholeNumberText,
                         ::testing::Values(WholeCase{"Zero", "0", 0}, WholeCase{"Negative", "-5", -5},
                                           WholeCase{"PlusSign", "+7", 7}, WholeCase{"LeadingZeros", "0012", 12},
                                           WholeCase{"SurroundingBlanks", " 40 ", 40},
                                           WholeCase{"Largest", "2147483647", 2147483647},
                                           WholeCase{"Smallest", "-2147483648", -2147483647 - 1}),
                         RowName);

// Values past the 32-bit range fail in from_chars with an error. "0x10", "1.0" and "12a" fail
// earlier, because the digits stop before the end of the text.
INSTANTIATE_TEST_SUITE_P(ParseWholeNumberText, RejectedText,
                         ::testing::Values(RejectedCase{"Empty", "", true}, RejectedCase{"Blanks", "  ", true},
                                           RejectedCase{"Letters", "abc", true},
                                           RejectedCase{"TrailingLetter", "12a", true},
                                           RejectedCase{"Decimal", "1.0", true}, RejectedCase{"Exponent", "1e3", true},
                                           RejectedCase{"BlankAfterTheSign", "- 5", true},
                                           RejectedCase{"PlusAlone", "+", true}, RejectedCase{"MinusAlone", "-", true},
                                           RejectedCase{"TwoMinusSigns", "--5", true},
                                           RejectedCase{"AboveTheLargest", "2147483648", true},
                                           RejectedCase{"BelowTheSmallest", "-2147483649", true},
                                           RejectedCase{"FarBeyondTheRange", "99999999999999999999", true},
                                           RejectedCase{"Hexadecimal", "0x10", true}),
                         RowName);

TEST(ParseWholeNumberText, ErrorMessageQuotesTheText)
{
    try {
        // Both parsers build the error message from the text as given, before spaces are trimmed.
        ParseWholeNumberText("12a");
        FAIL() << "no error";
    } catch (const tk::ParseError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("'12a'"));
    }
}

}  // namespace
