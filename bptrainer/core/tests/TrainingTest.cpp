/*
 * Checks TrainNetwork in several ways: a fixed two-hidden-neuron network learning exclusive or,
 * point numbering from TotalCycles, thresholds zeroed when unused, split and stopped runs,
 * overflow faults, argument refusals, and an element-by-element reference run. Each fixture resets
 * the random seed and builds the training set before the network, so every case starts from the
 * same bits. A Recorder collects the (cycle, error) pairs that a run hands to its sink. Tests that
 * loop over several configurations call SetUp again themselves so that each configuration restarts
 * from that state.
 */
#include "core/Training.h"
#include "core/FloatingPointError.h"

#include "MatrixTestSupport.h"
#include "reference/ReferenceTraining.h"
#include "testing/RowName.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace bptrainer;

namespace {

using Points = std::vector<std::pair<double, double>>;

// The sink captures this, so a Recorder must outlive every run it is given to and must not be
// moved while its sink is in use.
struct Recorder {
    Points points;
    PointSink Sink()
    {
        return [this](double x, double y) { points.emplace_back(x, y); };
    }
};

// Compares only the hidden count, weights and thresholds, with exact double equality;
// ExpectSameState adds outputs, training set and the cycle total.
void ExpectSameNetwork(const TrainerState& a, const TrainerState& b)
{
    EXPECT_EQ(a.HiddenCount, b.HiddenCount);
    EXPECT_EQ(a.W1, b.W1);
    EXPECT_EQ(a.W2, b.W2);
    EXPECT_EQ(a.B1, b.B1);
    EXPECT_EQ(a.B2, b.B2);
}

void ExpectSameState(const TrainerState& a, const TrainerState& b)
{
    ExpectSameNetwork(a, b);
    EXPECT_EQ(a.Outputs, b.Outputs);
    EXPECT_EQ(a.Targets, b.Targets);
    EXPECT_EQ(a.Inputs, b.Inputs);
    EXPECT_EQ(a.TotalCycles, b.TotalCycles);
}

// The fixed network set up to learn the exclusive or, as the window builds it.
class TrainNetworkTest : public testing::Test {
protected:
    // The seed is reset first so that any random draws repeat from test to test.
    void SetUp() override
    {
        ResetRandomSeed();
        state.SetupTrainingSet();
        state.SelectTargets(LogicXor);
        state.InitFixedNetwork();
    }

