#include "core/SurfaceKernel.h"

#include "core/DoubleDouble.h"
#include "core/ElementArithmetic.h"

#include <cmath>
#include <cstdint>

// How the fast pass gets the element arithmetic's doubles without its cost.
//
// At a grid point (x1, x2) hidden neuron i adds, in the forward pass,
//   t  = MulAdd(0, w0, x1)            rd53(rd64(w0 x1))
//   s  = MulAdd(t, w1, x2)            rd53(rd64(t + U)),  U = rd64(w1 x2)
//   n  = Add(s, b)                    rd53(rd64(s + b))
//   h  = LogSig(n)                    rd53(rd64(1 / rd64(1 + expl(-n))))
//   z' = MulAdd(z, w2, h)             rd53(rd64(z + rd64(w2 h)))
// where rd64 rounds to the 64-bit significand of long double and rd53 to a double.
// x87 arithmetic and its exponential cost some 40 ns a point; the fast pass
// computes the same in double and double-double arithmetic, vectorised, and
// proves for every point that its double is the element arithmetic's. Where the
// proof fails (a value too close to a rounding boundary: about one point in 130)
// the point is redone with the element operations themselves. t and U are computed exactly as above
// once per column and row; U is kept as uh + ul, both doubles.
//
// - s, n, z': error-free transforms give the nearest double to the exact sum and
//   the remainder. The double rounding rd53(rd64(v)) gives that same double unless
//   v lies within half an ulp of long double (2^-11 half-ulps of double) of a
//   midpoint between doubles; a sum is accepted when its remainder, plus bounds
//   for what is not exact (the rounding of e1 + ul, and for z' the rounding of
//   w2 h to long double, 2^-64 |w2 h|), stays below (1 - 2^-10) half-ulps. The
//   half-ulp is the smaller one at a power of two, where the spacing changes.
//   A sum of two doubles that fits in 64 bits (often a tie: b has few bits at
//   first) is rounded once only and is accepted as well.
// - h: n's exponential is separable in the grid coordinates: with X = t + U + b
//   (exact), e^-n = e^-(t+b) e^-U e^(X-n). The first factor is computed once per
//   column, the second once per row (double-double exponentials, relative error
//   below 2^-72), and X - n is the sum of the remainders above (|X - n| < 2^-41,
//   so e^(X-n) = 1 + (X - n) to 2^-83). 1 + e^-n and its reciprocal follow in
//   double-double arithmetic: sigma(n) comes out as sh + sl with a relative error
//   below 2^-70. The element arithmetic's sigmoid differs from sigma(n) by the
//   error of its exponential, the C library's expl bit for bit (ExtendedExp.h;
//   measured: 0.90 ulp of long double at worst over 3 * 10^6 arguments against
//   quadruple precision; allowed: 2 ulps, 2^-62) and two long double roundings
//   (2^-64 each). sh is accepted when sl keeps that much (SigmoidBound) from
//   half an ulp: then no midpoint between doubles lies between sh + sl, sigma(n)
//   and the element arithmetic's value, and all three round to sh.
// - The factors stay in the normal range because |t + b|, |U| <= FastRange;
//   larger neurons take the element operations at every point.

