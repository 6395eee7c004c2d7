#pragma once

// The element operations behind the matrix library. Each one evaluates its expression
// with a 64-bit significand (long double on x86-64) and rounds the result to a double
// where it is stored. A stored result that is not finite although its operands were
// raises FloatingPointError: an infinity is an overflow, a NaN an invalid operation.
// Infinities and NaNs already present in the operands pass through silently, as
// IEEE arithmetic has it; underflow to 0 or a subnormal is never an error.

#include "core/ExtendedExp.h"

#include <cmath>

namespace bptrainer {

namespace element {

// Raises the error for a non-finite stored result, or returns it when an operand
// was already infinite or NaN. Kept out of line: it runs only when things go wrong.
[[gnu::cold]] double NonFiniteResult(double stored, double a, double b, double c);

inline double Store(long double value, double a, double b = 0.0, double c = 0.0)
{
    const double stored = static_cast<double>(value);
    if (std::isfinite(stored)) [[likely]]
        return stored;
    return NonFiniteResult(stored, a, b, c);
}

inline double Add(double a, double b) { return Store(static_cast<long double>(a) + b, a, b); }
inline double Sub(double a, double b) { return Store(static_cast<long double>(a) - b, a, b); }
inline double Mul(double a, double b) { return Store(static_cast<long double>(a) * b, a, b); }

// sum + a * b, the step of a running sum that is stored after every added product.
inline double MulAdd(double sum, double a, double b) { return Store(sum + static_cast<long double>(a) * b, sum, a, b); }

// e^x beyond the long double range is an overflow even though the sigmoid built on
// it would round to 0.
[[gnu::cold]] [[noreturn]] void ExpOverflow();

// The logistic sigmoid 1 / (1 + e^(-x)), e^(-x) as expl computes it (ExtendedExp.h).
inline double LogSig(double x)
{
    const long double e = Exp(-static_cast<long double>(x));
    if (std::isinf(e) && std::isfinite(x)) [[unlikely]]
        ExpOverflow();
    return Store(1.0L / (1.0L + e), x);
}

}  // namespace element

}  // namespace bptrainer
