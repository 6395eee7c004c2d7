/*
 * Checks the four-pattern training set and the starting networks of TrainerState. SetupTrainingSet
 * builds the inputs, the AND, OR and XOR tables and zeroed Targets and Outputs; SelectTargets
 * copies one table into Targets. InitFixedNetwork writes constant weights without drawing from the
 * shared generator, while InitRandomNetwork draws W1, W2, B1 and B2, in that order, from it. The
 * expected random values hold only because each test starts from ResetRandomSeed.
 */
#include "core/TrainingSet.h"
#include "MatrixTestSupport.h"
#include "testing/RowName.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

using namespace bptrainer;

namespace {

// A fresh state right after program start: generator at its starting point.
class TrainingSetTest : public testing::Test {
protected:
    // RandomSeed is global state shared by every test, so the generator is reset before each one
    // to make the asserted draws the first ones after the reset.
    void SetUp() override
    {
        ResetRandomSeed();
        state.SetupTrainingSet();
    }

    void ExpectNetwork(const Matrix& w1, const Matrix& w2, const Matrix& b1, const Matrix& b2) const
    {
        EXPECT_EQ(state.W1, w1);
        EXPECT_EQ(state.W2, w2);
        EXPECT_EQ(state.B1, b1);
        EXPECT_EQ(state.B2, b2);
    }

