// Exp (ExtendedExp.h) against the C library's expl, bit for bit: around the edges of
// the inline sequence's range and of the results' range, special values, and a few
// million sampled arguments.

#include "core/ExtendedExp.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

using bptrainer::element::Exp;

namespace {

// Counts the arguments at which Exp and expl differ and reports the first few.
class Comparison {
public:
    ~Comparison() { EXPECT_EQ(mismatches_, 0) << "of " << checked_ << " arguments"; }

    void Check(long double x)
    {
        ++checked_;
        const long double expected = std::exp(x);  // the C library's expl
        const long double got = Exp(x);
        // The 80 bits of an x87 value; the rest of its storage is padding.
        if (std::memcmp(&got, &expected, 10) != 0 && ++mismatches_ <= 5)
            ADD_FAILURE() << "Exp(" << Hex(x) << ") = " << Hex(got) << ", expl gives " << Hex(expected);
    }

private:
    static std::string Hex(long double v)
    {
        char text[64];
        std::snprintf(text, sizeof text, "%La", v);
        return text;
    }

    long checked_ = 0;
    int mismatches_ = 0;
};

constexpr long double Inf = std::numeric_limits<long double>::infinity();

TEST(ExtendedExpTest, MatchesExplAroundEveryEdge)
{
    Comparison comparison;
    for (long double special : {0.0L, -0.0L, Inf, -Inf, std::numeric_limits<long double>::quiet_NaN(), LDBL_MAX,
                                -LDBL_MAX, LDBL_MIN, -LDBL_MIN, LDBL_TRUE_MIN, -LDBL_TRUE_MIN})
        comparison.Check(special);
    // Where expl switches between its paths (2^-67 and 2^15), where e^x leaves the
    // extended range (about 11356.52), where it becomes subnormal or 0 in extended
    // precision (about -11355.1 and -11399.5) and in double (about -708.40 and
    // -745.13, the sigmoid's saturation), where x log2(e) crosses a half integer,
    // and ordinary values: each with its neighbours a few units in the last place
    // away on both sides, and a sweep of the values within 10^-4 of it.
    const long double edges[] = {
        0x1p-67L, 0x1p15L, 11356.523406294143949L, 11355.137111933024L,        11398.805384308959L,
        708.396L, 709.78L, 745.1332191019412L,     0.5L * 0.6931471805599453L, 1.0L,
        40.0L};
    for (long double edge : edges) {
        for (long double sign : {1.0L, -1.0L}) {
            long double below = sign * edge;
            long double above = sign * edge;
            for (int step = 0; step < 64; ++step) {
                comparison.Check(below);
                comparison.Check(above);
                below = std::nextafter(below, -Inf);
                above = std::nextafter(above, Inf);
            }
            for (int step = -1000; step <= 1000; ++step)
                comparison.Check(sign * edge * (1.0L + step * 1e-7L));
        }
    }
}

TEST(ExtendedExpTest, MatchesExplOnSampledArguments)
{
    Comparison comparison;
    std::mt19937_64 random(20240611);
    // The sigmoid's arguments are doubles, mostly small ones.
    std::uniform_real_distribution<double> working(-40.0, 40.0);
    std::uniform_real_distribution<double> whole(-11400.0, 11400.0);
    for (int i = 0; i < 1000000; ++i) {
        comparison.Check(working(random));
        comparison.Check(whole(random));
    }
    // Extended arguments with all 64 significand bits in use, magnitudes from 2^-70
    // to 2^16, and double bit patterns of every kind (subnormal, infinite, NaN).
    std::uniform_int_distribution<int> exponent(-70, 15);
    for (int i = 0; i < 1000000; ++i) {
        const std::uint64_t significand = random() | (std::uint64_t{1} << 63);
        const long double magnitude = std::ldexp(static_cast<long double>(significand), exponent(random) - 63);
        comparison.Check(random() & 1 ? magnitude : -magnitude);
        if (i % 10 == 0) {
            const std::uint64_t bits = random();
            double value;
            std::memcpy(&value, &bits, sizeof value);
            comparison.Check(value);
        }
    }
}

}  // namespace