    TrainerState state;
    Recorder run;
};

// errors[k] is the expected sum of squared errors reported for cycle k + 1, at rate 0.5.
struct ExampleCase {
    const char* name;
    LearningMode mode;
    bool thresholds;
    double errors[3];
    friend void PrintTo(const ExampleCase& c, std::ostream* os) { *os << c.name; }
};

class TrainNetworkExampleTest : public TrainNetworkTest, public testing::WithParamInterface<ExampleCase> {};

TEST_P(TrainNetworkExampleTest, FirstThreeCycleErrors)
{
    const ExampleCase& c = GetParam();
    TrainNetwork(state, c.mode, c.thresholds, 0.5, 3, run.Sink());
    ASSERT_EQ(run.points.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        // The total starts at 0 here, so the points are numbered 1, 2, 3; the final total of 3
        // confirms it.
        EXPECT_EQ(run.points[k].first, k + 1);
        EXPECT_NEAR(run.points[k].second, c.errors[k], 5e-7) << "cycle " << k + 1;
    }
    EXPECT_EQ(state.TotalCycles, 3);
    // Without thresholds, B1 and B2 must end as zero matrices of the fixed network's shapes, 2 x 1
    // and 1 x 1.
    if (!c.thresholds) {
        EXPECT_EQ(state.B1, Matrix(2, 1));
        EXPECT_EQ(state.B2, Matrix(1, 1));
    }
}

INSTANTIATE_TEST_SUITE_P(
    FixedNetworkXor, TrainNetworkExampleTest,
    testing::Values(ExampleCase{"Batch", Batch, true, {1.005489, 1.003509, 1.002443}},
                    ExampleCase{"PatternByPattern", PatternByPattern, true, {1.077058, 1.075707, 1.074880}},
                    ExampleCase{"BatchNoThresholds", Batch, false, {1.051326, 1.043733, 1.037213}},
                    ExampleCase{
                        "PatternByPatternNoThresholds", PatternByPattern, false, {1.069037, 1.062419, 1.056700}}),
    tk::testing::RowName);

// In batch mode, Outputs holds cycle 3's forward pass, taken before that cycle's weight update.
TEST_F(TrainNetworkTest, BatchRecordsTheOutputsOfTheLastCycleBeforeItsUpdate)
{
    TrainNetwork(state, Batch, true, 0.5, 3, run.Sink());
    const double expected[] = {0.5278, 0.5251, 0.5068, 0.5051};
    for (int q = 0; q < 4; ++q)
        EXPECT_NEAR(state.Outputs(0, q), expected[q], 5e-5) << "pattern " << q + 1;
}

TEST_F(TrainNetworkTest, FirstBatchErrorMeasuresTheUntrainedNetwork)
{
    // Repeats the forward pass on the untrained network with the same operations in the same
    // order, which is why the exact comparisons below can hold.
    const Matrix hidden = MatLogSig(MatAdd(MatMul(state.W1, state.Inputs), MatMul(state.B1, MatOnes(1, 4))));
    const Matrix outputs = MatLogSig(MatAdd(MatMul(state.W2, hidden), MatMul(state.B2, MatOnes(1, 4))));
    TrainNetwork(state, Batch, true, 0.5, 1, run.Sink());
    EXPECT_EQ(state.Outputs, outputs);
    EXPECT_EQ(run.points.at(0).second, MatSumSqr(MatSub(outputs, state.Targets)));
    // Worked from four-digit outputs: 0.294295 + 0.212374 + 0.227596 + 0.271233 = 1.005498, within
    // 2e-5 of the first batch error 1.005489.
    EXPECT_NEAR(run.points.at(0).second, 0.54249 * 0.54249 + 0.46084 * 0.46084 + 0.47707 * 0.47707 + 0.52080 * 0.52080,
                2e-5);
}

TEST_F(TrainNetworkTest, PointsContinueFromTheTotal)
{
    // With a total of 10, three cycles are numbered 11, 12, 13, and the total then becomes 13.
    state.TotalCycles = 10;
    TrainNetwork(state, PatternByPattern, true, 0.5, 3, run.Sink());
    ASSERT_EQ(run.points.size(), 3u);
    EXPECT_EQ(run.points[0].first, 11);
    EXPECT_EQ(run.points[2].first, 13);
    EXPECT_EQ(state.TotalCycles, 13);
}

TEST_F(TrainNetworkTest, NoCyclesStillDiscardsThresholdsWhenUnused)
{
    const TrainerState before = state;
    // Zero cycles with thresholds in use change nothing at all.
    TrainNetwork(state, Batch, true, 0.5, 0, run.Sink());
    ExpectSameState(state, before);

    // With thresholds unused, they are zeroed even when no cycle runs, but weights, outputs and
    // total stay as they were and no point is sent.
    TrainNetwork(state, PatternByPattern, false, 0.5, 0, run.Sink());
    EXPECT_TRUE(run.points.empty());
    EXPECT_EQ(state.W1, before.W1);
    EXPECT_EQ(state.W2, before.W2);
    EXPECT_EQ(state.B1, Matrix(2, 1));
    EXPECT_EQ(state.B2, Matrix(1, 1));
    EXPECT_EQ(state.Outputs, before.Outputs);
    EXPECT_EQ(state.TotalCycles, 0);
}

TEST_F(TrainNetworkTest, ZeroRateKeepsTheNetworkAndRepeatsTheError)
{
    for (LearningMode mode : {PatternByPattern, Batch}) {
        const TrainerState before = state;
        Recorder zero;
        // At rate 0 every delta is zero, so each cycle sees the same network and reports the same
        // error. The state carries over to the second mode unchanged.
        TrainNetwork(state, mode, true, 0.0, 4, zero.Sink());
        ExpectSameNetwork(state, before);
        ASSERT_EQ(zero.points.size(), 4u);
        for (const auto& point : zero.points)
            EXPECT_EQ(point.second, zero.points[0].second);
    }
}

TEST_F(TrainNetworkTest, TwoRunsOfOneCycleEqualOneRunOfTwo)
{
    for (LearningMode mode : {PatternByPattern, Batch}) {
        for (bool thresholds : {true, false}) {
            // Restarts from the fixed network for each mode and threshold combination. run keeps
            // gathering points across iterations.
            SetUp();
            TrainerState split = state;
            TrainNetwork(state, mode, thresholds, 0.5, 2, run.Sink());
            Recorder splitRun;
            TrainNetwork(split, mode, thresholds, 0.5, 1, splitRun.Sink());
            TrainNetwork(split, mode, thresholds, 0.5, 1, splitRun.Sink());
            ExpectSameState(split, state);
            // end()[-2] and end()[-1] are the two points of this iteration's two-cycle run,
            // because run.points holds the points of every earlier iteration too.
            EXPECT_EQ(splitRun.points, (Points{run.points.end()[-2], run.points.end()[-1]}));
        }
    }
}

TEST_F(TrainNetworkTest, TrainingLeavesTheTrainingSetAlone)
{
    const TrainerState before = state;
    // A null sink is accepted; five cycles must move W1 but leave the inputs and every target set
    // untouched.
    TrainNetwork(state, PatternByPattern, true, 0.5, 5, nullptr);  // no sink is fine too
    EXPECT_EQ(state.Inputs, before.Inputs);
    EXPECT_EQ(state.Targets, before.Targets);
    EXPECT_EQ(state.TargetsXor, before.TargetsXor);
    EXPECT_EQ(state.TargetsAnd, before.TargetsAnd);
    EXPECT_EQ(state.TargetsOr, before.TargetsOr);
    EXPECT_NE(state.W1, before.W1);
    EXPECT_EQ(state.TotalCycles, 5);
}

// ---- Faults and refusals ------------------------------------------------------

// A rate of 1e5 drives a net input beyond the floating-point range within a cycle or
// two. The run stops there: points already handed on stay, the total stays.
TEST_F(TrainNetworkTest, OverflowStopsTheRunAndLeavesTheTotal)
{
    // pointsBefore is how many points reach the sink before the fault. XOR in pattern mode faults
    // within cycle 1, so none; AND in batch mode faults in cycle 2, so one.
    struct Case {
        TargetFunction function;
        LearningMode mode;
        std::size_t pointsBefore;
    };
    for (const Case& c : {Case{LogicXor, PatternByPattern, 0}, Case{LogicAnd, Batch, 1}}) {
        SetUp();
        state.SelectTargets(c.function);
        state.TotalCycles = 7;
        const TrainerState before = state;
        Recorder big;
        try {
            TrainNetwork(state, c.mode, true, 1e5, 100, big.Sink());
            ADD_FAILURE() << "no overflow in mode " << c.mode;
        } catch (const FloatingPointError& e) {
            EXPECT_STREQ(e.what(), "Floating point overflow.");
        }
        EXPECT_EQ(big.points.size(), c.pointsBefore);
        if (!big.points.empty()) {
            // The one point is numbered from the total: 7 + 1 = 8.
            EXPECT_EQ(big.points[0].first, 8);
        }
        // The total is added only when a run ends normally, so a fault leaves 7 even though cycles
        // completed.
        EXPECT_EQ(state.TotalCycles, 7);
        EXPECT_NE(state.W2, before.W2);  // the updates made before the fault stay
    }
}

// A fault ends a run with a stop query as it ends one without: every cycle that
// completed was asked about, and the total stays.
TEST_F(TrainNetworkTest, OverflowEndsAStoppableRunTheSameWay)
{
    state.SelectTargets(LogicAnd);  // overflows in the second cycle
    state.TotalCycles = 7;
    int asked = 0;
    // Counts queries and never stops the run. The single completed cycle is queried once, before
    // the second cycle faults.
    const auto keepGoing = [&asked] {
        ++asked;
        return true;
    };
    EXPECT_THROW(TrainNetwork(state, Batch, true, 1e5, 100, run.Sink(), keepGoing), FloatingPointError);
    EXPECT_EQ(run.points.size(), 1u);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(state.TotalCycles, 7);
}

// ---- Stopping a run -------------------------------------------------------------

using StopCase = NetworkRunCase;

// Parameterised by hidden count, mode and thresholds. A hidden count of 2 uses the fixed network;
// any other count draws a random one. The total of 100 makes the points begin at 101.
class TrainNetworkStopTest : public testing::TestWithParam<StopCase> {
protected:
    void SetUp() override
    {
        ResetRandomSeed();
        start.SetupTrainingSet();
        start.SelectTargets(LogicXor);
        if (GetParam().hidden == 2)
            start.InitFixedNetwork();
        else
            start.InitRandomNetwork(GetParam().hidden);
        start.TotalCycles = 100;
    }

