#pragma once
// Double-double arithmetic: a value held as an unevaluated sum hi + lo of two
// doubles, and the error-free transforms it is built from. The decision surface
// uses it to know the logistic sigmoid well beyond double precision, so that it
// can tell when a fast value rounds to the same double as the element arithmetic.
//
// Every function works in round-to-nearest double arithmetic without contraction
// (the project compiles as ISO C++, where a * b + c is never fused). `Fma` says
// whether the fused multiply-add may be used; without it the exact product comes
// from Dekker's splitting, which is exact for the magnitudes used here (no
// overflow of the split, no underflow of the parts).

#include <bit>
#include <cmath>
#include <cstdint>

namespace bptrainer {

namespace dd {

// s + e == a + b exactly, s = fl(a + b).
[[gnu::always_inline]] inline void TwoSum(double a, double b, double& s, double& e)
{
    s = a + b;
    const double bb = s - a;
    e = (a - (s - bb)) + (b - bb);
}

// The same when |a| >= |b| (or a == 0).
[[gnu::always_inline]] inline void FastTwoSum(double a, double b, double& s, double& e)
{
    s = a + b;
    e = b - (s - a);
}

// p + e == a * b exactly, p = fl(a * b).
template <bool Fma>
[[gnu::always_inline]] inline void TwoProd(double a, double b, double& p, double& e)
{
    p = a * b;
    if constexpr (Fma) {
        e = std::fma(a, b, -p);
    } else {
        constexpr double Split = 134217729.0;  // 2^27 + 1
        const double ca = Split * a;
        const double ah = ca - (ca - a);
        const double al = a - ah;
        const double cb = Split * b;
        const double bh = cb - (cb - b);
        const double bl = b - bh;
        e = ((ah * bh - p) + ah * bl + al * bh) + al * bl;
    }
}

// p + e = (ah + al) * (bh + bl) with a relative error below 2^-104 for
// normalised operands; not normalised (|e| may pass half an ulp of p a little).
template <bool Fma>
[[gnu::always_inline]] inline void MulLoose(double ah, double al, double bh, double bl, double& p, double& e)
{
    TwoProd<Fma>(ah, bh, p, e);
    e += ah * bl + al * bh;
}

// The same, normalised (|lo| <= half an ulp of hi).
template <bool Fma>
[[gnu::always_inline]] inline void Mul(double ah, double al, double bh, double bl, double& hi, double& lo)
{
    double p, e;
    MulLoose<Fma>(ah, al, bh, bl, p, e);
    FastTwoSum(p, e, hi, lo);
}

[[gnu::always_inline]] inline std::uint64_t Bits(double x) { return std::bit_cast<std::uint64_t>(x); }

// Half the spacing of the doubles above a normal x: 2^(exponent(x) - 53); 0 for
// zero and subnormals, infinity for infinities and NaNs.
[[gnu::always_inline]] inline double HalfUlp(double x)
{
    return std::bit_cast<double>(Bits(x) & 0x7ff0000000000000u) * 0x1p-53;
}

// 2^53 times half the smaller spacing of the doubles on the two sides of a normal
// x: 2^exponent(x), or half that when x is a power of two (the doubles below it
// lie twice as dense). Every number within 2^-53 Spacing(x) of x, exclusive,
// rounds to x. 0 for zero and subnormals, infinity for infinities and NaNs.
[[gnu::always_inline]] inline double Spacing(double x)
{
    // x (1 - 2^-52) keeps the exponent of x unless x is a power of two.
    return std::bit_cast<double>(Bits(x * (1 - 0x1p-52)) & 0x7ff0000000000000u);
}

// Whether hi + lo (hi = fl(hi + lo), as TwoSum leaves them) has at most 64
// significant bits, so that rounding it to long double changes nothing and
// rounding it to a double then gives hi, ties included. Adding c rounds lo to a
// multiple of ulp(c) = 2^-63 * 2^exponent(hi), the spacing of long doubles at hi.
[[gnu::always_inline]] inline bool FitsLongDouble(double hi, double lo)
{
    const double c = 0x1.8p42 * HalfUlp(hi);
    return (lo + c) - c == lo;
}

// e^a for a = ah + al, |a| <= 620 (al at most an ulp of ah or so), as
// (hi, lo) with a relative error below 2^-72, for `n` arguments.
//
// a = k ln2/64 + r with |r| <= ln2/128; e^a = 2^(k div 64) * 2^((k mod 64)/64) * e^r.
// The reduction is exact up to 2^-96: k ln2/64 is split into three parts, the first
// short enough that k times it is exact. e^r = 1 + r + r^2/2 + ... + r^7/7! (the
// remainder is below 2^-75.5), with 1 + r + r^2/2 kept in double-double and the
// higher terms (below 2^-25) in double; the table holds 2^(j/64) to 2^-106.
template <bool Fma>
[[gnu::always_inline]] inline void Exp(const double* ah, const double* al, double* hi, double* lo, int n);

// The same for one argument.
template <bool Fma>
[[gnu::always_inline]] inline void ExpOne(double ah, double al, double& hi, double& lo);

namespace detail {

// 2^(j/64) for j = 0..63 as a double and the rest.
inline constexpr double Exp2Table[64][2] = {
    {0x1.0000000000000p+0, 0x0.0p+0},
    {0x1.02c9a3e778061p+0, -0x1.19083535b085dp-56},
    {0x1.059b0d3158574p+0, 0x1.d73e2a475b465p-55},
    {0x1.0874518759bc8p+0, 0x1.186be4bb284ffp-57},
    {0x1.0b5586cf9890fp+0, 0x1.8a62e4adc610bp-54},
    {0x1.0e3ec32d3d1a2p+0, 0x1.03a1727c57b53p-59},
    {0x1.11301d0125b51p+0, -0x1.6c51039449b3ap-54},
    {0x1.1429aaea92de0p+0, -0x1.32fbf9af1369ep-54},
    {0x1.172b83c7d517bp+0, -0x1.19041b9d78a76p-55},
    {0x1.1a35beb6fcb75p+0, 0x1.e5b4c7b4968e4p-55},
    {0x1.1d4873168b9aap+0, 0x1.e016e00a2643cp-54},
    {0x1.2063b88628cd6p+0, 0x1.dc775814a8495p-55},
    {0x1.2387a6e756238p+0, 0x1.9b07eb6c70573p-54},
    {0x1.26b4565e27cddp+0, 0x1.2bd339940e9d9p-55},
    {0x1.29e9df51fdee1p+0, 0x1.612e8afad1255p-55},
    {0x1.2d285a6e4030bp+0, 0x1.0024754db41d5p-54},
    {0x1.306fe0a31b715p+0, 0x1.6f46ad23182e4p-55},
    {0x1.33c08b26416ffp+0, 0x1.32721843659a6p-54},
    {0x1.371a7373aa9cbp+0, -0x1.63aeabf42eae2p-54},
    {0x1.3a7db34e59ff7p+0, -0x1.5e436d661f5e3p-56},
    {0x1.3dea64c123422p+0, 0x1.ada0911f09ebcp-55},
    {0x1.4160a21f72e2ap+0, -0x1.ef3691c309278p-58},
    {0x1.44e086061892dp+0, 0x1.89b7a04ef80d0p-59},
    {0x1.486a2b5c13cd0p+0, 0x1.3c1a3b69062f0p-56},
    {0x1.4bfdad5362a27p+0, 0x1.d4397afec42e2p-56},
    {0x1.4f9b2769d2ca7p+0, -0x1.4b309d25957e3p-54},
    {0x1.5342b569d4f82p+0, -0x1.07abe1db13cadp-55},
    {0x1.56f4736b527dap+0, 0x1.9bb2c011d93adp-54},
    {0x1.5ab07dd485429p+0, 0x1.6324c054647adp-54},
    {0x1.5e76f15ad2148p+0, 0x1.ba6f93080e65ep-54},
    {0x1.6247eb03a5585p+0, -0x1.383c17e40b497p-54},
    {0x1.6623882552225p+0, -0x1.bb60987591c34p-54},
    {0x1.6a09e667f3bcdp+0, -0x1.bdd3413b26456p-54},
    {0x1.6dfb23c651a2fp+0, -0x1.bbe3a683c88abp-57},
    {0x1.71f75e8ec5f74p+0, -0x1.16e4786887a99p-55},
    {0x1.75feb564267c9p+0, -0x1.0245957316dd3p-54},
    {0x1.7a11473eb0187p+0, -0x1.41577ee04992fp-55},
    {0x1.7e2f336cf4e62p+0, 0x1.05d02ba15797ep-56},
    {0x1.82589994cce13p+0, -0x1.d4c1dd41532d8p-54},
    {0x1.868d99b4492edp+0, -0x1.fc6f89bd4f6bap-54},
    {0x1.8ace5422aa0dbp+0, 0x1.6e9f156864b27p-54},
    {0x1.8f1ae99157736p+0, 0x1.5cc13a2e3976cp-55},
    {0x1.93737b0cdc5e5p+0, -0x1.75fc781b57ebcp-57},
    {0x1.97d829fde4e50p+0, -0x1.d185b7c1b85d1p-54},
    {0x1.9c49182a3f090p+0, 0x1.c7c46b071f2bep-56},
    {0x1.a0c667b5de565p+0, -0x1.359495d1cd533p-54},
    {0x1.a5503b23e255dp+0, -0x1.d2f6edb8d41e1p-54},
    {0x1.a9e6b5579fdbfp+0, 0x1.0fac90ef7fd31p-54},
    {0x1.ae89f995ad3adp+0, 0x1.7a1cd345dcc81p-54},
    {0x1.b33a2b84f15fbp+0, -0x1.2805e3084d708p-57},
    {0x1.b7f76f2fb5e47p+0, -0x1.5584f7e54ac3bp-56},
    {0x1.bcc1e904bc1d2p+0, 0x1.23dd07a2d9e84p-55},
    {0x1.c199bdd85529cp+0, 0x1.11065895048ddp-55},
    {0x1.c67f12e57d14bp+0, 0x1.2884dff483cadp-54},
    {0x1.cb720dcef9069p+0, 0x1.503cbd1e949dbp-56},
    {0x1.d072d4a07897cp+0, -0x1.cbc3743797a9cp-54},
    {0x1.d5818dcfba487p+0, 0x1.2ed02d75b3707p-55},
    {0x1.da9e603db3285p+0, 0x1.c2300696db532p-54},
    {0x1.dfc97337b9b5fp+0, -0x1.1a5cd4f184b5cp-54},
    {0x1.e502ee78b3ff6p+0, 0x1.39e8980a9cc8fp-55},
    {0x1.ea4afa2a490dap+0, -0x1.e9c23179c2893p-54},
    {0x1.efa1bee615a27p+0, 0x1.dc7f486a4b6b0p-54},
    {0x1.f50765b6e4540p+0, 0x1.9d3e12dd8a18bp-54},
    {0x1.fa7c1819e90d8p+0, 0x1.74853f3a5931ep-55},
};

// ln2/64 = L1 + L2 + L3 to 2^-150; L1 has 29 significant bits, so k * L1 is exact
// for |k| < 2^24.
constexpr double L1 = 0x1.62e42ff000000p-7;
constexpr double L2 = -0x1.718432a1b0e26p-41;
constexpr double L3 = -0x1.9ff0342542fc3p-96;
constexpr double InvL = 0x1.71547652b82fep+6;  // 64/ln2
constexpr double Shifter = 0x1.8p52;           // adding it rounds to an integer

}  // namespace detail

template <bool Fma>
[[gnu::always_inline]] inline void ExpOne(double a, double al, double& hi, double& lo)
{
    using namespace detail;
    // k = a * 64/ln2 rounded to an integer (not necessarily the nearest one:
    // any k keeps |r| within ln2/128 plus a few ulps).
    // (Fused or not, as the processor allows: both give such a k.)
    const double shifted = Fma ? std::fma(a, InvL, Shifter) : a * InvL + Shifter;
    const double k = shifted - Shifter;
    const std::int64_t ki = static_cast<std::int64_t>(Bits(shifted) - Bits(Shifter));

    // r = a - k ln2/64 as rh + rl: a - k L1 is exact (the result fits in 53
    // bits), k L2 is taken exactly, k L3 and the rounding of rl stay below 2^-96.
    const double r1 = Fma ? std::fma(-k, L1, a) : a - k * L1;
    double p2, e2;
    TwoProd<Fma>(k, L2, p2, e2);
    double rh, rl;
    TwoSum(r1, -p2, rh, rl);
    rl += (al - e2) - k * L3;
    FastTwoSum(rh, rl, rh, rl);

    // e^r = (1 + rh) + rh^2/2 + [rl + rh rl + rh^3/6 + ... + rh^7/5040].
    double sq, sqe;
    TwoProd<Fma>(rh, rh, sq, sqe);
    const double cube = sq * rh;
    // Estrin's scheme: the terms in parallel rather than one after the other.
    const double higher =
        cube * ((1.0 / 6 + rh * (1.0 / 24)) + sq * ((1.0 / 120 + rh * (1.0 / 720)) + sq * (1.0 / 5040)));
    double s0, e0;
    FastTwoSum(1.0, rh, s0, e0);
    // The small terms summed as a tree, so that they wait for one another less.
    const double small = (higher + rh * rl) + ((0.5 * sqe + rl) + e0);
    double eh, el;
    FastTwoSum(s0, 0.5 * sq, eh, el);
    // Not normalised again: |el| stays below 2^-24 eh, and the product below takes
    // it in (rounding it by less than 2^-76 of the result) and normalises its own.
    el += small;

    // Times 2^(j/64) and 2^m, k = 64 m + j.
    const std::int64_t j = ki & 63;
    const std::int64_t m = ki >> 6;
    double ph, pl;
    Mul<Fma>(Exp2Table[j][0], Exp2Table[j][1], eh, el, ph, pl);
    const double scale = std::bit_cast<double>(static_cast<std::uint64_t>(m + 1023) << 52);
    hi = ph * scale;
    lo = pl * scale;
}

template <bool Fma>
[[gnu::always_inline]] inline void Exp(const double* ah, const double* al, double* hi, double* lo, int n)
{
    for (int i = 0; i < n; ++i)
        ExpOne<Fma>(ah[i], al[i], hi[i], lo[i]);
}

}  // namespace dd

}  // namespace bptrainer
