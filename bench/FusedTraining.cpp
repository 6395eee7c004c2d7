/*
 * Copies a TrainerState's two-input, one-output network and its four patterns into flat arrays,
 * trains it in pattern or batch mode through the element arithmetic functions, and compares the
 * result with a state. The expected order is to construct from a state, call Train, then call
 * Matches on a state that TrainNetwork trained with the same arguments. All weights, biases,
 * outputs and the cycle count live in the object between calls.
 */
#include "FusedTraining.h"

#include "ElementArithmetic.h"

namespace bptrainer {

using element::Add;
using element::LogSig;
using element::Mul;
using element::MulAdd;
using element::Sub;

// Only row 0 of Targets, Outputs and W2 is read. The first-layer weights are interleaved: W1(i,0)
// goes to w1_[2i] and W1(i,1) to w1_[2i+1]. total_ starts from TotalCycles, so the x values given
// to the sink continue the state's count.
FusedNetwork::FusedNetwork(const TrainerState& s)
    : n_(s.HiddenCount), w1_(2 * n_), b1_(n_), w2_(n_), b2_(s.B2(0, 0)), hidden_(4 * n_), hiddenDelta_(4 * n_),
      total_(s.TotalCycles)
{
    for (int q = 0; q < 4; ++q) {
        x_[0][q] = s.Inputs(0, q);
        x_[1][q] = s.Inputs(1, q);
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

// Each "MulAdd(0.0, a, 1.0)" below is a product with a matrix of ones, kept so that
// both forms do the same element operations.
void FusedNetwork::PatternCycle(bool thresholdsUsed, double r)
{
    // In pattern mode only the first n_ entries of the 4n_ buffers are used.
    double* h = hidden_.data();
    double* hd = hiddenDelta_.data();
    for (int q = 0; q < 4; ++q) {
        const double x0 = x_[0][q];
        const double x1 = x_[1][q];
        for (int i = 0; i < n_; ++i)
            h[i] = LogSig(Add(MulAdd(MulAdd(0.0, w1_[2 * i], x0), w1_[2 * i + 1], x1), MulAdd(0.0, b1_[i], 1.0)));
        double net = 0.0;
        for (int i = 0; i < n_; ++i)
            net = MulAdd(net, w2_[i], h[i]);
        const double o = LogSig(Add(net, MulAdd(0.0, b2_, 1.0)));
        // The output delta is (t-o)·o·(1-o). The hidden deltas below use w2_ before this pattern's
        // update.
        const double od = Mul(Mul(Sub(t_[q], o), o), Sub(1.0, o));
        for (int i = 0; i < n_; ++i)
            hd[i] = Mul(Mul(h[i], MulAdd(0.0, w2_[i], od)), Sub(1.0, h[i]));
        outputs_[q] = o;
        // The weights change after each pattern, so pattern q+1 is computed with the weights
        // pattern q updated.
        for (int i = 0; i < n_; ++i) {
            w1_[2 * i] = Add(w1_[2 * i], Mul(r, MulAdd(0.0, hd[i], x0)));
            w1_[2 * i + 1] = Add(w1_[2 * i + 1], Mul(r, MulAdd(0.0, hd[i], x1)));
        }
        for (int i = 0; i < n_; ++i)
            w2_[i] = Add(w2_[i], Mul(r, MulAdd(0.0, od, h[i])));
        for (int i = 0; i < n_; ++i) {
            double db1 = Mul(r, MulAdd(0.0, hd[i], 1.0));
            // The increment is multiplied by zero rather than skipped, so that the same operations
            // run as in TrainNetwork.
            if (!thresholdsUsed)
                db1 = Mul(0.0, db1);
            b1_[i] = Add(b1_[i], db1);
        }
        double db2 = Mul(r, MulAdd(0.0, od, 1.0));
        if (!thresholdsUsed)
            db2 = Mul(0.0, db2);
        b2_ = Add(b2_, db2);
    }
}

// All four patterns go forward before any change, and each parameter then receives one update
// summed over the patterns.
void FusedNetwork::BatchCycle(bool thresholdsUsed, double r)
{
    double* h = hidden_.data();  // h[i * 4 + q]
    double* hd = hiddenDelta_.data();
    double od[4];
    for (int i = 0; i < n_; ++i)
        for (int q = 0; q < 4; ++q)
            h[4 * i + q] = LogSig(
                Add(MulAdd(MulAdd(0.0, w1_[2 * i], x_[0][q]), w1_[2 * i + 1], x_[1][q]), MulAdd(0.0, b1_[i], 1.0)));
    for (int q = 0; q < 4; ++q) {
        double net = 0.0;
        for (int i = 0; i < n_; ++i)
            net = MulAdd(net, w2_[i], h[4 * i + q]);
        outputs_[q] = LogSig(Add(net, MulAdd(0.0, b2_, 1.0)));
    }
    for (int q = 0; q < 4; ++q)
        od[q] = Mul(Mul(Sub(t_[q], outputs_[q]), outputs_[q]), Sub(1.0, outputs_[q]));
    for (int i = 0; i < n_; ++i)
        for (int q = 0; q < 4; ++q)
            hd[4 * i + q] = Mul(Mul(h[4 * i + q], MulAdd(0.0, w2_[i], od[q])), Sub(1.0, h[4 * i + q]));

    // The increments use the parameters from before the update, so each can be
    // added as soon as it is formed.
    for (int i = 0; i < n_; ++i) {
        for (int j = 0; j < 2; ++j) {
            double sum = 0.0;
            for (int q = 0; q < 4; ++q)
                sum = MulAdd(sum, hd[4 * i + q], x_[j][q]);
            w1_[2 * i + j] = Add(w1_[2 * i + j], Mul(r, sum));
        }
    }
    for (int i = 0; i < n_; ++i) {
        double sum = 0.0;
        for (int q = 0; q < 4; ++q)
            sum = MulAdd(sum, od[q], h[4 * i + q]);
        w2_[i] = Add(w2_[i], Mul(r, sum));
    }
    for (int i = 0; i < n_; ++i) {
        double sum = 0.0;
        for (int q = 0; q < 4; ++q)
            sum = MulAdd(sum, hd[4 * i + q], 1.0);
        double db1 = Mul(r, sum);
        if (!thresholdsUsed)
            db1 = Mul(0.0, db1);
        b1_[i] = Add(b1_[i], db1);
    }
    double sum = 0.0;
    for (int q = 0; q < 4; ++q)
        sum = MulAdd(sum, od[q], 1.0);
    double db2 = Mul(r, sum);
    if (!thresholdsUsed)
        db2 = Mul(0.0, db2);
    b2_ = Add(b2_, db2);
}

void FusedNetwork::Train(LearningMode mode, bool thresholdsUsed, double rate, int cycles, const PointSink& sink)
{
    // With thresholds off, the biases are zeroed once before the first cycle.
    if (!thresholdsUsed) {
        for (double& b : b1_)
            b = Mul(0.0, b);
        b2_ = Mul(0.0, b2_);
    }
    // k starts at 1, so with total_ = 1000 and cycles = 3 the sink receives x = 1001, 1002 and
    // 1003.
    for (int k = 1; k <= cycles; ++k) {
        if (mode == Batch)
            BatchCycle(thresholdsUsed, rate);
        else
            PatternCycle(thresholdsUsed, rate);
        // The error is the sum of squared differences over the four outputs stored by this cycle.
        // In batch mode these outputs were computed before the cycle's update.
        double error = 0.0;
        for (int q = 0; q < 4; ++q) {
            const double d = Sub(outputs_[q], t_[q]);
            error = MulAdd(error, d, d);
        }
        if (sink)
            sink(static_cast<double>(total_) + k, error);
    }
    // The total advances only after the whole run, so the loop uses the starting count.
    total_ += cycles;
}

bool FusedNetwork::Matches(const TrainerState& s) const
{
    // The comparison uses ==, so 0.0 and -0.0 count as equal and any NaN fails the match.
    bool same = s.HiddenCount == n_ && s.B2(0, 0) == b2_ && s.TotalCycles == total_;
    for (int q = 0; q < 4; ++q)
        same = same && s.Outputs(0, q) == outputs_[q];
    for (int i = 0; i < n_; ++i)
        same = same && s.W1(i, 0) == w1_[2 * i] && s.W1(i, 1) == w1_[2 * i + 1] && s.B1(i, 0) == b1_[i] &&
               s.W2(0, i) == w2_[i];
    return same;
}

}  // namespace bptrainer