    // Runs TrainNetwork at rate 0.5 with the case's mode and thresholds, and returns the number of
    // cycles it actually ran.
    int Train(TrainerState& state, int cycles, const PointSink& sink, const ContinueQuery& keepGoing = {}) const
    {
        return TrainNetwork(state, GetParam().mode, GetParam().thresholds, 0.5, cycles, sink, keepGoing);
    }

    TrainerState start;
};

// A run of N stopped after k cycles leaves what a run of k cycles leaves; a run of
// N - k after it ends where one run of N ends, with the same points.
TEST_P(TrainNetworkStopTest, AStoppedRunIsAShorterRun)
{
    constexpr int N = 60;
    constexpr int K = 23;
    TrainerState whole = start;
    Recorder wholeRun;
    EXPECT_EQ(Train(whole, N, wholeRun.Sink()), N);

    TrainerState split = start;
    Recorder splitRun;
    std::vector<std::size_t> pointsWhenAsked;
    // Records how many points existed when asked. It returns false on the K-th call, so the run
    // stops after exactly K = 23 cycles.
    const auto keepGoing = [&] {
        pointsWhenAsked.push_back(splitRun.points.size());
        return pointsWhenAsked.size() < K;
    };
    EXPECT_EQ(Train(split, N, splitRun.Sink(), keepGoing), K);
    // Asked once per cycle, each time after the cycle's point.
    ASSERT_EQ(pointsWhenAsked.size(), static_cast<std::size_t>(K));
    for (std::size_t k = 0; k < pointsWhenAsked.size(); ++k)
        EXPECT_EQ(pointsWhenAsked[k], k + 1);
    TrainerState shorter = start;
    Train(shorter, K, nullptr);
    // SameBits compares bit patterns, so this is stricter than ==: the stopped run must match a
    // plain K-cycle run exactly.
    EXPECT_TRUE(SameBits(split, shorter));
    EXPECT_EQ(split.TotalCycles, start.TotalCycles + K);

    // A further N - K = 37 cycles numbers its points from 100 + K + 1, so the combined point list
    // must equal the whole run's list.
    EXPECT_EQ(Train(split, N - K, splitRun.Sink()), N - K);
    EXPECT_TRUE(SameBits(split, whole));
    EXPECT_EQ(splitRun.points, wholeRun.points);
}

// The sink and the query see the network and outputs of the cycles run so far; the
// total grows when the run ends.
TEST_P(TrainNetworkStopTest, SinkAndQuerySeeTheCyclesSoFar)
{
    TrainerState state = start;
    std::vector<TrainerState> seenBySink, seenByQuery;
    // Both callbacks capture state by reference and copy it at each call, recording what the run
    // has written so far.
    Train(
        state, 4, [&](double, double) { seenBySink.push_back(state); },
        [&] {
            seenByQuery.push_back(state);
            return true;
        });
    ASSERT_EQ(seenBySink.size(), 4u);
    ASSERT_EQ(seenByQuery.size(), 4u);
    for (int k = 1; k <= 4; ++k) {
        TrainerState shorter = start;
        Train(shorter, k, nullptr);
        // The snapshots were taken mid-run, before the total grows, so the comparison run's total
        // is set back to the starting value.
        shorter.TotalCycles = start.TotalCycles;
        EXPECT_TRUE(SameBits(seenBySink[k - 1], shorter)) << "cycle " << k;
        EXPECT_TRUE(SameBits(seenByQuery[k - 1], shorter)) << "cycle " << k;
    }
}

TEST_P(TrainNetworkStopTest, StopAfterTheFirstCycleAndNoQueryWithoutCycles)
{
    TrainerState state = start;
    int asked = 0;
    const auto stop = [&asked] {
        ++asked;
        return false;
    };
    // With zero cycles the query is never called.
    EXPECT_EQ(Train(state, 0, nullptr, stop), 0);
    EXPECT_EQ(asked, 0);
    // A query that answers false stops the run after the first cycle, even though 1000 cycles were
    // asked for.
    EXPECT_EQ(Train(state, 1000, nullptr, stop), 1);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(state.TotalCycles, start.TotalCycles + 1);
}

INSTANTIATE_TEST_SUITE_P(ModesThresholdsAndSizes, TrainNetworkStopTest,
                         testing::Values(StopCase{"FixedPatternByPattern", 2, PatternByPattern, true},
                                         StopCase{"FixedPatternByPatternNoThresholds", 2, PatternByPattern, false},
                                         StopCase{"FixedBatch", 2, Batch, true},
                                         StopCase{"FixedBatchNoThresholds", 2, Batch, false},
                                         StopCase{"FiveRandomPatternByPattern", 5, PatternByPattern, true},
                                         StopCase{"FiveRandomBatchNoThresholds", 5, Batch, false}),
                         tk::testing::RowName);

// Each case has a name, a starting total, a mode, a rate and a cycle count that together must be
// refused.
struct RefusalCase {
    const char* name;
    std::int32_t total;
    LearningMode mode;
    double rate;
    int cycles;
    friend void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }
};