namespace bptrainer {

namespace detail {

SurfaceScratch::SurfaceScratch(int samples)
    : t(samples), ch(samples), cl(samples), uh(samples), ul(samples), dh(samples), dl(samples), argHi(samples),
      argLo(samples), h(samples), marks(samples)
{
}

namespace {

// A sum's remainder, with the bounds of what is not exact, must stay below
// (1 - 2^-10) times half the spacing of the doubles at the sum (see above).
constexpr double SumBound = 0x1p-53 * (1 - 0x1p-10);
// The distance by which the sigmoid's double-double value and the element
// arithmetic's may differ, relative to the sigmoid: 2^-70 for the first, two ulps
// of expl (2^-62) and two long double roundings (2^-63) for the second.
constexpr double SigmoidBound = 0x1.82p-62;

// How a point whose fast value was not proven is marked: only its sum, or its
// hidden output (and so its sum) too.
constexpr std::int64_t SumNotProven = 1;
constexpr std::int64_t HiddenNotProven = 2;

// The element operations for one point whose fast value was not proven.
double ExactHidden(double t, double w1, double x2, double b)
{
    return element::LogSig(element::Add(element::MulAdd(t, w1, x2), b));
}

// Whether none of eight marks is set.
bool NoneMarked(const std::int64_t* marks)
{
    std::int64_t any = 0;
    for (int i = 0; i < 8; ++i)
        any |= marks[i];
    return any == 0;
}

// What one grid row shares: U = uh + ul and e^-U = dh + dl for its input 2, the
// neuron's threshold and output weight.
struct RowTerms {
    double uh, ul, dh, dl, b, w2;
};

// Adds the neuron's term to the running sums zr of one row wherever the fast
// values are proven (see above); elsewhere leaves the sum and marks the point.
// The arrays never overlap (__restrict), which lets the loop be vectorised
// without run-time overlap checks.
template <bool Fma>
[[gnu::always_inline]] inline void FastRow(const RowTerms& r, const double* __restrict t, const double* __restrict ch,
                                           const double* __restrict cl, int samples, double* __restrict zr,
                                           double* __restrict h, std::int64_t* __restrict marks)
{
    const double uh = r.uh, ul = r.ul, dh = r.dh, dl = r.dl, b = r.b, w2 = r.w2;
    for (int k = 0; k < samples; ++k) {
        // s = rd(t + uh + ul) with its remainder; v is rounded, by 2^-53 |v| at most.
        double partial, e1;
        dd::TwoSum(t[k], uh, partial, e1);
        const double v = e1 + ul;
        double sum, rest1;
        dd::TwoSum(partial, v, sum, rest1);
        // n = rd(s + b), exact remainder.
        double n, rest2;
        dd::TwoSum(sum, b, n, rest2);
        const bool netProven = (std::fabs(rest1) + 0x1p-52 * std::fabs(v) < dd::Spacing(sum) * SumBound) &
                               ((std::fabs(rest2) < dd::Spacing(n) * SumBound) | dd::FitsLongDouble(n, rest2));
        const double netRest = rest1 + rest2;  // X - n, to 2^-97 relative to e^-n

        // E = e^-n = c d (1 + X - n); D = 1 + E; sigma = 1 / D = sh + sl.
        double eh, el;
        dd::MulLoose<Fma>(ch[k], cl[k], dh, dl, eh, el);
        el += eh * netRest;
        double dh1, dl1;
        dd::FastTwoSum(std::max(1.0, eh), std::min(1.0, eh), dh1, dl1);
        dl1 += el;
        const double q = 1.0 / dh1;
        double qd, qde;
        dd::TwoProd<Fma>(q, dh1, qd, qde);
        const double rho = ((1.0 - qd) - qde) - q * dl1;  // 1 - q D
        double sh, sl;
        dd::FastTwoSum(q, q * rho, sh, sl);
        const bool sigmoidProven = std::fabs(sl) < dd::Spacing(sh) * 0x1p-53 - SigmoidBound * sh;

        // z' = rd(z + ph + pl) with its remainder, as for s; rd64(w2 h) moves the
        // sum by at most 2^-64 |w2 h| <= 2^-63 |ph|.
        double ph, pl;
        dd::TwoProd<Fma>(w2, sh, ph, pl);
        double partialSum, e3;
        dd::TwoSum(zr[k], ph, partialSum, e3);
        const double v3 = e3 + pl;
        double zs, rest3;
        dd::TwoSum(partialSum, v3, zs, rest3);
        const bool sumProven =
            std::fabs(rest3) + 0x1p-52 * std::fabs(v3) + 0x1p-63 * std::fabs(ph) < dd::Spacing(zs) * SumBound;

        const bool hidden = netProven & sigmoidProven;
        const bool proven = hidden & sumProven;
        h[k] = sh;
        marks[k] = proven ? 0 : hidden ? SumNotProven : HiddenNotProven;
        zr[k] = proven ? zs : zr[k];
    }
}

template <bool Fma>
[[gnu::always_inline]] inline void AddNeuronRows(const SurfaceNeuron& neuron, const SurfaceBand& band,
                                                 SurfaceScratch& s)
{
    const double w0 = neuron.w0, w1 = neuron.w1, b = neuron.b, w2 = neuron.w2;
    const double* x = band.x;
    const int samples = band.samples;

    // Per column: t exactly as the element arithmetic has it, and e^-(t + b).
    for (int k = 0; k < samples; ++k) {
        s.t[k] = element::MulAdd(0.0, w0, x[k]);
        dd::TwoSum(-s.t[k], -b, s.argHi[k], s.argLo[k]);
    }
    dd::Exp<Fma>(s.argHi.data(), s.argLo.data(), s.ch.data(), s.cl.data(), samples);

    // Per row: U = rd64(w1 x2) as a double and the rest (exact), and e^-U.
    const int rows = band.endRow - band.firstRow;
    for (int r = 0; r < rows; ++r) {
        const long double u = static_cast<long double>(w1) * x[band.firstRow + r];
        s.uh[r] = static_cast<double>(u);
        s.ul[r] = static_cast<double>(u - s.uh[r]);
        s.argHi[r] = -s.uh[r];
        s.argLo[r] = -s.ul[r];
    }
    dd::Exp<Fma>(s.argHi.data(), s.argLo.data(), s.dh.data(), s.dl.data(), rows);

    for (int r = 0; r < rows; ++r) {
        const int row = band.firstRow + r;
        double* zr = band.sums + static_cast<long>(row) * samples;
        const RowTerms terms{s.uh[r], s.ul[r], s.dh[r], s.dl[r], b, w2};
        FastRow<Fma>(terms, s.t.data(), s.ch.data(), s.cl.data(), samples, zr, s.h.data(), s.marks.data());
        // Few points are marked: skip eight unmarked ones at a time.
        for (int k = 0; k < samples; ++k) {
            if (k % 8 == 0 && k + 8 <= samples && NoneMarked(&s.marks[k])) {
                k += 7;
                continue;
            }
            if (s.marks[k] == 0)
                continue;
            const double h = s.marks[k] == HiddenNotProven ? ExactHidden(s.t[k], w1, x[row], b) : s.h[k];
            zr[k] = element::MulAdd(zr[k], w2, h);
        }
    }
}

[[gnu::target("arch=x86-64-v4")]] void AddNeuronAvx512(const SurfaceNeuron& neuron, const SurfaceBand& band,
                                                       SurfaceScratch& s)
{
    AddNeuronRows<true>(neuron, band, s);
}

[[gnu::target("arch=x86-64-v3")]] void AddNeuronAvx2(const SurfaceNeuron& neuron, const SurfaceBand& band,
                                                     SurfaceScratch& s)
{
    AddNeuronRows<true>(neuron, band, s);
}

void AddNeuronBaseline(const SurfaceNeuron& neuron, const SurfaceBand& band, SurfaceScratch& s)
{
    AddNeuronRows<false>(neuron, band, s);
}

}  // namespace

void AddNeuronFast(SurfaceInstructions set, const SurfaceNeuron& neuron, const SurfaceBand& band,
                   SurfaceScratch& scratch)
{
    switch (set) {
    case SurfaceInstructions::Avx512:
        AddNeuronAvx512(neuron, band, scratch);
        return;
    case SurfaceInstructions::Avx2Fma:
        AddNeuronAvx2(neuron, band, scratch);
        return;
    case SurfaceInstructions::Baseline:
        break;
    }
    AddNeuronBaseline(neuron, band, scratch);
}

void AddNeuronExact(const SurfaceNeuron& neuron, const SurfaceBand& band)
{
    for (int row = band.firstRow; row < band.endRow; ++row) {
        double* zr = band.sums + static_cast<long>(row) * band.samples;
        for (int k = 0; k < band.samples; ++k) {
            const double t = element::MulAdd(0.0, neuron.w0, band.x[k]);
            zr[k] = element::MulAdd(zr[k], neuron.w2, ExactHidden(t, neuron.w1, band.x[row], neuron.b));
        }
    }
}

}  // namespace detail

}  // namespace bptrainer
