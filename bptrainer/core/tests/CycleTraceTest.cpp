// The traced cycle against a run of one cycle: the same parameters, outputs and
// point to the bit, with the state left alone; every recorded value tied to the
// next by the rule that forms it; the fixed network's first pattern against values
// worked out by hand; refusals and an overflow reported instead of thrown.

#include "core/CycleTrace.h"
#include "core/FloatingPointError.h"
#include "core/Training.h"

#include "MatrixTestSupport.h"
#include "reference/ReferenceTraining.h"
#include "testing/RowName.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

using namespace bptrainer;

namespace {

// Compares the bytes of the two doubles, so 0.0 and -0.0 count as different, where == would call
// them equal.
bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

using TraceCase = NetworkRunCase;

// A network some cycles into its training, so that thresholds have been learned
// and the total is not 0.
TrainerState TrainedState(const TraceCase& c)
{
    // Resetting the seed first makes every call for the same case draw the same random network,
    // and the last check of the first test depends on that.
    ResetRandomSeed();
    TrainerState s;
    s.SetupTrainingSet();
    s.SelectTargets(LogicXor);
    if (c.hidden == 2)
        s.InitFixedNetwork();
    else
        s.InitRandomNetwork(c.hidden);
    // Three cycles with thresholds leave TotalCycles at 3, so the traced cycle is number 4. They
    // also give B1 and B2 learned values that the no-threshold cases must then see zeroed.
    TrainNetwork(s, c.mode, true, 0.7, 3, nullptr);
    return s;
}

// The state a run of one cycle would leave, as the trace has it.
TrainerState StateAfter(const CycleTrace& trace, TrainerState start)
{
    // The last update's After is the end of the cycle. A batch cycle has a single update; a
    // pattern-by-pattern cycle ends with the fourth pattern's update.
    const NetworkParameters& last = trace.Updates.back().After;
    start.W1 = last.W1;
    start.B1 = last.B1;
    start.W2 = last.W2;
    start.B2 = last.B2;
    start.Outputs = trace.Outputs;
    // trace.Cycle is the total a run of one cycle reaches: 3 + 1 for these states.
    start.TotalCycles = static_cast<std::int32_t>(trace.Cycle);
    return start;
}

class CycleTraceTest : public testing::TestWithParam<TraceCase> {};

TEST_P(CycleTraceTest, IsTheCycleARunOfOneCycleMakes)
{
    const TraceCase& c = GetParam();
    const TrainerState start = TrainedState(c);
    // The seed is read after TrainedState has drawn its network, so any draw made by
    // TraceNextCycle shows up as a change.
    const std::uint32_t seed = RandomSeed;

    const CycleTrace trace = TraceNextCycle(start, c.mode, c.thresholds, 0.5);
    ASSERT_EQ(trace.Outcome, CycleTrace::Result::Traced) << trace.Refusal;
    EXPECT_EQ(trace.Cycle, 4);
    EXPECT_EQ(trace.HiddenCount, c.hidden);
    // Pattern by pattern updates once per pattern, four times in all; batch updates once for the
    // whole cycle.
    ASSERT_EQ(trace.Updates.size(), c.mode == Batch ? 1u : 4u);

    TrainerState run = start;
    double x = 0;
    double y = 0;
    // The sink is called once, with (3 + 1, the cycle's error), and it keeps the last point it
    // received.
    TrainNetwork(run, c.mode, c.thresholds, 0.5, 1, [&](double px, double py) {
        x = px;
        y = py;
    });
    // The comparison is bit for bit, so the trace has to repeat the run's arithmetic in exactly
    // the same order; results that are merely close fail.
    EXPECT_TRUE(SameBits(StateAfter(trace, start), run)) << "the traced cycle ends elsewhere than the run";
    EXPECT_EQ(x, static_cast<double>(trace.Cycle));
    EXPECT_TRUE(SameBits(trace.CycleError, y)) << trace.CycleError << " instead of " << y;

    // Tracing changed nothing, drew no random number.
    EXPECT_EQ(RandomSeed, seed);
    // A fresh build from the same seed must still equal start, bit for bit.
    EXPECT_TRUE(SameBits(TrainedState(c), start));
}

// Each recorded value is what its rule makes of the values recorded before it,
// element by element, to the bit; each update starts where the last one ended.
TEST_P(CycleTraceTest, EveryValueFollowsFromTheOnesBefore)
{
    const TraceCase& c = GetParam();
    const TrainerState start = TrainedState(c);
    const CycleTrace trace = TraceNextCycle(start, c.mode, c.thresholds, 0.5);
    ASSERT_EQ(trace.Outcome, CycleTrace::Result::Traced);

    const double r = 0.5;
    const int s1 = c.hidden;
    for (std::size_t u = 0; u < trace.Updates.size(); ++u) {
        const TracedUpdate& step = trace.Updates[u];
        SCOPED_TRACE("update " + std::to_string(u));
        // k is the number of patterns in this update: four columns in a batch, one pattern by
        // pattern.
        const int k = step.Inputs.Cols();
        ASSERT_EQ(k, c.mode == Batch ? 4 : 1);
        EXPECT_EQ(step.FirstPattern, c.mode == Batch ? 0 : static_cast<int>(u));
        const NetworkParameters& before = step.Before;
        // Without thresholds the first update must start from a zeroed B1, because a run zeroes B1
        // and B2 before its first cycle. Every later update must start from the previous update's
        // After.
        if (u == 0) {
            EXPECT_TRUE(SameBits(before.W1, start.W1));
            EXPECT_TRUE(SameBits(before.W2, start.W2));
            EXPECT_TRUE(SameBits(before.B1, c.thresholds ? start.B1 : MatScale(start.B1, 0)));
        } else {
            EXPECT_TRUE(SameBits(before.W1, trace.Updates[u - 1].After.W1));
            EXPECT_TRUE(SameBits(before.B2, trace.Updates[u - 1].After.B2));
        }
        double deltaB2Sum = 0;
        for (int j = 0; j < k; ++j) {
            // q maps the update's column j to its pattern in the training set; pattern by pattern
            // this is the update's own index u.
            const int q = step.FirstPattern + j;
            EXPECT_EQ(step.Inputs(0, j), start.Inputs(0, q));
            EXPECT_EQ(step.Inputs(1, j), start.Inputs(1, q));
            EXPECT_EQ(step.Targets(0, j), start.Targets(0, q));
            double sum = 0;
            for (int i = 0; i < s1; ++i) {
                const double p0 = step.Inputs(0, j);
                const double p1 = step.Inputs(1, j);
                // A product with ones is a sum started at 0 with one term.
                const double n =
                    element::Add(element::MulAdd(element::MulAdd(0.0, before.W1(i, 0), p0), before.W1(i, 1), p1),
                                 element::MulAdd(0.0, before.B1(i, 0), 1.0));
                ASSERT_TRUE(SameBits(step.HiddenNet(i, j), n)) << "hidden " << i;
                const double a = step.HiddenOutputs(i, j);
                ASSERT_TRUE(SameBits(a, element::LogSig(n)));
                // The output sum adds the hidden terms in neuron order 0 to s1 - 1, each one a
                // MulAdd onto the sum so far. A different order could change the last bit.
                sum = element::MulAdd(sum, before.W2(0, i), a);
                // Hidden delta = a * (W2 * output delta) * (1 - a). The product of W2 and the
                // delta is formed as a one-term sum from 0, the same way as the forward products.
                const double hd =
                    element::Mul(element::Mul(a, element::MulAdd(0.0, before.W2(0, i), step.OutputDelta(0, j))),
                                 element::Sub(1.0, a));
                ASSERT_TRUE(SameBits(step.HiddenDelta(i, j), hd)) << "hidden " << i;
            }
            EXPECT_TRUE(SameBits(step.OutputSum(0, j), sum));
            // The output threshold goes in as B2 times one, a one-term sum added after the hidden
            // terms.
            EXPECT_TRUE(SameBits(step.OutputNet(0, j), element::Add(sum, element::MulAdd(0.0, before.B2(0, 0), 1.0))));
            const double a = step.Outputs(0, j);
            EXPECT_TRUE(SameBits(a, element::LogSig(step.OutputNet(0, j))));
            // The trace's Outputs row keeps each pattern's output from the update that computed
            // it.
            EXPECT_TRUE(SameBits(trace.Outputs(0, q), a));
            EXPECT_TRUE(SameBits(step.Errors(0, j), element::Sub(step.Targets(0, j), a)));
            EXPECT_TRUE(SameBits(step.OutputDelta(0, j),
                                 element::Mul(element::Mul(step.Errors(0, j), a), element::Sub(1.0, a))));
            // The output deltas of the update, each times one, summed in pattern order; B2's
            // increment below is r times this sum.
            deltaB2Sum = element::MulAdd(deltaB2Sum, step.OutputDelta(0, j), 1.0);
        }
        // The increments: r times the sums over the patterns of the update.
        for (int i = 0; i < s1; ++i) {
            double w2 = 0;
            double w10 = 0;
            double b1 = 0;
            for (int j = 0; j < k; ++j) {
                // Each increment's sum starts at 0 and runs over the update's patterns in order j
                // = 0 to k - 1.
                w2 = element::MulAdd(w2, step.OutputDelta(0, j), step.HiddenOutputs(i, j));
                w10 = element::MulAdd(w10, step.HiddenDelta(i, j), step.Inputs(0, j));
                b1 = element::MulAdd(b1, step.HiddenDelta(i, j), 1.0);
            }
            ASSERT_TRUE(SameBits(step.DeltaW2(0, i), element::Mul(r, w2))) << "hidden " << i;
            ASSERT_TRUE(SameBits(step.DeltaW1(i, 0), element::Mul(r, w10))) << "hidden " << i;
            // Without thresholds the increment r * sum is still computed, then multiplied by 0.
            const double db1 = c.thresholds ? element::Mul(r, b1) : element::Mul(0.0, element::Mul(r, b1));
            ASSERT_TRUE(SameBits(step.DeltaB1(i, 0), db1)) << "hidden " << i;
            ASSERT_TRUE(SameBits(step.After.W2(0, i), element::Add(before.W2(0, i), step.DeltaW2(0, i))));
            ASSERT_TRUE(SameBits(step.After.W1(i, 1), element::Add(before.W1(i, 1), step.DeltaW1(i, 1))));
            ASSERT_TRUE(SameBits(step.After.B1(i, 0), element::Add(before.B1(i, 0), step.DeltaB1(i, 0))));
        }
        const double db2 = element::Mul(r, deltaB2Sum);
        EXPECT_TRUE(SameBits(step.DeltaB2(0, 0), c.thresholds ? db2 : element::Mul(0.0, db2)));
        // Without thresholds both thresholds are still zero matrices after every update.
        if (!c.thresholds) {
            EXPECT_EQ(step.After.B1, Matrix(s1, 1));
            EXPECT_EQ(step.After.B2, Matrix(1, 1));
        }
    }
}

// Hidden count 2 selects the fixed network in TrainedState. 1000 is MaxHiddenCount. Every hidden
// count runs in both modes, with and without thresholds.
INSTANTIATE_TEST_SUITE_P(
    Modes, CycleTraceTest,
    testing::Values(TraceCase{"OneHiddenPatternByPattern", 1, PatternByPattern, true},
                    TraceCase{"OneHiddenBatchNoThresholds", 1, Batch, false},
                    TraceCase{"OneHiddenPatternByPatternNoThresholds", 1, PatternByPattern, false},
                    TraceCase{"OneHiddenBatch", 1, Batch, true},
                    TraceCase{"FixedPatternByPattern", 2, PatternByPattern, true},
                    TraceCase{"FixedPatternByPatternNoThresholds", 2, PatternByPattern, false},
                    TraceCase{"FixedBatch", 2, Batch, true}, TraceCase{"FixedBatchNoThresholds", 2, Batch, false},
                    TraceCase{"FiveHiddenPatternByPattern", 5, PatternByPattern, true},
                    TraceCase{"FiveHiddenPatternByPatternNoThresholds", 5, PatternByPattern, false},
                    TraceCase{"FiveHiddenBatch", 5, Batch, true},
                    TraceCase{"FiveHiddenBatchNoThresholds", 5, Batch, false},
                    TraceCase{"ThousandHiddenPatternByPattern", 1000, PatternByPattern, true},
                    TraceCase{"ThousandHiddenPatternByPatternNoThresholds", 1000, PatternByPattern, false},
                    TraceCase{"ThousandHiddenBatch", 1000, Batch, true},
                    TraceCase{"ThousandHiddenBatchNoThresholds", 1000, Batch, false}),
    tk::testing::RowName);

// ---- The fixed network on the exclusive or, worked out by hand ------------------

class FixedNetworkTrace : public testing::Test {
protected:
    void SetUp() override
    {
        // Each test starts from a fresh state with TotalCycles 0, so the traced cycle is number 1.
        state.SetupTrainingSet();
        state.SelectTargets(LogicXor);
        state.InitFixedNetwork();
    }
    // Plain std::exp in double, not the element operations, so the hand-worked values are compared
    // within Close rather than by bits.
    static double Sigmoid(double n) { return 1.0 / (1.0 + std::exp(-n)); }
    TrainerState state;
};

// Pattern 1 has both inputs 0: each hidden net input is its threshold alone, and
// the weights from the inputs get no increment.
TEST_F(FixedNetworkTrace, FirstPatternByHand)
{
    const CycleTrace trace = TraceNextCycle(state, PatternByPattern, true, 0.5);
    ASSERT_EQ(trace.Outcome, CycleTrace::Result::Traced);
    EXPECT_EQ(trace.Cycle, 1);
    const TracedUpdate& first = trace.Updates.at(0);

    // With both inputs 0 each hidden net input is its threshold alone: 0.8281 and 1.1534.
    const double a1 = Sigmoid(0.8281);
    const double a2 = Sigmoid(1.1534);
    const double sum = 0.0289 * a1 + -0.7931 * a2;
    const double a = Sigmoid(sum + 0.7531);
    // The exclusive or's target for pattern 1 is 0, so the error is -a.
    const double delta = (0.0 - a) * a * (1 - a);
    const double delta1 = a1 * (1 - a1) * 0.0289 * delta;
    const double delta2 = a2 * (1 - a2) * -0.7931 * delta;
    constexpr double Close = 1e-14;

    // Exact equality holds because both input terms are products with 0, and adding 0 to the
    // threshold times one changes no bit.
    EXPECT_EQ(first.HiddenNet(0, 0), 0.8281);
    EXPECT_EQ(first.HiddenNet(1, 0), 1.1534);
    EXPECT_NEAR(first.HiddenOutputs(0, 0), a1, Close);
    EXPECT_NEAR(first.HiddenOutputs(1, 0), a2, Close);
    EXPECT_NEAR(first.OutputSum(0, 0), sum, Close);
    EXPECT_NEAR(first.OutputNet(0, 0), sum + 0.7531, Close);
    EXPECT_NEAR(first.Outputs(0, 0), a, Close);
    EXPECT_NEAR(first.Outputs(0, 0), 0.54249, 5e-6);
    EXPECT_NEAR(first.Errors(0, 0), -a, Close);
    EXPECT_NEAR(first.OutputDelta(0, 0), delta, Close);
    EXPECT_NEAR(first.HiddenDelta(0, 0), delta1, Close);
    EXPECT_NEAR(first.HiddenDelta(1, 0), delta2, Close);
    // Both inputs are 0, so every W1 increment is zero, and After.W1 below equals the starting W1.
    EXPECT_EQ(first.DeltaW1, Matrix(2, 2));
    EXPECT_NEAR(first.DeltaB1(0, 0), 0.5 * delta1, Close);
    EXPECT_NEAR(first.DeltaB1(1, 0), 0.5 * delta2, Close);
    EXPECT_NEAR(first.DeltaW2(0, 0), 0.5 * delta * a1, Close);
    EXPECT_NEAR(first.DeltaW2(0, 1), 0.5 * delta * a2, Close);
    EXPECT_NEAR(first.DeltaB2(0, 0), 0.5 * delta, Close);
    EXPECT_EQ(first.After.W1, state.W1);
    EXPECT_NEAR(first.After.W2(0, 1), -0.7931 + 0.5 * delta * a2, Close);
    EXPECT_NEAR(first.After.B1(1, 0), 1.1534 + 0.5 * delta2, Close);
    EXPECT_NEAR(first.After.B2(0, 0), 0.7531 + 0.5 * delta, Close);

    // The second pattern starts from these.
    EXPECT_EQ(trace.Updates.at(1).Before.B2, first.After.B2);
    // A pattern-by-pattern cycle's error comes from outputs computed with weights already moved by
    // the earlier patterns, so it differs from the batch figure of the next test.
    EXPECT_NEAR(trace.CycleError, 1.077058, 5e-7);
}

// A batch cycle's error measures the untrained network's four outputs.
TEST_F(FixedNetworkTrace, FirstBatchCycleByHand)
{
    const CycleTrace trace = TraceNextCycle(state, Batch, true, 0.5);
    ASSERT_EQ(trace.Outcome, CycleTrace::Result::Traced);
    // The fixed network's starting values, written out again here independently of
    // InitFixedNetwork.
    const double w1[2][2] = {{0.9088, -0.4214}, {0.7025, 0.0749}};
    const double b1[2] = {0.8281, 1.1534};
    const double p[4][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    const double t[4] = {0, 1, 1, 0};
    double error = 0;
    for (int q = 0; q < 4; ++q) {
        double a[2];
        for (int i = 0; i < 2; ++i)
            a[i] = Sigmoid(w1[i][0] * p[q][0] + w1[i][1] * p[q][1] + b1[i]);
        const double out = Sigmoid(0.0289 * a[0] + -0.7931 * a[1] + 0.7531);
        EXPECT_NEAR(trace.Updates.at(0).Outputs(0, q), out, 1e-14) << "pattern " << q + 1;
        error += (t[q] - out) * (t[q] - out);
    }
    EXPECT_NEAR(trace.CycleError, error, 1e-14);
    EXPECT_NEAR(trace.CycleError, 1.005489, 5e-7);
}

// ---- What cannot be traced --------------------------------------------------------

TEST_F(FixedNetworkTrace, RefusesWhatARunRefuses)
{
    TrainerState none;
    none.SetupTrainingSet();
    // A state with a training set but HiddenCount 0 gets the same refusal text that a run would
    // throw.
    EXPECT_EQ(TraceNextCycle(none, Batch, true, 0.5).Outcome, CycleTrace::Result::Refused);
    EXPECT_EQ(TraceNextCycle(none, Batch, true, 0.5).Refusal, "Reteaua nu a fost initializata.");

    // At INT32_MAX one more cycle would pass the limit. The refusal quotes that limit, and no
    // update is recorded.
    state.TotalCycles = std::numeric_limits<std::int32_t>::max();
    const CycleTrace full = TraceNextCycle(state, PatternByPattern, true, 0.5);
    EXPECT_EQ(full.Outcome, CycleTrace::Result::Refused);
    EXPECT_NE(full.Refusal.find("2147483647"), std::string::npos) << full.Refusal;
    EXPECT_TRUE(full.Updates.empty());

    state.TotalCycles = 0;
    // A NaN rate is refused as not finite. The total is reset first so that this is the only
    // reason left.
    const CycleTrace nan = TraceNextCycle(state, PatternByPattern, true, std::nan(""));
    EXPECT_EQ(nan.Outcome, CycleTrace::Result::Refused);
    EXPECT_EQ(nan.Refusal, "Rata de invatare trebuie sa fie un numar finit.");
}

// A rate of 1e5 overflows within the fixed network's first cycle: the run throws,
// the trace says so and leaves the state alone.
TEST_F(FixedNetworkTrace, OverflowIsReportedNotThrown)
{
    const TrainerState before = state;
    CycleTrace trace;
    // The trace returns OutOfRange instead of throwing, and keeps no partial updates.
    ASSERT_NO_THROW(trace = TraceNextCycle(state, PatternByPattern, true, 1e5));
    EXPECT_EQ(trace.Outcome, CycleTrace::Result::OutOfRange);
    EXPECT_TRUE(trace.Updates.empty());
    EXPECT_TRUE(SameBits(state, before));

    TrainerState run = state;
    // The same rate through TrainNetwork, on a copy, throws FloatingPointError. This ties
    // OutOfRange to the overflow of a real run.
    EXPECT_THROW(TrainNetwork(run, PatternByPattern, true, 1e5, 1, nullptr), FloatingPointError);
}

}  // namespace