    TrainerState state;
};

// Before any network HiddenCount is 0; each column of Inputs is one pattern: (0,0), (0,1), (1,0),
// (1,1).
TEST_F(TrainingSetTest, SetupBuildsPatternsTablesAndZeroResults)
{
    EXPECT_EQ(state.InputCount, 2);
    EXPECT_EQ(state.OutputCount, 1);
    EXPECT_EQ(state.PatternCount, 4);
    EXPECT_EQ(state.HiddenCount, 0);
    EXPECT_EQ(state.TotalCycles, 0);
    EXPECT_EQ(state.Inputs, FromRows({{0, 0, 1, 1}, {0, 1, 0, 1}}));
    EXPECT_EQ(state.TargetsAnd, FromRows({{0, 0, 0, 1}}));
    EXPECT_EQ(state.TargetsOr, FromRows({{0, 1, 1, 1}}));
    EXPECT_EQ(state.TargetsXor, FromRows({{0, 1, 1, 0}}));
    EXPECT_EQ(state.Targets, Matrix(1, 4));
    EXPECT_EQ(state.Outputs, Matrix(1, 4));
}

TEST_F(TrainingSetTest, SelectTargetsCopiesTheChosenTable)
{
    state.SelectTargets(LogicXor);
    EXPECT_EQ(state.Targets, FromRows({{0, 1, 1, 0}}));
    // Writing into Targets leaves TargetsXor as it was, which shows that SelectTargets copies the
    // table rather than sharing it.
    state.Targets(0, 1) = 5;  // the table is not shared with Targets
    EXPECT_EQ(state.TargetsXor, FromRows({{0, 1, 1, 0}}));

    state.SelectTargets(LogicAnd);
    EXPECT_EQ(state.Targets, FromRows({{0, 0, 0, 1}}));
    state.SelectTargets(LogicOr);
    EXPECT_EQ(state.Targets, FromRows({{0, 1, 1, 1}}));
    EXPECT_EQ(state.TargetsXor, FromRows({{0, 1, 1, 0}}));

    // An unknown function throws and leaves Targets at the OR table chosen before.
    EXPECT_THROW(state.SelectTargets(static_cast<TargetFunction>(3)), std::invalid_argument);
    EXPECT_EQ(state.Targets, FromRows({{0, 1, 1, 1}}));
}

TEST_F(TrainingSetTest, FixedNetworkIsAlwaysTheSameAndDrawsNothing)
{
    state.InitFixedNetwork();
    EXPECT_EQ(state.HiddenCount, 2);
    ExpectNetwork(FromRows({{0.9088, -0.4214}, {0.7025, 0.0749}}), FromRows({{0.0289, -0.7931}}),
                  FromRows({{0.8281}, {1.1534}}), FromRows({{0.7531}}));
    const TrainerState first = state;
    state.InitFixedNetwork();
    ExpectNetwork(first.W1, first.W2, first.B1, first.B2);
    // No draw was made: the generator is still where ResetRandomSeed left it.
    EXPECT_EQ(RandomSeed, 0u);
}

TEST_F(TrainingSetTest, FixedNetworkUntrainedOutputs)
{
    state.InitFixedNetwork();
    // B1 times a 1x4 row of ones repeats the threshold column over the four patterns, giving a 2x4
    // net input that matches W1 times Inputs.
    const Matrix hidden = MatLogSig(MatAdd(MatMul(state.W1, state.Inputs), MatMul(state.B1, MatOnes(1, 4))));
    const Matrix outputs = MatLogSig(MatAdd(MatMul(state.W2, hidden), MatMul(state.B2, MatOnes(1, 4))));
    const double expected[] = {0.54249, 0.53916, 0.52293, 0.52080};
    for (int q = 0; q < 4; ++q)
        EXPECT_NEAR(outputs(0, q), expected[q], 5e-6) << "pattern " << q + 1;
}

TEST_F(TrainingSetTest, RandomNetworkOfTwoTakesTheFirstNineDraws)
{
    // Nine draws: four for W1, two for W2, two for B1, one for B2.
    state.InitRandomNetwork(2);
    EXPECT_EQ(state.HiddenCount, 2);
    ExpectNetwork(FromRows({{-0.9999999995343387, -0.9372401209548116}, {0.7220969344489276, -0.5948380697518587}}),
                  FromRows({{-0.4541574656032026, 0.3433088371530175}}),
                  FromRows({{-0.3626174577511847}, {-0.6764090694487095}}), FromRows({{-0.2555232825689018}}));

    // A second initialisation continues with draws 10 to 18.
    const TrainerState first = state;
    state.InitRandomNetwork(2);
    EXPECT_NE(state.W1, first.W1);
    ResetRandomSeed();
    // Replays the generator: after a reset, nine draws are skipped, then W1, W2, B1 and B2 are
    // drawn in that order, which must equal the second initialisation.
    MatRandom(1, 9);
    const Matrix w1 = MatRandom(2, 2);
    const Matrix w2 = MatRandom(1, 2);
    const Matrix b1 = MatRandom(2, 1);
    const Matrix b2 = MatRandom(1, 1);
    ExpectNetwork(w1, w2, b1, b2);
}

TEST_F(TrainingSetTest, RandomNetworkOfOneAndOfFive)
{
    state.InitRandomNetwork(1);
    ExpectNetwork(FromRows({{-0.9999999995343387, -0.9372401209548116}}), FromRows({{0.7220969344489276}}),
                  FromRows({{-0.5948380697518587}}), FromRows({{-0.4541574656032026}}));

    state.InitRandomNetwork(5);
    EXPECT_EQ(state.HiddenCount, 5);
    EXPECT_EQ(state.W1.Rows(), 5);
    EXPECT_EQ(state.W1.Cols(), 2);
    EXPECT_EQ(state.B1.Rows(), 5);
    EXPECT_EQ(state.B1.Cols(), 1);
    EXPECT_EQ(state.W2.Rows(), 1);
    EXPECT_EQ(state.W2.Cols(), 5);
    EXPECT_EQ(state.B2.Rows(), 1);
    EXPECT_EQ(state.B2.Cols(), 1);
    const std::uint32_t seedAfterBoth = RandomSeed;
    ResetRandomSeed();
    // A network of h hidden neurons takes 4h + 1 draws (2h for W1, h for W2, h for B1, 1 for B2):
    // 5 for one neuron and 21 for five, 26 in all.
    MatRandom(1, (4 * 1 + 1) + (4 * 5 + 1));
    EXPECT_EQ(seedAfterBoth, RandomSeed);
}

struct RefusedCount {
    const char* name;
    int count;
};

// The fixture's fresh state combined with one refused count per row.
class RefusedHiddenCount : public TrainingSetTest, public testing::WithParamInterface<RefusedCount> {};

TEST_P(RefusedHiddenCount, ChangesNothing)
{
    state.InitFixedNetwork();
    const TrainerState before = state;
    // The refused count throws before anything is drawn or replaced: the fixed network, its
    // HiddenCount and the generator stay as they were.
    EXPECT_THROW(state.InitRandomNetwork(GetParam().count), std::invalid_argument);
    EXPECT_EQ(state.HiddenCount, 2);
    ExpectNetwork(before.W1, before.W2, before.B1, before.B2);
    EXPECT_EQ(RandomSeed, 0u);
}

INSTANTIATE_TEST_SUITE_P(Counts, RefusedHiddenCount,
                         testing::Values(RefusedCount{"Zero", 0}, RefusedCount{"Negative", -1},
                                         RefusedCount{"TooMany", MaxHiddenCount + 1}),
                         tk::testing::RowName);

TEST_F(TrainingSetTest, LargestHiddenLayerIsBuilt)
{
    // MaxHiddenCount itself is accepted, and W1 gets one row per hidden neuron.
    state.InitRandomNetwork(MaxHiddenCount);
    EXPECT_EQ(state.W1.Rows(), MaxHiddenCount);
}

}  // namespace
