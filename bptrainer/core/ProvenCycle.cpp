#include "core/ProvenCycle.h"

#include "core/ElementArithmetic.h"
#include "core/ProvenArithmetic.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

// Every fast value below mirrors one element operation of the cycle in CycleSteps.h,
// with the operands in the same order: MatMul's running sums start at 0 and add
// products (a product with a column of ones too), MatScale multiplies by the rate.
// Products with an input or with a one are exact (the inputs are 0 or 1), so those
// steps are plain sums, and 0 + x needs no proof at all.

namespace bptrainer {

namespace detail {

namespace {

constexpr int Q = ProvenNetwork::Patterns;
using Arrays = ProvenNetwork::Arrays;

// ---- The element operations, for the values not proven -----------------------------

namespace exact {

using namespace element;

double HiddenNet(const Arrays& a, int i, double p0, double p1)
{
    return Add(MulAdd(MulAdd(0.0, a.w10[i], p0), a.w11[i], p1), MulAdd(0.0, a.b1[i], 1.0));
}

double Threshold(double d, double r, bool thresholdsUsed)
{
    const double scaled = Mul(r, MulAdd(0.0, d, 1.0));
    return thresholdsUsed ? scaled : Mul(0.0, scaled);
}

// The output delta s (1 - s) (t - s).
double OutputDelta(double t, double o) { return Mul(Mul(Sub(t, o), o), Sub(1.0, o)); }

double HiddenDelta(double h, double w2, double od) { return Mul(Mul(h, MulAdd(0.0, w2, od)), Sub(1.0, h)); }

}  // namespace exact

// ---- Stages shared by both modes -----------------------------------------------------

// The hidden outputs for one pattern's inputs, into h.
template <bool Fma, int N>
[[gnu::always_inline]] inline void HiddenOutputs(const Arrays& a, double p0, double p1, double* __restrict h)
{
    const int n = N > 0 ? N : a.hidden;
    const double* __restrict w10 = a.w10;
    const double* __restrict w11 = a.w11;
    const double* __restrict b1 = a.b1;
    std::int64_t* __restrict marks = a.marks;
    std::int64_t any = 0;
    for (int i = 0; i < n; ++i) {
        bool u = false;
        const double first = 0.0 + w10[i] * p0;
        const double weighted = proven::AddExactProduct(first, w11[i], p1, u);
        const double net = proven::Add(weighted, (0.0 + b1[i]), u);
        h[i] = proven::LogSig<Fma>(net, u);
        marks[i] = u;
        any |= u;
    }
    if (any) [[unlikely]] {
        for (int i = 0; i < n; ++i)
            if (marks[i])
                h[i] = element::LogSig(exact::HiddenNet(a, i, p0, p1));
    }
}

// The running sum of w2[i] h[i] over the hidden layer, each step a MulAdd.
template <bool Fma, int N>
[[gnu::always_inline]] inline double WeightedSum(const Arrays& a, const double* __restrict h)
{
    const int n = N > 0 ? N : a.hidden;
    const double* __restrict w2 = a.w2;
    if constexpr (Fma && N > 0) {
        // A short chain: the fused multiply-adds give each step's nearest double at
        // once; the proven steps, checked beside them, only decide whether the chain
        // must be redone with the element operations.
        double sums[N + 1];
        sums[0] = 0.0;
        for (int i = 0; i < N; ++i)
            sums[i + 1] = std::fma(w2[i], h[i], sums[i]);
        bool wrong = false;
        for (int i = 0; i < N; ++i) {
            bool u = false;
            const double step = proven::MulAdd<true>(sums[i], w2[i], h[i], u);
            wrong |= u | (std::bit_cast<std::int64_t>(step) != std::bit_cast<std::int64_t>(sums[i + 1]));
        }
        if (!wrong) [[likely]]
            return sums[N];
        double z = 0.0;
        for (int i = 0; i < N; ++i)
            z = element::MulAdd(z, w2[i], h[i]);
        return z;
    } else if constexpr (Fma) {
        // A long chain: the fused multiply-add gives the nearest double of each step
        // at a fraction of a proven step's latency; the steps are then checked all at
        // once against the proven operation, and from the first that fails the chain
        // is redone from its element operation on.
        double* __restrict sums = a.sums;
        std::int64_t* __restrict marks = a.marks;
        sums[0] = 0.0;
        int from = 0;
        for (;;) {
            for (int i = from; i < n; ++i)
                sums[i + 1] = std::fma(w2[i], h[i], sums[i]);
            std::int64_t any = 0;
            for (int i = from; i < n; ++i) {
                bool u = false;
                const double step = proven::MulAdd<true>(sums[i], w2[i], h[i], u);
                const bool wrong = u | (std::bit_cast<std::int64_t>(step) != std::bit_cast<std::int64_t>(sums[i + 1]));
                marks[i] = wrong;
                any |= wrong;
            }
            if (!any)
                return sums[n];
            const int failed = static_cast<int>(std::find(marks + from, marks + n, 1) - marks);
            sums[failed + 1] = element::MulAdd(sums[failed], w2[failed], h[failed]);
            from = failed + 1;
        }
    } else {
        double z = 0.0;
        for (int i = 0; i < n; ++i) {
            bool u = false;
            const double next = proven::MulAdd<Fma>(z, w2[i], h[i], u);
            z = u ? element::MulAdd(z, w2[i], h[i]) : next;
        }
        return z;
    }
}

// The output neuron's net input and output for the hidden outputs h.
template <bool Fma, int N>
[[gnu::always_inline]] inline double Output(const Arrays& a, const double* h)
{
    const double z = WeightedSum<Fma, N>(a, h);
    bool u = false;
    const double net = proven::Add(z, (0.0 + a.b2), u);
    const double o = proven::LogSig<Fma>(net, u);
    if (u) [[unlikely]]
        return element::LogSig(element::Add(z, element::MulAdd(0.0, a.b2, 1.0)));
    return o;
}

// Hidden outputs and outputs of all four patterns at once, for a layer of N = 1 to 4
// neurons: the patterns' sigmoids then share vector registers, and their running
// sums go side by side instead of one after the other.
template <bool Fma, int N>
[[gnu::always_inline]] inline void SmallLayerOutputs(const Arrays& a, double* outputs)
{
    static_assert(N > 0);
    // Operands laid out per pattern and neuron (k = q N + i), so that the loop below
    // reads them one after the other and vectorises.
    constexpr int K = Q * N;
    double w10[K], w11[K], b1[K], p0[K], p1[K];
    for (int k = 0; k < K; ++k) {
        w10[k] = a.w10[k % N];
        w11[k] = a.w11[k % N];
        b1[k] = a.b1[k % N];
        p0[k] = a.p0[k / N];
        p1[k] = a.p1[k / N];
    }
    double* __restrict h = a.h;
    std::int64_t* __restrict marks = a.marks;
    std::int64_t any = 0;
    for (int k = 0; k < K; ++k) {
        bool u = false;
        const double first = 0.0 + w10[k] * p0[k];
        const double weighted = proven::AddExactProduct(first, w11[k], p1[k], u);
        const double net = proven::Add(weighted, (0.0 + b1[k]), u);
        h[k] = proven::LogSig<Fma>(net, u);
        marks[k] = u;
        any |= u;
    }
    if (any) [[unlikely]] {
        for (int k = 0; k < Q * N; ++k)
            if (marks[k])
                h[k] = element::LogSig(exact::HiddenNet(a, k % N, a.p0[k / N], a.p1[k / N]));
    }

    double z[Q] = {};
    for (int i = 0; i < N; ++i)
        for (int q = 0; q < Q; ++q) {
            bool u = false;
            const double next = proven::MulAdd<Fma>(z[q], a.w2[i], h[q * N + i], u);
            z[q] = u ? element::MulAdd(z[q], a.w2[i], h[q * N + i]) : next;
        }
    std::int64_t outputMarks[Q];
    any = 0;
    for (int q = 0; q < Q; ++q) {
        bool u = false;
        const double net = proven::Add(z[q], (0.0 + a.b2), u);
        outputs[q] = proven::LogSig<Fma>(net, u);
        outputMarks[q] = u;
        any |= u;
    }
    if (any) [[unlikely]] {
        for (int q = 0; q < Q; ++q)
            if (outputMarks[q])
                outputs[q] = element::LogSig(element::Add(z[q], element::MulAdd(0.0, a.b2, 1.0)));
    }
}

template <bool Fma>
[[gnu::always_inline]] inline double OutputDelta(double t, double o)
{
    bool u = false;
    const double d = proven::Mul<Fma>(proven::Mul<Fma>(proven::Sub(t, o, u), o, u), proven::Sub(1.0, o, u), u);
    return u ? exact::OutputDelta(t, o) : d;
}

// r d for a threshold's increment, times 0 when thresholds are not used (`kept` 0; 1
// otherwise: both products exact, the zero signed as the element product's).
template <bool Fma>
[[gnu::always_inline]] inline double Threshold(double sum, double r, double kept, bool& u)
{
    return kept * proven::Mul<Fma>(r, sum, u);
}

// Replaces the parameters by their next values, matrix after matrix in the cycle's
// order. Where `marks` is set, the next values (and the increments) are recomputed
// first with the element operations by `redoIncrements`, then each matrix's marked
// elements by element additions, so that an error leaves the matrices replaced so far.
template <int N, typename RedoIncrements>
[[gnu::always_inline]] inline void Update(Arrays& a, double nb2, double db2, bool anyMarked, bool b2Marked,
                                          RedoIncrements redoIncrements, double& publishedOutput, double output)
{
    const int n = N > 0 ? N : a.hidden;
    if (anyMarked | b2Marked) [[unlikely]] {
        for (int i = 0; i < n; ++i)
            if (a.marks[i])
                redoIncrements(i);
        if (b2Marked)
            db2 = redoIncrements(-1);
    }
    publishedOutput = output;
    if (anyMarked) [[unlikely]] {
        for (int i = 0; i < n; ++i)
            if (a.marks[i]) {
                a.nw10[i] = element::Add(a.w10[i], a.dw10[i]);
                a.nw11[i] = element::Add(a.w11[i], a.dw11[i]);
            }
    }
    std::swap(a.w10, a.nw10);
    std::swap(a.w11, a.nw11);
    if (anyMarked) [[unlikely]] {
        for (int i = 0; i < n; ++i)
            if (a.marks[i])
                a.nw2[i] = element::Add(a.w2[i], a.dw2[i]);
    }
    std::swap(a.w2, a.nw2);
    if (anyMarked) [[unlikely]] {
        for (int i = 0; i < n; ++i)
            if (a.marks[i])
                a.nb1[i] = element::Add(a.b1[i], a.db1[i]);
    }
    std::swap(a.b1, a.nb1);
    a.b2 = b2Marked ? element::Add(a.b2, db2) : nb2;
}

// ---- The cycle error ---------------------------------------------------------------------

template <bool Fma>
[[gnu::always_inline]] inline double Error(const Arrays& a)
{
    bool u = false;
    double sum = 0.0;
    for (int q = 0; q < Q; ++q) {
        const double d = proven::Sub(a.outputs[q], a.t[q], u);
        sum = proven::MulAdd<Fma>(sum, d, d, u);
    }
    if (!u) [[likely]]
        return sum;
    sum = 0.0;
    for (int q = 0; q < Q; ++q) {
        const double d = element::Sub(a.outputs[q], a.t[q]);
        sum = element::MulAdd(sum, d, d);
    }
    return sum;
}

// ---- Pattern by pattern ----------------------------------------------------------------

// The next parameters for one pattern's update, all in one pass over the hidden
// layer; marks the neurons with any value not proven and tells whether there are any.
// The arrays come as parameters: GCC vectorises the loop only when it sees them
// declared __restrict there.
template <bool Fma>
[[gnu::always_inline]] inline bool
PatternIncrements(int n, const double* __restrict h, const double* __restrict w10, const double* __restrict w11,
                  const double* __restrict w2, const double* __restrict b1, double* __restrict nw10,
                  double* __restrict nw11, double* __restrict nw2, double* __restrict nb1,
                  std::int64_t* __restrict marks, double od, double r, double kept, double p0, double p1)
{
    std::int64_t any = 0;
    for (int i = 0; i < n; ++i) {
        bool u = false;
        const double hi = h[i];
        const double dw2 = proven::Mul<Fma>(r, proven::Product<Fma>(od, hi, u), u);
        const double back = proven::Product<Fma>(w2[i], od, u);
        const double hd =
            proven::Mul<Fma>(proven::Mul<Fma>(hi, back, u), proven::Sub(1.0, hi, u), u);  // before W2 changes
        const double dw10 = proven::Mul<Fma>(r, 0.0 + hd * p0, u);
        const double dw11 = proven::Mul<Fma>(r, 0.0 + hd * p1, u);
        const double db1 = Threshold<Fma>(0.0 + hd, r, kept, u);
        nw10[i] = proven::Add(w10[i], dw10, u);
        nw11[i] = proven::Add(w11[i], dw11, u);
        nw2[i] = proven::Add(w2[i], dw2, u);
        nb1[i] = proven::Add(b1[i], db1, u);
        marks[i] = u;
        any |= u;
    }
    return any != 0;
}

template <bool Fma, int N>
[[gnu::always_inline]] inline void PatternCycle(Arrays& a, bool thresholdsUsed, double r)
{
    const int n = N > 0 ? N : a.hidden;
    const double kept = thresholdsUsed ? 1.0 : 0.0;
    for (int q = 0; q < Q; ++q) {
        const double p0 = a.p0[q], p1 = a.p1[q];
        HiddenOutputs<Fma, N>(a, p0, p1, a.h);
        const double o = Output<Fma, N>(a, a.h);
        const double od = OutputDelta<Fma>(a.t[q], o);

        // Increments and next values, all in one pass over the hidden layer.
        const bool any = PatternIncrements<Fma>(n, a.h, a.w10, a.w11, a.w2, a.b1, a.nw10, a.nw11, a.nw2, a.nb1, a.marks,
                                                od, r, kept, p0, p1);
        bool u2 = false;
        const double db2 = Threshold<Fma>(0.0 + od, r, kept, u2);
        const double nb2 = proven::Add(a.b2, db2, u2);

        const auto redo = [&a, od, r, thresholdsUsed, p0, p1](int i) {
            if (i < 0)
                return exact::Threshold(od, r, thresholdsUsed);
            const double hi = a.h[i];
            a.dw2[i] = element::Mul(r, element::MulAdd(0.0, od, hi));
            const double hd = exact::HiddenDelta(hi, a.w2[i], od);
            a.dw10[i] = element::Mul(r, element::MulAdd(0.0, hd, p0));
            a.dw11[i] = element::Mul(r, element::MulAdd(0.0, hd, p1));
            a.db1[i] = exact::Threshold(hd, r, thresholdsUsed);
            return 0.0;
        };
        Update<N>(a, nb2, db2, any, u2, redo, a.outputs[q], o);
    }
    a.error = Error<Fma>(a);
}

// ---- Batch -----------------------------------------------------------------------------

// The next parameters from all four patterns' deltas, in one pass over the hidden
// layer; marks the neurons with any value not proven and tells whether there are any.
template <bool Fma>
[[gnu::always_inline]] inline bool
BatchIncrements(int n, const double* __restrict h, const double* __restrict w10, const double* __restrict w11,
                const double* __restrict w2, const double* __restrict b1, double* __restrict nw10,
                double* __restrict nw11, double* __restrict nw2, double* __restrict nb1, std::int64_t* __restrict marks,
                const Arrays& a, const double* od, double r, double kept)
{
    const double p00 = a.p0[0], p01 = a.p0[1], p02 = a.p0[2], p03 = a.p0[3];
    const double p10 = a.p1[0], p11 = a.p1[1], p12 = a.p1[2], p13 = a.p1[3];
    const double od0 = od[0], od1 = od[1], od2 = od[2], od3 = od[3];
    std::int64_t any = 0;
    for (int i = 0; i < n; ++i) {
        bool u = false;
        const double h0 = h[i], h1 = h[n + i], h2 = h[2 * n + i], h3 = h[3 * n + i];
        double dw2 = proven::Product<Fma>(od0, h0, u);
        dw2 = proven::MulAdd<Fma>(dw2, od1, h1, u);
        dw2 = proven::MulAdd<Fma>(dw2, od2, h2, u);
        dw2 = proven::MulAdd<Fma>(dw2, od3, h3, u);
        dw2 = proven::Mul<Fma>(r, dw2, u);
        const double wi = w2[i];
        const double hd0 =
            proven::Mul<Fma>(proven::Mul<Fma>(h0, proven::Product<Fma>(wi, od0, u), u), proven::Sub(1.0, h0, u), u);
        const double hd1 =
            proven::Mul<Fma>(proven::Mul<Fma>(h1, proven::Product<Fma>(wi, od1, u), u), proven::Sub(1.0, h1, u), u);
        const double hd2 =
            proven::Mul<Fma>(proven::Mul<Fma>(h2, proven::Product<Fma>(wi, od2, u), u), proven::Sub(1.0, h2, u), u);
        const double hd3 =
            proven::Mul<Fma>(proven::Mul<Fma>(h3, proven::Product<Fma>(wi, od3, u), u), proven::Sub(1.0, h3, u), u);
        double dw10 = 0.0 + hd0 * p00;
        dw10 = proven::AddExactProduct(dw10, hd1, p01, u);
        dw10 = proven::AddExactProduct(dw10, hd2, p02, u);
        dw10 = proven::AddExactProduct(dw10, hd3, p03, u);
        dw10 = proven::Mul<Fma>(r, dw10, u);
        double dw11 = 0.0 + hd0 * p10;
        dw11 = proven::AddExactProduct(dw11, hd1, p11, u);
        dw11 = proven::AddExactProduct(dw11, hd2, p12, u);
        dw11 = proven::AddExactProduct(dw11, hd3, p13, u);
        dw11 = proven::Mul<Fma>(r, dw11, u);
        double db1 = 0.0 + hd0;
        db1 = proven::Add(db1, hd1, u);
        db1 = proven::Add(db1, hd2, u);
        db1 = proven::Add(db1, hd3, u);
        db1 = Threshold<Fma>(db1, r, kept, u);
        nw10[i] = proven::Add(w10[i], dw10, u);
        nw11[i] = proven::Add(w11[i], dw11, u);
        nw2[i] = proven::Add(wi, dw2, u);
        nb1[i] = proven::Add(b1[i], db1, u);
        marks[i] = u;
        any |= u;
    }
    return any != 0;
}

template <bool Fma, int N>
[[gnu::always_inline]] inline void BatchCycle(Arrays& a, bool thresholdsUsed, double r)
{
    const int n = N > 0 ? N : a.hidden;
    const double kept = thresholdsUsed ? 1.0 : 0.0;
    double outputs[Q], od[Q];
    if constexpr (N > 0) {
        SmallLayerOutputs<Fma, N>(a, outputs);
    } else {
        for (int q = 0; q < Q; ++q)
            HiddenOutputs<Fma, N>(a, a.p0[q], a.p1[q], a.h + q * n);
        for (int q = 0; q < Q; ++q)
            outputs[q] = Output<Fma, N>(a, a.h + q * n);
    }
    std::copy_n(outputs, Q, a.outputs);
    for (int q = 0; q < Q; ++q)
        od[q] = OutputDelta<Fma>(a.t[q], outputs[q]);

    const bool any =
        BatchIncrements<Fma>(n, a.h, a.w10, a.w11, a.w2, a.b1, a.nw10, a.nw11, a.nw2, a.nb1, a.marks, a, od, r, kept);
    bool u2 = false;
    double db2 = 0.0;
    for (int k = 0; k < Q; ++k)
        db2 = proven::Add(db2, od[k], u2);
    db2 = Threshold<Fma>(db2, r, kept, u2);
    const double nb2 = proven::Add(a.b2, db2, u2);

    const auto redo = [&a, &od, n, r, thresholdsUsed](int i) {
        double sum = 0.0;
        if (i < 0) {
            for (int k = 0; k < Q; ++k)
                sum = element::MulAdd(sum, od[k], 1.0);
            const double scaled = element::Mul(r, sum);
            return thresholdsUsed ? scaled : element::Mul(0.0, scaled);
        }
        for (int k = 0; k < Q; ++k)
            sum = element::MulAdd(sum, od[k], a.h[k * n + i]);
        a.dw2[i] = element::Mul(r, sum);
        double hd[Q];
        for (int k = 0; k < Q; ++k)
            hd[k] = exact::HiddenDelta(a.h[k * n + i], a.w2[i], od[k]);
        double s10 = 0.0, s11 = 0.0, s1 = 0.0;
        for (int k = 0; k < Q; ++k) {
            s10 = element::MulAdd(s10, hd[k], a.p0[k]);
            s11 = element::MulAdd(s11, hd[k], a.p1[k]);
            s1 = element::MulAdd(s1, hd[k], 1.0);
        }
        a.dw10[i] = element::Mul(r, s10);
        a.dw11[i] = element::Mul(r, s11);
        const double scaled = element::Mul(r, s1);
        a.db1[i] = thresholdsUsed ? scaled : element::Mul(0.0, scaled);
        return 0.0;
    };
    double unused = 0.0;
    Update<N>(a, nb2, db2, any, u2, redo, unused, 0.0);
    a.error = Error<Fma>(a);
}

// ---- One entry per instruction set -------------------------------------------------------

enum class Step { PatternByPattern, Batch };

template <bool Fma, int N>
[[gnu::always_inline]] inline void CycleOf(Step step, Arrays& a, bool thresholdsUsed, double r)
{
    if (step == Step::Batch)
        BatchCycle<Fma, N>(a, thresholdsUsed, r);
    else
        PatternCycle<Fma, N>(a, thresholdsUsed, r);
}

// Up to four hidden neurons the layer's size is a constant, and its loops unroll.
template <bool Fma>
[[gnu::always_inline]] inline void Cycle(Step step, Arrays& a, bool thresholdsUsed, double r)
{
    switch (a.hidden) {
    case 1:
        return CycleOf<Fma, 1>(step, a, thresholdsUsed, r);
    case 2:
        return CycleOf<Fma, 2>(step, a, thresholdsUsed, r);
    case 3:
        return CycleOf<Fma, 3>(step, a, thresholdsUsed, r);
    case 4:
        return CycleOf<Fma, 4>(step, a, thresholdsUsed, r);
    default:
        return CycleOf<Fma, 0>(step, a, thresholdsUsed, r);
    }
}

[[gnu::target("arch=x86-64-v4")]] void CycleAvx512(Step step, Arrays& a, bool thresholdsUsed, double r)
{
    Cycle<true>(step, a, thresholdsUsed, r);
}

[[gnu::target("arch=x86-64-v3")]] void CycleAvx2(Step step, Arrays& a, bool thresholdsUsed, double r)
{
    Cycle<true>(step, a, thresholdsUsed, r);
}

void CycleBaseline(Step step, Arrays& a, bool thresholdsUsed, double r) { Cycle<false>(step, a, thresholdsUsed, r); }

void RunCycle(InstructionSet set, Step step, Arrays& a, bool thresholdsUsed, double r)
{
    switch (set) {
    case InstructionSet::Avx512:
        return CycleAvx512(step, a, thresholdsUsed, r);
    case InstructionSet::Avx2Fma:
        return CycleAvx2(step, a, thresholdsUsed, r);
    case InstructionSet::Baseline:
        break;
    }
    CycleBaseline(step, a, thresholdsUsed, r);
}

bool AllBinary(const Matrix& m)
{
    return std::all_of(m.Data(), m.Data() + m.Size(), [](double v) { return v == 0 || v == 1; });
}

bool AllFinite(const Matrix& m)
{
    return std::all_of(m.Data(), m.Data() + m.Size(), [](double v) { return std::isfinite(v); });
}

}  // namespace

// ---- The network -------------------------------------------------------------------------

bool ProvenNetwork::Handles(const TrainerState& s)
{
    const int n = s.HiddenCount;
    const auto shaped = [](const Matrix& m, int rows, int cols) { return m.Rows() == rows && m.Cols() == cols; };
    return s.InputCount == 2 && s.PatternCount == Patterns && s.OutputCount == 1 && n >= 1 &&
           shaped(s.Inputs, 2, Patterns) && shaped(s.Targets, 1, Patterns) && shaped(s.Outputs, 1, Patterns) &&
           shaped(s.W1, n, 2) && shaped(s.B1, n, 1) && shaped(s.W2, 1, n) && shaped(s.B2, 1, 1) &&
           AllBinary(s.Inputs) && AllFinite(s.Targets) && AllFinite(s.W1) && AllFinite(s.B1) && AllFinite(s.W2) &&
           AllFinite(s.B2);
}

ProvenNetwork::ProvenNetwork(const TrainerState& s, InstructionSet set)
    : set_(set), storage_(static_cast<std::size_t>(s.HiddenCount) * (13 + Patterns) + 1),
      marks_(static_cast<std::size_t>(s.HiddenCount) * Patterns)
{
    const int n = s.HiddenCount;
    double* next = storage_.data();
    const auto take = [&next](int count) {
        double* p = next;
        next += count;
        return p;
    };
    a_.hidden = n;
    for (double** array :
         {&a_.w10, &a_.w11, &a_.b1, &a_.w2, &a_.nw10, &a_.nw11, &a_.nb1, &a_.nw2, &a_.dw10, &a_.dw11, &a_.db1, &a_.dw2})
        *array = take(n);
    a_.h = take(Patterns * n);
    a_.sums = take(n + 1);
    a_.marks = marks_.data();
    for (int i = 0; i < n; ++i) {
        a_.w10[i] = s.W1(i, 0);
        a_.w11[i] = s.W1(i, 1);
        a_.b1[i] = s.B1(i, 0);
        a_.w2[i] = s.W2(0, i);
    }
    a_.b2 = s.B2(0, 0);
    for (int q = 0; q < Patterns; ++q) {
        a_.outputs[q] = s.Outputs(0, q);
        a_.p0[q] = s.Inputs(0, q);
        a_.p1[q] = s.Inputs(1, q);
        a_.t[q] = s.Targets(0, q);
    }
}

void ProvenNetwork::PatternByPatternCycle(bool thresholdsUsed, double rate)
{
    RunCycle(set_, Step::PatternByPattern, a_, thresholdsUsed, rate);
}

void ProvenNetwork::BatchCycle(bool thresholdsUsed, double rate)
{
    RunCycle(set_, Step::Batch, a_, thresholdsUsed, rate);
}

double ProvenNetwork::CycleError() const { return a_.error; }

void ProvenNetwork::Publish(TrainerState& s) const
{
    for (int i = 0; i < a_.hidden; ++i) {
        s.W1(i, 0) = a_.w10[i];
        s.W1(i, 1) = a_.w11[i];
        s.B1(i, 0) = a_.b1[i];
        s.W2(0, i) = a_.w2[i];
    }
    s.B2(0, 0) = a_.b2;
    std::copy_n(a_.outputs, Patterns, s.Outputs.Data());
}

}  // namespace detail

}  // namespace bptrainer
