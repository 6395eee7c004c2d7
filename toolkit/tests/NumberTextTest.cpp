/*
 * Tests the conversion of doubles to text and back. GeneralNumberText writes at most fifteen
 * significant digits and switches to an E exponent outside the plain range. FixedNumberText rounds
 * to the coarser of a significant-digit count and a decimal count. ParseNumberText and
 * ParseWholeNumberText read text back and throw tk::ParseError, quoting the text, on anything
 * else. Each function takes an optional decimal separator, and the tests fix rounding of the exact
 * binary value half away from zero and the sign of zero.
 */
#include "NumberText.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using tk::FixedNumberText;
using tk::GeneralNumberText;
using tk::ParseNumberText;
using tk::ParseWholeNumberText;

// A value paired with the exact text GeneralNumberText must produce for it.
struct GeneralCase {
    double value;
    const char* text;
};

TEST(GeneralNumberText, WritesFifteenSignificantDigitsWithoutTrailingZeros)
{
    // 0.1 + 0.2 is 0.30000000000000004 as a double, and fifteen digits round that tail away; 2.0 /
    // 3 shows the last kept digit rounded up from ...6666 to ...667.
    const std::vector<GeneralCase> cases = {
        {1, "1"},
        {0.5, "0.5"},
        {-0.3, "-0.3"},
        {0.1 + 0.2, "0.3"},
        {123456, "123456"},
        {2.0 / 3, "0.666666666666667"},
        {-123.456, "-123.456"},
        {0.7615941559557649, "0.761594155955765"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GeneralNumberText(c.value), c.text) << c.value;
}

TEST(GeneralNumberText, ZeroOfEitherSignIsZero)
{
    // Negative zero is written without its sign.
    EXPECT_EQ(GeneralNumberText(0.0), "0");
    EXPECT_EQ(GeneralNumberText(-0.0), "0");
}

TEST(GeneralNumberText, ScientificOutsideThePlainRange)
{
    // The exponent has no plus sign and no leading zeros; even 5e-324, the smallest subnormal,
    // keeps fifteen digits of its value.
    const std::vector<GeneralCase> cases = {
        {4.5397868702434395e-5, "4.53978687024344E-5"},
        {-0x1p-54, "-5.55111512312578E-17"},
        {1e15, "1E15"},
        {-2.5e-10, "-2.5E-10"},
        {1.5e300, "1.5E300"},
        {123456789012345678.0, "1.23456789012346E17"},
        {DBL_MAX, "1.79769313486232E308"},
        {5e-324, "4.94065645841247E-324"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GeneralNumberText(c.value), c.text) << c.value;
}

// The notation is chosen on the value after rounding to 15 digits.
TEST(GeneralNumberText, BoundariesOfThePlainRange)
{
    // The plain range runs from 0.0001 up to just below 10^15. The double just under 0.0001 rounds
    // up to it and stays plain, while 9.99999999999999e-5 already has fifteen digits and stays
    // below, so it goes scientific.
    const std::vector<GeneralCase> cases = {
        {0.0001, "0.0001"},
        {-0.0001, "-0.0001"},
        {std::nextafter(0.0001, 0.0), "0.0001"},       // rounds up to 0.0001
        {9.99999999999999e-5, "9.99999999999999E-5"},  // stays below it
        {999999999999999.0, "999999999999999"},
        {999999999999999.9, "1E15"},  // rounds up to 10^15
        {-999999999999999.9, "-1E15"},
        {std::nextafter(1e15, 0.0), "1E15"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GeneralNumberText(c.value), c.text) << c.value;
}

// Ties are exact here (both values are exactly representable), so half away from
// zero differs from half to even; the last case is 0.26714668319605849866...,
// whose 17-digit rendering ...0585 would round up if rounded a second time.
TEST(GeneralNumberText, RoundsTheExactValueHalfAwayFromZero)
{
    // 12345678901234.25 puts the tie in the sixteenth digit, so it becomes ...234.3, where half to
    // even would give ...234.2. 1234567890123445 likewise rounds its sixteenth digit 5 up to
    // ...345.
    const std::vector<GeneralCase> cases = {
        {12345678901234.25, "12345678901234.3"},
        {-12345678901234.25, "-12345678901234.3"},
        {1234567890123445.0, "1.23456789012345E15"},
        {0.2671466831960585, "0.267146683196058"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GeneralNumberText(c.value), c.text) << c.value;
}

// The separator replaces only the point; the E and the minus sign stay, and a whole number has no
// point to replace.
TEST(GeneralNumberText, UsesTheGivenSeparator)
{
    EXPECT_EQ(GeneralNumberText(-0.3, ','), "-0,3");
    EXPECT_EQ(GeneralNumberText(4.5397868702434395e-5, ','), "4,53978687024344E-5");
    EXPECT_EQ(GeneralNumberText(7, ','), "7");
}

// precision counts significant digits; decimals counts the digits written after the separator.
struct FixedCase {
    double value;
    int precision;
    int decimals;
    const char* text;
};

TEST(FixedNumberText, RoundsToTheCoarserOfPrecisionAndDecimals)
{
    // At 4 significant digits, 123.456 keeps one decimal (123.5), which is coarser than two
    // decimals, and is then padded to 123.50. At 4 digits, 1.23456 would keep three decimals, so
    // the two decimals win and it becomes 1.23. 0.0123456 at 2 digits is 0.012 and is padded to
    // 0.0120.
    const std::vector<FixedCase> cases = {
        {123.456, 4, 2, "123.50"},  // 4 significant digits, then 2 decimals
        {1.23456, 4, 2, "1.23"},    // 2 decimals
        {0.0123456, 2, 4, "0.0120"},
        {999.96, 4, 2, "1000.00"},  // the carry adds an integer digit
        {-1234.5, 4, 2, "-1235.00"},
        {10, 4, 2, "10.00"},
        {15, 4, 2, "15.00"},
        {25, 6, 4, "25.0000"},
        {0.5, 8, 4, "0.5000"},
        {0, 8, 4, "0.0000"},
        {0.9999999958776927, 8, 4, "1.0000"},
        {0.9999546021312976, 8, 4, "1.0000"},
        {2.5, 4, 0, "3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FixedNumberText(c.value, c.precision, c.decimals), c.text)
            << c.value << " p" << c.precision << " d" << c.decimals;
}

// 0.125 is exact, so its tie goes away from zero; 1.005 is really
// 1.00499999999999989..., and -0.005 is really -0.00500000000000000010...
TEST(FixedNumberText, RoundsTheExactValueOnceHalfAwayFromZero)
{
    // With precision and decimals both 15, the last case matches GeneralNumberText's digits for
    // the same value.
    const std::vector<FixedCase> cases = {
        {0.125, 8, 2, "0.13"},
        {-0.125, 8, 2, "-0.13"},
        {1.005, 8, 2, "1.00"},
        {-0.005, 4, 2, "-0.01"},
        {0.2671466831960585, 15, 15, "0.267146683196058"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FixedNumberText(c.value, c.precision, c.decimals), c.text)
            << c.value << " p" << c.precision << " d" << c.decimals;
}

TEST(FixedNumberText, NoMinusSignWhenTheRoundedValueIsZero)
{
    // -0.004 rounds to zero at two decimals and so loses its minus sign.
    EXPECT_EQ(FixedNumberText(-0.004, 4, 2), "0.00");
    EXPECT_EQ(FixedNumberText(-0x1p-54, 4, 2), "0.00");
    EXPECT_EQ(FixedNumberText(-0x1p-54, 8, 4), "0.0000");
    EXPECT_EQ(FixedNumberText(-0.0, 6, 4), "0.0000");
}

TEST(FixedNumberText, ScientificWhenTheIntegerPartExceedsThePrecision)
{
    // An integer part longer than precision switches to scientific with precision digits in the
    // mantissa, so 12345.6 becomes 1.235E4 and the two decimals are not applied.
    EXPECT_EQ(FixedNumberText(12345.6, 4, 2), "1.235E4");
    EXPECT_EQ(FixedNumberText(-12345.6, 4, 2), "-1.235E4");
    // 9999.5 rounds to 10000, which has five digits, so it too goes scientific, and the mantissa's
    // trailing zeros are dropped.
    EXPECT_EQ(FixedNumberText(9999.5, 4, 2), "1E4");  // rounding makes five digits
    EXPECT_EQ(FixedNumberText(9999.4, 4, 2), "9999.00");
    EXPECT_EQ(FixedNumberText(1e20, 6, 4), "1E20");
}

TEST(FixedNumberText, UsesTheGivenSeparator)
{
    EXPECT_EQ(FixedNumberText(123.456, 4, 2, ','), "123,50");
    EXPECT_EQ(FixedNumberText(12345.6, 4, 2, ','), "1,235E4");
}

TEST(FixedNumberText, RejectsMeaninglessFormats)
{
    // Zero significant digits or negative decimals throw std::invalid_argument.
    EXPECT_THROW(FixedNumberText(1, 0, 2), std::invalid_argument);
    EXPECT_THROW(FixedNumberText(1, 4, -1), std::invalid_argument);
}

TEST(ParseNumberText, ReadsBothRenderingsBack)
{
    for (double value :
         {0.3, -0.3, 0.5, 1.0, 123.5, 4.5397868702434395e-5, -0x1p-54, 1e15, 5e-324, 0.2671466831960585}) {
        const std::string general = GeneralNumberText(value);
        // Each rendering must parse to the same double strtod gives for that text.
        EXPECT_EQ(ParseNumberText(general), std::strtod(general.c_str(), nullptr)) << general;
        const std::string fixed = FixedNumberText(value, 6, 4);
        EXPECT_EQ(ParseNumberText(fixed), std::strtod(fixed.c_str(), nullptr)) << fixed;
    }
    EXPECT_EQ(ParseNumberText("0.3"), 0.3);
    EXPECT_EQ(ParseNumberText("4.53978687024344E-5"), 4.53978687024344e-5);
    EXPECT_EQ(ParseNumberText("1.235E4"), 12350.0);
}

TEST(ParseNumberText, AcceptedSyntax)
{
    // An optional sign, digits on at least one side of the point, an optional exponent, and blanks
    // around the whole text are accepted. An exponent too small to represent yields zero, not an
    // error.
    const std::vector<std::pair<const char*, double>> cases = {
        {"+1", 1},      {"-2.5", -2.5},  {".5", 0.5}, {"5.", 5},       {"1e3", 1000},
        {"1E+3", 1000}, {"2e-3", 0.002}, {"007", 7},  {" 2.5\t", 2.5}, {"1e-400", 0},  // underflow gives zero
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(ParseNumberText(text), value) << text;
    // Parsing keeps the sign of zero, which the writers drop.
    EXPECT_TRUE(std::signbit(ParseNumberText("-0")));
}

TEST(ParseNumberText, RejectsWhatIsNotANumberText)
{
    // NaN and infinity spelled out, overflow to infinity, an exponent without digits, inner
    // blanks, hexadecimal, and a comma while the separator is the point are all rejected.
    for (const char* text :
         {"",    "   ", "abc", "1.5x", "1..5", "1.5.", "nan", "NAN",   "inf",  "-INF", "1e400", "-1e400", "1e",
          "1e+", "e5",  "+",   "-",    ".",    "--1",  "+-1", "1 000", "0x1A", "1,5",  "- 1",   "1e5.5"}) {
        EXPECT_THROW(ParseNumberText(text), tk::ParseError) << '"' << text << '"';
    }
}

TEST(ParseNumberText, CommaSeparatorBothWays)
{
    EXPECT_EQ(ParseNumberText("0,5", ','), 0.5);
    EXPECT_EQ(ParseNumberText("-4,53978687024344E-5", ','), -4.53978687024344e-5);
    // Only the given separator is accepted, never both.
    EXPECT_THROW(ParseNumberText("0.5", ','), tk::ParseError);
    EXPECT_THROW(ParseNumberText("0,5", '.'), tk::ParseError);
    // Writing and reading with the comma must land on the same double as the round trip with the
    // point.
    for (double value : {-0.3, 123.456, 4.5397868702434395e-5})
        EXPECT_EQ(ParseNumberText(GeneralNumberText(value, ','), ','), ParseNumberText(GeneralNumberText(value)));
}

TEST(ParseNumberText, ErrorMessageQuotesTheText)
{
    // The ParseError message holds the offending text in single quotes.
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
    // The fallback applies to writing with either function and to reading alike.
    EXPECT_EQ(GeneralNumberText(0.5, '\0'), "0.5");
    EXPECT_EQ(FixedNumberText(0.5, 4, 2, 'e'), "0.50");
    EXPECT_EQ(ParseNumberText("0.5", '\0'), 0.5);
}

TEST(ParseWholeNumberText, ReadsSignedDigits)
{
    // Whole numbers are std::int32_t. The lowest is written -2147483647 - 1 because the literal
    // 2147483648 is out of int range.
    const std::vector<std::pair<const char*, std::int32_t>> cases = {
        {"0", 0},
        {"-5", -5},
        {"+7", 7},
        {"0012", 12},
        {" 40 ", 40},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(ParseWholeNumberText(text), value) << text;
}

TEST(ParseWholeNumberText, RejectsEverythingElse)
{
    // One past either int32 bound, and a value too long for any 64-bit integer, are rejected; a
    // point or exponent is rejected even where the value is whole.
    for (const char* text : {"", "  ", "abc", "12a", "1.0", "1e3", "- 5", "+", "-", "--5", "2147483648", "-2147483649",
                             "99999999999999999999", "0x10"}) {
        EXPECT_THROW(ParseWholeNumberText(text), tk::ParseError) << '"' << text << '"';
    }
    // As with ParseNumberText, the error message quotes the text.
    try {
        ParseWholeNumberText("12a");
        FAIL() << "no error";
    } catch (const tk::ParseError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("'12a'"));
    }
}

}  // namespace
