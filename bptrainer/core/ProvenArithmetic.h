#pragma once
// The element operations of ElementArithmetic.h computed in double and double-double
// arithmetic, each with a proof that its double is exactly the one the element
// operation stores. An operation that cannot prove its value sets `unproven`; the
// caller then takes the element operation itself for that value. The values of
// unproven operations are meaningless, but never trap: the operations are free of
// branches, so that loops over them can be vectorised.
//
// An element operation evaluates with a 64-bit significand and rounds to a double:
// rd53(rd64(v)). That double rounding gives the nearest double to v, which the fast
// operations find, unless v lies within half an ulp of long double (2^-11 half-ulps of
// double) of a midpoint between two doubles. So:
// - a sum (Add, Sub) is the nearest double s with its exact remainder e (TwoSum); it is
//   proven when |e| stays below (1 - 2^-10) half-ulps of s, or when s + e has at most 64
//   significant bits (rounded once only, ties included);
// - a product (Mul) is the nearest double p with its exact remainder (TwoProd), proven
//   alike; the remainder is exact only while nothing underflows, so products below
//   2^-900 are proven only when exactly zero;
// - MulAdd(z, a, b) = rd53(rd64(z + rd64(a b))) is z + ph + pl in double-double, with
//   bounds for the rounding of the small terms and of rd64(a b) (2^-64 |a b|), as the
//   decision surface computes its sums (SurfaceKernel.cpp);
// - LogSig is the sigmoid from a double-double exponential and reciprocal (relative
//   error below 2^-70); the element operation's value differs from the true sigmoid by
//   at most 2 ulps of expl and two long double roundings (SigmoidBound); the double is
//   proven when neither can move it across a midpoint. Only |x| <= FastSigmoidRange.
// Signed zeros follow from the double operations themselves, which treat them as the
// x87 unit does (x + (-x) = +0, -0 + -0 = -0, a zero product carries the product's sign).
//
// Everything assumes round to nearest, no flush of subnormals to zero and no
// contraction of a * b + c (the project compiles as ISO C++); Fma says whether the
// fused multiply-add may be used for exact products.

#include "core/DoubleDouble.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace bptrainer {

namespace proven {

// A remainder must stay below this many times Spacing (see dd::Spacing).
constexpr double SumBound = 0x1p-53 * (1 - 0x1p-10);
// The sigmoid's double-double value and the element arithmetic's may differ by this
// much relative to the sigmoid: 2^-70 for the first, two ulps of expl (2^-62) and two
// long double roundings (2^-63) for the second.
constexpr double SigmoidBound = 0x1.82p-62;
// Products at least this large have exact remainders, their partial products included.
constexpr double SmallestProven = 0x1p-900;
// The double-double exponential holds for arguments up to 620 in magnitude.
constexpr double FastSigmoidRange = 600;

// Whether the double s is the double rounding of s + e (e the exact remainder of a
// sum of two doubles, or of a product).
[[gnu::always_inline]] inline bool RoundsOnceAlike(double s, double e)
{
    return (std::fabs(e) < dd::Spacing(s) * SumBound) | dd::FitsLongDouble(s, e);
}

// rd53(rd64(a + b)).
[[gnu::always_inline]] inline double Add(double a, double b, bool& unproven)
{
    double s, e;
    dd::TwoSum(a, b, s, e);
    unproven |= !RoundsOnceAlike(s, e);
    return s;
}

// rd53(rd64(a - b)): rounding a + (-b), signed zeros included.
[[gnu::always_inline]] inline double Sub(double a, double b, bool& unproven) { return Add(a, -b, unproven); }

// rd53(rd64(a b)).
template <bool Fma>
[[gnu::always_inline]] inline double Mul(double a, double b, bool& unproven)
{
    double p, e;
    dd::TwoProd<Fma>(a, b, p, e);
    // (A product that falls exactly on a midpoint is left unproven: with operands of
    // 53 bits that is rare enough not to pay for the test.)
    const bool exactZero = (a == 0) | (b == 0);
    unproven |= !(exactZero | ((std::fabs(p) >= SmallestProven) & (std::fabs(e) < dd::Spacing(p) * SumBound)));
    return p;
}

// rd53(rd64(z + rd64(a b))), the step of a running sum of products.
template <bool Fma>
[[gnu::always_inline]] inline double MulAdd(double z, double a, double b, bool& unproven)
{
    double ph, pl;
    dd::TwoProd<Fma>(a, b, ph, pl);
    double partial, e1;
    dd::TwoSum(z, ph, partial, e1);
    const double v = e1 + pl;  // rounded, by 2^-53 |v| at most
    double sum, rest;
    dd::TwoSum(partial, v, sum, rest);
    // A product exact in double makes this a sum of two doubles, proven as Add.
    const bool exactProduct = pl == 0;
    const bool productOk = (std::fabs(ph) >= SmallestProven) | (a == 0) | (b == 0);
    const bool bounded =
        (std::fabs(rest) + 0x1p-52 * std::fabs(v) + 0x1p-63 * std::fabs(ph) < dd::Spacing(sum) * SumBound) &
        (std::fabs(sum) >= SmallestProven);
    const bool once = exactProduct & RoundsOnceAlike(sum, rest);
    // A zero sum is exact (the product then fits a double); its sign is that of z + ph.
    const bool zero = sum == 0;
    unproven |= !(productOk & (bounded | once) & (!zero | exactProduct));
    return zero ? z + ph : sum;
}

// MulAdd(0, a, b): the product, a zero product as +0 (0 + -0 = +0).
template <bool Fma>
[[gnu::always_inline]] inline double Product(double a, double b, bool& unproven)
{
    return 0.0 + Mul<Fma>(a, b, unproven);
}

// MulAdd(z, a, b) where a b is exact in double, as it is for b = 0 or b = 1: then
// rd64(a b) = a b and the step is a sum of two doubles.
[[gnu::always_inline]] inline double AddExactProduct(double z, double a, double b, bool& unproven)
{
    return Add(z, a * b, unproven);
}

// 1 / (1 + e^-x).
template <bool Fma>
[[gnu::always_inline]] inline double LogSig(double x, bool& unproven)
{
    const bool inRange = std::fabs(x) <= FastSigmoidRange;
    // Outside the range the exponential is taken of 0 instead, so that nothing
    // overflows; the value is then not proven. (A mask, not a choice: GCC vectorises
    // the loops around it only so.)
    const std::uint64_t keep = -static_cast<std::uint64_t>(inRange);
    const double arg = std::bit_cast<double>(std::bit_cast<std::uint64_t>(-x) & keep);
    double eh, el;
    dd::ExpOne<Fma>(arg, 0.0, eh, el);
    // D = 1 + E, sigma = 1 / D = sh + sl.
    double dh, dl;
    dd::FastTwoSum(std::max(1.0, eh), std::min(1.0, eh), dh, dl);
    dl += el;
    const double q = 1.0 / dh;
    double rho;  // 1 - q D
    if constexpr (Fma) {
        rho = std::fma(-q, dh, 1.0) - q * dl;  // 1 - q dh is a double when q = rd(1 / dh)
    } else {
        double qd, qde;
        dd::TwoProd<Fma>(q, dh, qd, qde);
        rho = ((1.0 - qd) - qde) - q * dl;
    }
    double sh, sl;
    dd::FastTwoSum(q, q * rho, sh, sl);
    unproven |= !(inRange & (std::fabs(sl) < dd::Spacing(sh) * 0x1p-53 - SigmoidBound * sh));
    return sh;
}

}  // namespace proven

}  // namespace bptrainer
