#include "reference/ReferenceTraining.h"

#include "core/FloatingPointError.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>

namespace bptrainer {

namespace {

// ---- Element steps ---------------------------------------------------------

// Rounds an extended-precision result to the double it is stored as. An infinity
// from finite operands is an overflow, a NaN from operands without one an invalid
// operation; underflow to a subnormal or 0 passes silently.
double Stored(long double value, std::initializer_list<double> operands)
{
    const double stored = static_cast<double>(value);
    const auto any = [&](bool (*test)(double)) { return std::any_of(operands.begin(), operands.end(), test); };
    if (std::isnan(stored) && !any([](double v) { return std::isnan(v); }))
        throw FloatingPointError(FloatingPointError::Kind::InvalidOperation);
    if (std::isinf(stored) && !any([](double v) { return std::isinf(v); }))
        throw FloatingPointError(FloatingPointError::Kind::Overflow);
    return stored;
}

double Add(double a, double b) { return Stored(static_cast<long double>(a) + b, {a, b}); }
double Sub(double a, double b) { return Stored(static_cast<long double>(a) - b, {a, b}); }
double Mul(double a, double b) { return Stored(static_cast<long double>(a) * b, {a, b}); }
// One step of a running sum of products: sum + a b, stored.
double MulAdd(double sum, double a, double b) { return Stored(sum + static_cast<long double>(a) * b, {sum, a, b}); }

// 1 / (1 + e^(-x)); e^(-x) beyond even the extended range is an overflow.
double LogSig(double x)
{
    const long double e = std::exp(-static_cast<long double>(x));
    if (std::isinf(e) && std::isfinite(x))
        throw FloatingPointError(FloatingPointError::Kind::Overflow);
    return Stored(1.0L / (1.0L + e), {x});
}

// target := target + delta, replacing target only once every sum is stored.
void AddTo(std::vector<double>& target, const std::vector<double>& delta)
{
    std::vector<double> sum(target.size());
    for (std::size_t i = 0; i < target.size(); ++i)
        sum[i] = Add(target[i], delta[i]);
    target.swap(sum);
}

// delta := 0 delta, for the thresholds of a run without them.
void ZeroThresholds(std::vector<double>& db1, double& db2)
{
    for (double& d : db1)
        d = Mul(0.0, d);
    db2 = Mul(0.0, db2);
}

Matrix FromVector(const std::vector<double>& v, int rows, int cols)
{
    Matrix m(rows, cols);
    std::copy(v.begin(), v.end(), m.Data());
    return m;
}

}  // namespace

ReferenceNetwork::ReferenceNetwork(const TrainerState& s)
    : n_(s.HiddenCount), w1_(2 * n_), b1_(n_), w2_(n_), b2_(s.B2(0, 0)), total_(s.TotalCycles)
{
    for (int q = 0; q < 4; ++q) {
        p_[0][q] = s.Inputs(0, q);
        p_[1][q] = s.Inputs(1, q);
        t_[q] = s.Targets(0, q);
        outputs_[q] = s.Outputs(0, q);
    }
    for (int i = 0; i < n_; ++i) {
        w1_[2 * i] = s.W1(i, 0);
        w1_[2 * i + 1] = s.W1(i, 1);
        b1_[i] = s.B1(i, 0);
        w2_[i] = s.W2(0, i);
    }
}

// A product with a matrix of ones is written MulAdd(0.0, a, 1.0): a sum started at
// 0 with one term, like every element of a matrix product.
void ReferenceNetwork::PatternCycle(bool thresholdsUsed, double r)
{
    std::vector<double> h(n_), hd(n_), dW1(2 * n_), dW2(n_), dB1(n_);
    for (int q = 0; q < 4; ++q) {
        // PatternInput, PatternTarget.
        const double x[2] = {p_[0][q], p_[1][q]};
        const double t = t_[q];
        // PatternHidden = sig(W1 PatternInput + B1 ones(1, 1)).
        for (int i = 0; i < n_; ++i)
            h[i] = LogSig(Add(MulAdd(MulAdd(0.0, w1_[2 * i], x[0]), w1_[2 * i + 1], x[1]), MulAdd(0.0, b1_[i], 1.0)));
        // PatternOutput = sig(W2 PatternHidden + B2 ones(1, 1)).
        double net = 0.0;
        for (int i = 0; i < n_; ++i)
            net = MulAdd(net, w2_[i], h[i]);
        const double o = LogSig(Add(net, MulAdd(0.0, b2_, 1.0)));
        // OutputDelta = ((PatternTarget - PatternOutput) * PatternOutput) * (1 - PatternOutput).
        const double od = Mul(Mul(Sub(t, o), o), Sub(1.0, o));
        // DeltaW2 = r (OutputDelta PatternHidden^T).
        for (int i = 0; i < n_; ++i)
            dW2[i] = Mul(r, MulAdd(0.0, od, h[i]));
        // HiddenDelta = (PatternHidden * (W2^T OutputDelta)) * (1 - PatternHidden), W2 as before.
        for (int i = 0; i < n_; ++i)
            hd[i] = Mul(Mul(h[i], MulAdd(0.0, w2_[i], od)), Sub(1.0, h[i]));
        // DeltaW1 = r (HiddenDelta PatternInput^T).
        for (int i = 0; i < n_; ++i)
            for (int j = 0; j < 2; ++j)
                dW1[2 * i + j] = Mul(r, MulAdd(0.0, hd[i], x[j]));
        // DeltaB2 = r (OutputDelta ones(1, 1)); DeltaB1 = r (HiddenDelta ones(1, 1)).
        double dB2 = Mul(r, MulAdd(0.0, od, 1.0));
        for (int i = 0; i < n_; ++i)
            dB1[i] = Mul(r, MulAdd(0.0, hd[i], 1.0));
        if (!thresholdsUsed)
            ZeroThresholds(dB1, dB2);
        // The output computed before this pattern's update.
        outputs_[q] = o;
        AddTo(w1_, dW1);
        AddTo(w2_, dW2);
        AddTo(b1_, dB1);
        b2_ = Add(b2_, dB2);
    }
}

void ReferenceNetwork::BatchForward(std::vector<double>& h, double o[4]) const
{
    // HiddenOutputs = sig(W1 P + B1 ones(1, 4)).
    for (int i = 0; i < n_; ++i)
        for (int q = 0; q < 4; ++q)
            h[4 * i + q] = LogSig(
                Add(MulAdd(MulAdd(0.0, w1_[2 * i], p_[0][q]), w1_[2 * i + 1], p_[1][q]), MulAdd(0.0, b1_[i], 1.0)));
    // Outputs = sig(W2 HiddenOutputs + B2 ones(1, 4)).
    for (int q = 0; q < 4; ++q) {
        double net = 0.0;
        for (int i = 0; i < n_; ++i)
            net = MulAdd(net, w2_[i], h[4 * i + q]);
        o[q] = LogSig(Add(net, MulAdd(0.0, b2_, 1.0)));
    }
}

void ReferenceNetwork::BatchCycle(bool thresholdsUsed, double r)
{
    std::vector<double> h(4 * n_);
    double o[4];
    BatchForward(h, o);
    std::copy(o, o + 4, outputs_);
    // OutputDelta = ((T - Outputs) * Outputs) * (1 - Outputs).
    double od[4];
    for (int q = 0; q < 4; ++q)
        od[q] = Mul(Mul(Sub(t_[q], o[q]), o[q]), Sub(1.0, o[q]));
    // DeltaW2 = r (OutputDelta HiddenOutputs^T).
    std::vector<double> dW2(n_);
    for (int i = 0; i < n_; ++i) {
        double sum = 0.0;
        for (int q = 0; q < 4; ++q)
            sum = MulAdd(sum, od[q], h[4 * i + q]);
        dW2[i] = Mul(r, sum);
    }
    // HiddenDelta = (HiddenOutputs * (W2^T OutputDelta)) * (1 - HiddenOutputs).
    std::vector<double> hd(4 * n_);
    for (int i = 0; i < n_; ++i)
        for (int q = 0; q < 4; ++q)
            hd[4 * i + q] = Mul(Mul(h[4 * i + q], MulAdd(0.0, w2_[i], od[q])), Sub(1.0, h[4 * i + q]));
    // DeltaW1 = r (HiddenDelta P^T).
    std::vector<double> dW1(2 * n_);
    for (int i = 0; i < n_; ++i)
        for (int j = 0; j < 2; ++j) {
            double sum = 0.0;
            for (int q = 0; q < 4; ++q)
                sum = MulAdd(sum, hd[4 * i + q], p_[j][q]);
            dW1[2 * i + j] = Mul(r, sum);
        }
    // DeltaB2 = r (OutputDelta ones(4, 1)); DeltaB1 = r (HiddenDelta ones(4, 1)).
    double sum = 0.0;
    for (int q = 0; q < 4; ++q)
        sum = MulAdd(sum, od[q], 1.0);
    double dB2 = Mul(r, sum);
    std::vector<double> dB1(n_);
    for (int i = 0; i < n_; ++i) {
        double rowSum = 0.0;
        for (int q = 0; q < 4; ++q)
            rowSum = MulAdd(rowSum, hd[4 * i + q], 1.0);
        dB1[i] = Mul(r, rowSum);
    }
    if (!thresholdsUsed)
        ZeroThresholds(dB1, dB2);
    AddTo(w1_, dW1);
    AddTo(w2_, dW2);
    AddTo(b1_, dB1);
    b2_ = Add(b2_, dB2);
}

void ReferenceNetwork::Train(LearningMode mode, bool thresholdsUsed, double rate, int cycles, const PointSink& sink)
{
    if (!thresholdsUsed) {
        for (double& b : b1_)
            b = Mul(0.0, b);
        b2_ = Mul(0.0, b2_);
    }
    for (int k = 1; k <= cycles; ++k) {
        if (mode == Batch)
            BatchCycle(thresholdsUsed, rate);
        else
            PatternCycle(thresholdsUsed, rate);
        // The sum of the squares of Outputs - T.
        double error = 0.0;
        for (int q = 0; q < 4; ++q) {
            const double d = Sub(outputs_[q], t_[q]);
            error = MulAdd(error, d, d);
        }
        if (sink)
            sink(static_cast<double>(total_) + k, error);
    }
    total_ += cycles;
}

TrainerState ReferenceNetwork::StateFrom(TrainerState s) const
{
    s.W1 = FromVector(w1_, n_, 2);
    s.B1 = FromVector(b1_, n_, 1);
    s.W2 = FromVector(w2_, 1, n_);
    s.B2 = Matrix(1, 1, b2_);
    s.Outputs = FromVector(std::vector<double>(outputs_, outputs_ + 4), 1, 4);
    s.TotalCycles = total_;
    return s;
}

bool SameBits(const Matrix& a, const Matrix& b)
{
    return a.Rows() == b.Rows() && a.Cols() == b.Cols() &&
           std::memcmp(a.Data(), b.Data(), a.Size() * sizeof(double)) == 0;
}

bool SameBits(const TrainerState& a, const TrainerState& b)
{
    return a.HiddenCount == b.HiddenCount && SameBits(a.W1, b.W1) && SameBits(a.B1, b.B1) && SameBits(a.W2, b.W2) &&
           SameBits(a.B2, b.B2) && SameBits(a.Outputs, b.Outputs) && a.TotalCycles == b.TotalCycles;
}

}  // namespace bptrainer
