// The proven operations (ProvenArithmetic.h) against the element operations: wherever
// an operation says its value is proven, the value has the element operation's bits,
// and where the element operation raises a floating-point error the value is never
// proven. Operands: sums and products built to fall on or beside the midpoints
// between doubles (where the double rounding of the element arithmetic differs from
// a single rounding), signed zeros, subnormals, values near overflow and a few hundred
// thousand random ones; both ways of forming exact products.

#include "core/ProvenArithmetic.h"
#include "core/ElementArithmetic.h"
#include "core/FloatingPointError.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <vector>

using namespace bptrainer;

namespace {

std::optional<double> ElementValue(const std::function<double()>& op)
{
    try {
        return op();
    } catch (const FloatingPointError&) {
        return std::nullopt;
    }
}

// Counts the proven values and fails on any that differs from the element operation's.
class Comparison {
public:
    ~Comparison()
    {
        EXPECT_EQ(wrong_, 0) << "of " << checked_ << " operations";
        // The proofs fail only close to midpoints: random operands are nearly all proven.
        if (random_ > 0) {
            EXPECT_GT(static_cast<double>(provenRandom_) / random_, 0.97);
        }
    }

    void Check(const char* what, double fast, bool unproven, const std::function<double()>& element,
               bool random = false)
    {
        ++checked_;
        random_ += random;
        if (unproven)
            return;
        provenRandom_ += random;
        const std::optional<double> expected = ElementValue(element);
        if (!expected) {
            if (++wrong_ <= 5) {
                ADD_FAILURE() << what << ": proven " << fast << " where the element operation raises an error";
            }
        } else if (std::bit_cast<std::uint64_t>(*expected) != std::bit_cast<std::uint64_t>(fast) && ++wrong_ <= 5) {
            ADD_FAILURE() << what << ": proven " << std::hexfloat << fast << " instead of " << *expected;
        }
    }

private:
    long checked_ = 0, wrong_ = 0, random_ = 0, provenRandom_ = 0;
};

// Operand pairs whose sums and products lie on, or within a few ulps of long double
// of, midpoints between doubles, next to the usual awkward values.
std::vector<std::pair<double, double>> AwkwardPairs()
{
    std::vector<std::pair<double, double>> pairs;
    const double ulp = 0x1p-52;
    for (double tail : {0.0, 0x1p-64, -0x1p-64, 0x1p-63, 0x1p-65, 0x1p-75, -0x1p-75, 0x1p-100}) {
        // 1 + k ulp plus half an ulp (a midpoint), nudged by `tail`.
        for (int k : {0, 1, 2, 3}) {
            pairs.emplace_back(1 + k * ulp, 0x1p-53 + tail);
            pairs.emplace_back(-(1 + k * ulp), -(0x1p-53 + tail));
            pairs.emplace_back(0x1p-600 * (1 + k * ulp), 0x1p-653 + 0x1p-600 * tail);
        }
    }
    // Products near midpoints: (1 + 2^-26 a)(1 + 2^-27 b) and the like.
    for (double a : {1.0, 3.0, 5.0})
        for (double b : {1.0, 1.0 + 0x1p-30, 1.0 - 0x1p-30, 3.0})
            pairs.emplace_back(1 + a * 0x1p-26, 1 + b * 0x1p-27);
    const double special[] = {0.0,      -0.0,     1.0,   -1.0,   0.5,     0x1p-1022, 0x1p-1074, -0x1p-1074,
                              0x1p-900, 0x1p-901, 1e300, -1e300, 1.7e308, 0x1p-540,  3e-160,    -7e-170};
    for (double a : special)
        for (double b : special)
            pairs.emplace_back(a, b);
    return pairs;
}

template <bool Fma>
void CheckSumsAndProducts(Comparison& c, double a, double b, bool random)
{
    bool u = false;
    double v = proven::Add(a, b, u);
    c.Check(
        "Add", v, u, [=] { return element::Add(a, b); }, random);
    u = false;
    v = proven::Sub(a, b, u);
    c.Check(
        "Sub", v, u, [=] { return element::Sub(a, b); }, random);
    u = false;
    v = proven::Mul<Fma>(a, b, u);
    c.Check(
        "Mul", v, u, [=] { return element::Mul(a, b); }, random);
    // z = -ab cancels the product's leading bits: what is left depends on the
    // product's rounding to long double, which is rarely provable (not counted).
    for (double z : {0.0, -0.0, 1.0, a, 0x1p-60, -a * b}) {
        u = false;
        v = proven::MulAdd<Fma>(z, a, b, u);
        const auto exact = [=] { return element::MulAdd(z, a, b); };
        c.Check("MulAdd", v, u, exact, random && z != -a * b);
    }
}

template <bool Fma>
void CheckAllOperations()
{
    Comparison c;
    for (const auto& [a, b] : AwkwardPairs()) {
        CheckSumsAndProducts<Fma>(c, a, b, false);
        CheckSumsAndProducts<Fma>(c, b, a, false);
    }
    std::mt19937_64 random(20261216);
    std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
    std::uniform_int_distribution<int> exponent(-40, 40);
    for (int k = 0; k < 100000; ++k) {
        const double a = std::ldexp(mantissa(random), exponent(random));
        const double b = std::ldexp(mantissa(random), exponent(random));
        CheckSumsAndProducts<Fma>(c, a, b, true);
    }

    // The sigmoid: its whole fast range and beyond, and where it rounds near 1 and 0.
    std::vector<double> arguments = {0.0, -0.0, 1e-300, -1e-30, 36.04, 36.7368005696771, 37.43,
                                     600, -600, 600.5,  -700,   745.1, -745.1,           1e10};
    for (int k = 0; k < 100000; ++k)
        arguments.push_back(std::ldexp(mantissa(random), exponent(random) / 4));
    for (int k = 0; k < 20000; ++k)
        arguments.push_back(720 * mantissa(random));
    for (double x : arguments) {
        bool u = false;
        const double v = proven::LogSig<Fma>(x, u);
        c.Check(
            "LogSig", v, u, [=] { return element::LogSig(x); }, std::fabs(x) < 600);
    }
}

TEST(ProvenArithmeticTest, ProvenValuesAreTheElementOperationsWithFusedProducts) { CheckAllOperations<true>(); }

TEST(ProvenArithmeticTest, ProvenValuesAreTheElementOperationsWithSplitProducts) { CheckAllOperations<false>(); }

// A result beyond the double range is never proven, so that the element operation
// raises its error; a subnormal product is left to the element operation too.
TEST(ProvenArithmeticTest, OverflowAndUnderflowAreLeftToTheElementOperations)
{
    bool u = false;
    proven::Mul<true>(1e300, 1e10, u);
    EXPECT_TRUE(u);
    u = false;
    proven::Add(1.7e308, 1.7e308, u);
    EXPECT_TRUE(u);
    u = false;
    proven::MulAdd<false>(1.0, 1e300, 1e300, u);
    EXPECT_TRUE(u);
    u = false;
    proven::LogSig<true>(-11357, u);
    EXPECT_TRUE(u);
    u = false;
    proven::Mul<true>(0x1p-600, 0x1p-500, u);
    EXPECT_TRUE(u);
}

}  // namespace
