/*
 * Checks that RoundTripText writes a double as text that reads back to the same bits, in the
 * decimal separator it is given, and no longer than printf's shortest scientific form. Fixed cases
 * pin the exact text for well-known values, and a seeded sweep over extremes and random bit
 * patterns checks the round trip and the length of each.
 */
#include "toolkit/numbers/RoundTripText.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

using tk::RoundTripText;

// Parses in the C library's current locale; only text written with the default '.' separator is
// passed here.
double ReadBack(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

// The shortest scientific text, as printf writes it, that reads back as `value`.
std::string ShortestScientific(double value)
{
    // Tries one significant digit, then two, and so on; %.*e counts digits after the point, hence
    // digits - 1. The loop ends by seventeen digits, which always suffice for a double.
    for (int digits = 1;; ++digits) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, value);
        // Compares bit patterns rather than values, so -0 and 0 count as different.
        if (std::bit_cast<std::uint64_t>(std::strtod(buffer, nullptr)) == std::bit_cast<std::uint64_t>(value))
            return buffer;
    }
}

TEST(RoundTripText, WritesWellKnownValuesShortest)
{
    EXPECT_EQ(RoundTripText(0.1), "0.1");
    // 0.1 + 0.2 is not the double nearest 0.3, so seventeen digits are needed to set them apart.
    EXPECT_EQ(RoundTripText(0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(RoundTripText(1), "1");
    EXPECT_EQ(RoundTripText(-0.0), "-0");
    // The exponent keeps at least two digits, as printf writes it.
    EXPECT_EQ(RoundTripText(1e-5), "1e-05");
    EXPECT_EQ(RoundTripText(4.5397868702434395e-05), "4.5397868702434395e-05");
    EXPECT_EQ(RoundTripText(5000), "5000");
}

TEST(RoundTripText, TakesTheSeparatorItIsGiven)
{
    EXPECT_EQ(RoundTripText(-0.25, ','), "-0,25");
    EXPECT_EQ(RoundTripText(1.5e-300, ','), "1,5e-300");
    EXPECT_EQ(RoundTripText(12, ','), "12");
}

// Every double, the extremes and random bit patterns among them, reads back bit for
// bit, in no more characters than the fewest significant digits need.
TEST(RoundTripText, ReadsBackBitForBitWithNoDigitToSpare)
{
    std::vector<double> values = {DBL_MAX,
                                  -DBL_MAX,
                                  DBL_MIN,
                                  DBL_TRUE_MIN,
                                  -DBL_TRUE_MIN,
                                  2.0 / 3,
                                  0.9999999999999999,
                                  123456789012345678.0,
                                  5e-324,
                                  1.7976931348623157e308};
    // The fixed seed keeps the sweep the same on every run; raw 64-bit patterns reach subnormals
    // and every exponent, and isfinite drops NaNs and infinities.
    std::mt19937_64 random(21);
    while (values.size() < 5000) {
        const double value = std::bit_cast<double>(random());
        if (std::isfinite(value))
            values.push_back(value);
    }
    for (double value : values) {
        const std::string text = RoundTripText(value);
        ASSERT_EQ(std::bit_cast<std::uint64_t>(ReadBack(text)), std::bit_cast<std::uint64_t>(value)) << text;
        // Fixed notation passes only when it is no longer than the scientific text, e.g. "5000"
        // against "5e+03".
        ASSERT_LE(text.size(), ShortestScientific(value).size()) << text;
    }
}

}  // namespace