class TrainNetworkRefusalTest : public TrainNetworkTest, public testing::WithParamInterface<RefusalCase> {};

// Refused before anything changes: even the thresholds of a run without them stay.
TEST_P(TrainNetworkRefusalTest, RefusedWithNothingChanged)
{
    const RefusalCase& c = GetParam();
    // The call passes thresholds as unused, so a refusal that came after zeroing them would show
    // up in B1 and B2.
    state.TotalCycles = c.total;
    const TrainerState before = state;
    EXPECT_THROW(TrainNetwork(state, c.mode, false, c.rate, c.cycles, run.Sink()), std::invalid_argument);
    ExpectSameState(state, before);
    EXPECT_TRUE(run.points.empty());
}

constexpr std::int32_t MaxTotal = std::numeric_limits<std::int32_t>::max();

// MaxTotal - 2 + 3 and 1 + MaxTotal both pass the int32 maximum; a NaN or infinite rate is refused
// whatever its sign.
INSTANTIATE_TEST_SUITE_P(BadArguments, TrainNetworkRefusalTest,
                         testing::Values(RefusalCase{"NegativeCycles", 0, Batch, 0.5, -1},
                                         RefusalCase{"TotalPastMaximum", MaxTotal - 2, Batch, 0.5, 3},
                                         RefusalCase{"LargestCountPastMaximum", 1, PatternByPattern, 0.5, MaxTotal},
                                         RefusalCase{"NaNRate", 0, Batch, std::numeric_limits<double>::quiet_NaN(), 1},
                                         RefusalCase{"InfiniteRate", 0, PatternByPattern,
                                                     -std::numeric_limits<double>::infinity(), 1},
                                         RefusalCase{"UnknownMode", 0, static_cast<LearningMode>(2), 0.5, 1}),
                         tk::testing::RowName);

