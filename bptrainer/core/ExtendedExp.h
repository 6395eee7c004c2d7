#pragma once

// e^x with a 64-bit significand, bit for bit what the C library's expl returns, at a
// fraction of the cost of calling it.
//
// On x86-64, glibc's expl (sysdeps/x86_64/fpu/e_expl.S, public domain) computes e^x
// with a short sequence of x87 instructions: x log2(e) = i + f with i an integer,
// 2^f from f2xm1, then scaled by 2^i. Around that sequence a call sorts out special
// arguments with fxam, saves, changes and restores the x87 control word so that its
// two roundings to an integer go to nearest, and passes its argument and result
// through memory; for the trainer, which asks for e^x once per neuron and pattern (twelve
// times per cycle with two hidden neurons), that costs more than the arithmetic and keeps consecutive calls apart.
//
// Exp runs the library's main sequence inline: the same instructions on the same
// operands in the same order, with the library's two constants, so it returns the
// same bits for every argument. It leaves out
//  - the control-word switch: it rounds to nearest, which is the mode this program
//    always runs in (nothing in it chooses another), so the switch changes nothing;
//  - the argument checks: Exp takes the main sequence for exactly the arguments the
//    library does (2^-67 <= |x| < 2^15) and calls expl itself for all others (tiny,
//    huge, infinite and NaN ones);
//  - a last check that only raises the underflow flag for a subnormal result: it
//    changes no value, and nothing here reads the flags.
// Where long double is not the x87 format, Exp is simply expl.

#include <cfloat>
#include <cmath>

namespace bptrainer {

namespace element {

#if defined(__x86_64__) && LDBL_MANT_DIG == 64

namespace detail {

// e^x for 2^-67 <= |x| < 2^15. The stack comments show st(0), st(1), ... after each
// instruction.
inline long double ExpMainSequence(long double x)
{
    // log2(e) = C0 + C1: C0 holds its leading 16 bits, so that C0 xi is exact.
    static constexpr long double C0 = 0xb8aap-15L;
    static constexpr long double C1 = 0xeca5705fc2eefa20p-81L;
    long double result;
    asm("fldl2e\n\t"               // log2(e), x
        "fmul %%st(1), %%st\n\t"   // x log2(e), x
        "frndint\n\t"              // i, x
        "fld %%st(1)\n\t"          // x, i, x
        "frndint\n\t"              // xi, i, x
        "fld %%st(1)\n\t"          // i, xi, i, x
        "fldt %[c0]\n\t"           // C0, i, xi, i, x
        "fld %%st(2)\n\t"          // xi, C0, i, xi, i, x
        "fmul %%st(1), %%st\n\t"   // C0 xi, C0, i, xi, i, x
        "fsubp %%st, %%st(2)\n\t"  // C0, f = C0 xi - i, xi, i, x
        "fld %%st(4)\n\t"          // x, C0, f, xi, i, x
        "fsub %%st(3), %%st\n\t"   // xf = x - xi, C0, f, xi, i, x
        "fmulp %%st, %%st(1)\n\t"  // C0 xf, f, xi, i, x
        "faddp %%st, %%st(1)\n\t"  // f += C0 xf, xi, i, x
        "fldt %[c1]\n\t"           // C1, f, xi, i, x
        "fmul %%st(4), %%st\n\t"   // C1 x, f, xi, i, x
        "faddp %%st, %%st(1)\n\t"  // f += C1 x, xi, i, x
        "f2xm1\n\t"                // 2^f - 1, xi, i, x
        "fld1\n\t"                 // 1, 2^f - 1, xi, i, x
        "faddp\n\t"                // 2^f, xi, i, x
        "fstp %%st(1)\n\t"         // 2^f, i, x
        "fscale\n\t"               // 2^f 2^i, i, x
        "fstp %%st(1)\n\t"         // e^x, x
        "fstp %%st(1)"             // e^x
        : "=t"(result)
        : "0"(x), [c0] "m"(C0), [c1] "m"(C1)
        : "st(1)", "st(2)", "st(3)", "st(4)", "st(5)", "st(6)", "st(7)");
    return result;
}

}  // namespace detail

inline long double Exp(long double x)
{
    const long double magnitude = __builtin_fabsl(x);  // NaN fails both comparisons
    if (magnitude >= 0x1p-67L && magnitude < 0x1p15L) [[likely]]
        return detail::ExpMainSequence(x);
    return std::exp(x);
}

#else

inline long double Exp(long double x) { return std::exp(x); }

#endif

}  // namespace element

}  // namespace bptrainer