TEST_F(TrainNetworkTest, TotalMayReachTheMaximumExactly)
{
    // MaxTotal - 2 + 2 lands exactly on the maximum and is accepted. The last point is the maximum
    // as a double, which is exact because a 32-bit integer fits.
    state.TotalCycles = MaxTotal - 2;
    TrainNetwork(state, Batch, true, 0.5, 2, run.Sink());
    EXPECT_EQ(state.TotalCycles, MaxTotal);
    EXPECT_EQ(run.points.back().first, static_cast<double>(MaxTotal));
}

TEST(TrainNetworkWithoutNetworkTest, IsRefused)
{
    TrainerState state;
    state.SetupTrainingSet();
    state.SelectTargets(LogicOr);
    // No network was initialised, so the run is refused and Outputs stays the 1 x 4 zero matrix.
    EXPECT_THROW(TrainNetwork(state, Batch, true, 0.5, 1, nullptr), std::invalid_argument);
    EXPECT_EQ(state.Outputs, Matrix(1, 4));
}

// ---- A network of five hidden neurons against the element-by-element run ------

// Three cycles against the run written out element by element from its rules
// (ReferenceTraining.h). With five hidden neurons W1 is not square, so a mixed-up
// index or a missing transpose shows.
class TrainNetworkFiveHiddenTest : public testing::TestWithParam<std::pair<LearningMode, bool>> {};

TEST_P(TrainNetworkFiveHiddenTest, MatchesTheElementwiseComputation)
{
    const auto [mode, thresholds] = GetParam();
    ResetRandomSeed();
    TrainerState state;
    state.SetupTrainingSet();
    state.SelectTargets(LogicXor);
    state.InitRandomNetwork(5);
    // The reference copies the state before TrainNetwork changes it. StateFrom then puts the
    // reference's network, outputs and total onto that untouched state.
    ReferenceNetwork reference(state);
    reference.Train(mode, thresholds, 0.5, 3, nullptr);
    const TrainerState expected = reference.StateFrom(state);

    TrainNetwork(state, mode, thresholds, 0.5, 3, nullptr);

    // A 5 x 2 W1 and a 1 x 5 W2 confirm the non-square shapes that the comparison relies on.
    ASSERT_EQ(state.W1.Rows(), 5);
    ASSERT_EQ(state.W2.Cols(), 5);
    ExpectSameState(state, expected);
}

INSTANTIATE_TEST_SUITE_P(ModesAndThresholds, TrainNetworkFiveHiddenTest,
                         testing::Values(std::pair{PatternByPattern, true}, std::pair{PatternByPattern, false},
                                         std::pair{Batch, true}, std::pair{Batch, false}),
                         tk::testing::RowNameBy([](const std::pair<LearningMode, bool>& row) {
                             // Names rows such as BatchNoThresholds, adding the suffix only when
                             // thresholds are off.
                             return std::string(row.first == Batch ? "Batch" : "PatternByPattern") +
                                    (row.second ? "" : "NoThresholds");
                         }));

}  // namespace
