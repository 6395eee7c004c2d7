// The decision surface: its grid, its agreement bit for bit with the forward pass
// of a training cycle (at the patterns and everywhere else, for every instruction
// set the processor offers and on one thread or several), its refusals and errors,
// and the double-double exponential its fast pass stands on.

#include "core/DecisionSurface.h"
#include "core/DoubleDouble.h"
#include "core/FloatingPointError.h"
#include "core/SurfaceContour.h"
#include "core/SurfaceKernel.h"
#include "core/Training.h"
#include "testing/RowName.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

using namespace bptrainer;

namespace {

using detail::SurfaceInstructions;

TrainerState XorState()
{
    ResetRandomSeed();
    TrainerState state;
    state.SetupTrainingSet();
    state.SelectTargets(LogicXor);
    return state;
}

TrainerState FixedNetwork()
{
    TrainerState state = XorState();
    state.InitFixedNetwork();
    return state;
}

TrainerState RandomNetwork(int hidden, int cycles = 0, double rate = 0.5)
{
    TrainerState state = XorState();
    state.InitRandomNetwork(hidden);
    TrainNetwork(state, Batch, true, rate, cycles, nullptr);
    return state;
}

std::string Bits(double value)
{
    return std::to_string(std::bit_cast<std::uint64_t>(value)) + " (" + std::to_string(value) + ")";
}

std::vector<SurfaceInstructions> SupportedSets()
{
    std::vector<SurfaceInstructions> sets;
    for (SurfaceInstructions set :
         {SurfaceInstructions::Baseline, SurfaceInstructions::Avx2Fma, SurfaceInstructions::Avx512})
        if (detail::Supports(set))
            sets.push_back(set);
    return sets;
}

TEST(SurfaceGridTest, HoldsZeroAndOneExactlyWithAMarginBeyond)
{
    const SurfaceGrid grid;
    EXPECT_EQ(grid.Samples, 128);
    EXPECT_EQ(grid.Position(grid.IndexOf(0)), 0.0);
    EXPECT_EQ(grid.Position(grid.IndexOf(1)), 1.0);
    EXPECT_DOUBLE_EQ(grid.Position(0), -10.0 / 107);
    EXPECT_DOUBLE_EQ(grid.Position(127), 117.0 / 107);
    for (int k = 1; k < grid.Samples; ++k)
        EXPECT_LT(grid.Position(k - 1), grid.Position(k));
}

// After a batch run the window shows the outputs of the last cycle, computed
// before that cycle's update: the surface of the weights before the last cycle
// must show exactly those four numbers at the four patterns.
struct PatternCase {
    const char* name;
    int hidden;  // 2: the fixed network
    bool thresholds;
    int cycles;
};

void PrintTo(const PatternCase& c, std::ostream* out) { *out << c.name; }

class SurfaceAtPatterns : public testing::TestWithParam<PatternCase> {};

TEST_P(SurfaceAtPatterns, EqualsTheOutputsOfTheLastBatchCycle)
{
    const PatternCase& c = GetParam();
    TrainerState state = c.hidden == 2 ? FixedNetwork() : RandomNetwork(c.hidden);
    TrainNetwork(state, Batch, c.thresholds, 0.5, c.cycles - 1, nullptr);
    const DecisionSurface surface = ComputeDecisionSurface(state, c.thresholds);
    TrainNetwork(state, Batch, c.thresholds, 0.5, 1, nullptr);

    for (int q = 0; q < 4; ++q) {
        const int k1 = surface.Grid.IndexOf(static_cast<int>(state.Inputs(0, q)));
        const int k2 = surface.Grid.IndexOf(static_cast<int>(state.Inputs(1, q)));
        EXPECT_EQ(Bits(surface.At(k1, k2)), Bits(state.Outputs(0, q))) << "pattern " << q + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Networks, SurfaceAtPatterns,
                         testing::Values(PatternCase{"FixedWithThresholds", 2, true, 3},
                                         PatternCase{"FixedWithoutThresholds", 2, false, 3},
                                         PatternCase{"FixedLearnedXor", 2, true, 5000},
                                         PatternCase{"FiveRandomNeurons", 5, true, 3000},
                                         PatternCase{"ThousandRandomNeurons", 1000, true, 20}),
                         tk::testing::RowName);

// Pattern by pattern each output is computed with other weights, except with a
// learning rate of 0, where the weights never move.
TEST(DecisionSurfaceTest, EqualsThePatternByPatternOutputsWhenNothingLearns)
{
    TrainerState state = RandomNetwork(3, 100);
    const DecisionSurface surface = ComputeDecisionSurface(state, true);
    TrainNetwork(state, PatternByPattern, true, 0.0, 1, nullptr);
    for (int q = 0; q < 4; ++q)
        EXPECT_EQ(Bits(surface.At(surface.Grid.IndexOf(static_cast<int>(state.Inputs(0, q))),
                                  surface.Grid.IndexOf(static_cast<int>(state.Inputs(1, q))))),
                  Bits(state.Outputs(0, q)));
}

// Every sample equals NetworkOutput (the element operations in the order of a
// training cycle) bit for bit, whichever instruction set and however many threads
// compute it. The networks cover dyadic starting weights (many exact ties),
// trained ones, saturated neurons and neurons too large for the fast pass.
struct NetworkCase {
    const char* name;
    TrainerState (*make)();
    int samples, margin;
};

void PrintTo(const NetworkCase& c, std::ostream* out) { *out << c.name; }

TrainerState WithScaledWeights(TrainerState state, double scale)
{
    for (int i = 0; i < state.HiddenCount; ++i) {
        state.W1(i, 0) *= scale * (i + 1);
        state.W1(i, 1) *= -scale;
        state.B1(i, 0) *= scale;
    }
    return state;
}

class SurfaceEverywhere : public testing::TestWithParam<NetworkCase> {};

TEST_P(SurfaceEverywhere, EqualsTheElementArithmeticAtEverySample)
{
    const NetworkCase& c = GetParam();
    const TrainerState state = c.make();
    const SurfaceGrid grid{c.samples, c.margin};
    for (bool thresholds : {true, false}) {
        std::vector<double> expected;
        for (int k2 = 0; k2 < grid.Samples; ++k2)
            for (int k1 = 0; k1 < grid.Samples; ++k1)
                expected.push_back(NetworkOutput(state, thresholds, grid.Position(k1), grid.Position(k2)));
        for (SurfaceInstructions set : SupportedSets()) {
            for (int threads : {1, 3}) {
                const DecisionSurface surface =
                    detail::ComputeDecisionSurfaceWith(set, threads, state, thresholds, grid);
                ASSERT_EQ(surface.Values.size(), expected.size());
                int mismatches = 0;
                for (std::size_t p = 0; p < expected.size(); ++p) {
                    if (std::bit_cast<std::uint64_t>(surface.Values[p]) == std::bit_cast<std::uint64_t>(expected[p]))
                        continue;
                    if (++mismatches <= 3)
                        ADD_FAILURE() << "instruction set " << static_cast<int>(set) << ", " << threads
                                      << " threads, thresholds " << thresholds << ", sample " << p << ": "
                                      << Bits(surface.Values[p]) << " instead of " << Bits(expected[p]);
                }
                EXPECT_EQ(mismatches, 0);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Networks, SurfaceEverywhere,
    testing::Values(NetworkCase{"Fixed", [] { return FixedNetwork(); }, 128, 10},
                    NetworkCase{"OneRandomNeuron", [] { return RandomNetwork(1); }, 64, 5},
                    NetworkCase{"ThreeRandomNeurons", [] { return RandomNetwork(3); }, 64, 5},
                    NetworkCase{"TwentyTrainedNeurons", [] { return RandomNetwork(20, 3000); }, 64, 5},
                    NetworkCase{"FiftyTrainedFast", [] { return RandomNetwork(50, 300, 4.0); }, 48, 3},
                    NetworkCase{"LargeWeights", [] { return WithScaledWeights(RandomNetwork(12, 100), 90); }, 40, 3},
                    NetworkCase{"WeightsBeyondTheFastRange",
                                [] { return WithScaledWeights(RandomNetwork(4, 100), 400); }, 24, 2},
                    NetworkCase{"ThousandNeurons", [] { return RandomNetwork(1000, 5); }, 24, 2}),
    tk::testing::RowName);

TEST(DecisionSurfaceTest, HasOneValueInsideTheUnitIntervalPerGridPoint)
{
    const DecisionSurface surface = ComputeDecisionSurface(RandomNetwork(5, 500), true);
    EXPECT_EQ(surface.Grid.Samples, 128);
    ASSERT_EQ(surface.Values.size(), 128u * 128u);
    for (double value : surface.Values) {
        EXPECT_GT(value, 0.0);
        EXPECT_LT(value, 1.0);
    }
}

TEST(DecisionSurfaceTest, WithoutThresholdsTheThresholdsCountAsZero)
{
    TrainerState state = RandomNetwork(4, 50);
    const DecisionSurface without = ComputeDecisionSurface(state, false);
    state.B1 = MatScale(state.B1, 0);
    state.B2 = MatScale(state.B2, 0);
    EXPECT_EQ(ComputeDecisionSurface(state, true).Values, without.Values);
}

TEST(DecisionSurfaceTest, RefusesAMissingNetworkAndAGridWithoutZeroAndOne)
{
    TrainerState state = XorState();
    EXPECT_THROW(ComputeDecisionSurface(state, true), std::invalid_argument);
    EXPECT_THROW(NetworkOutput(state, true, 0, 0), std::invalid_argument);
    state.InitFixedNetwork();
    EXPECT_THROW(ComputeDecisionSurface(state, true, SurfaceGrid{10, 5}), std::invalid_argument);
    EXPECT_THROW(ComputeDecisionSurface(state, true, SurfaceGrid{10, -1}), std::invalid_argument);
    EXPECT_THROW(ComputeDecisionSurface(state, true, SurfaceGrid{MaxSurfaceSamples + 1, 0}), std::invalid_argument);
    EXPECT_NO_THROW(ComputeDecisionSurface(state, true, SurfaceGrid{2, 0}));
}

// A net input below -11356 has an exponential beyond the long double range: the
// element arithmetic reports an overflow there, and so does the surface, also
// when only another thread's rows reach it.
TEST(DecisionSurfaceTest, ReportsAnOverflowOfTheElementArithmetic)
{
    TrainerState state = RandomNetwork(30);
    state.W1(29, 1) = -20000;  // overflows only where input 2 is above 0.57
    EXPECT_THROW(NetworkOutput(state, true, 0, 1), FloatingPointError);
    EXPECT_NO_THROW(NetworkOutput(state, true, 0, 0));
    for (int threads : {1, 2})
        EXPECT_THROW(
            detail::ComputeDecisionSurfaceWith(detail::BestSurfaceInstructions(), threads, state, true, SurfaceGrid{}),
            FloatingPointError);
}

// e^a in double-double against values computed with 300-bit arithmetic.
struct ExpCase {
    double ah, al, hi, lo;
};

constexpr ExpCase ExpCases[] = {
    {-0x1.2c40000000000p+9, 0x0.0p+0, 0x1.94f535b837056p-867, 0x1.00de3b6c2cc9ep-925},
    {-0x1.2c40000000000p+8, 0x0.0p+0, 0x1.c758233102acep-434, -0x1.81846b9f950a9p-489},
    {-0x1.0000000000000p+0, 0x0.0p+0, 0x1.78b56362cef38p-2, -0x1.ca8a4270fadf5p-57},
    {-0x1.0624dd2f1a9fcp-10, 0x0.0p+0, 0x1.ff7cfe56f1a9ep-1, -0x1.1719f90b09522p-55},
    {0x0.0p+0, 0x0.0p+0, 0x1.0000000000000p+0, 0x0.0p+0},
    {0x1.b7cdfd9d7bdbbp-34, 0x0.0p+0, 0x1.000000006df38p+0, -0x1.3112d8e5e6d4cp-57},
    {0x1.0000000000000p-1, 0x0.0p+0, 0x1.a61298e1e069cp+0, -0x1.b4690082a4906p-55},
    {0x1.0000000000000p+0, 0x0.0p+0, 0x1.5bf0a8b145769p+1, 0x1.4d57ee2b1013ap-53},
    {0x1.62e09fe86833cp-8, 0x0.0p+0, 0x1.0163d70ab8396p+0, 0x1.a3f3143ee39b7p-54},
    {0x1.d99999999999ap+1, 0x0.0p+0, 0x1.4394144eeec81p+5, -0x1.5f0d271b27830p-50},
    {0x1.9080000000000p+6, 0x0.0p+0, 0x1.5daaf24221d5ep+144, 0x1.9218a95484efcp+90},
    {0x1.2c00000000000p+8, 0x0.0p+0, 0x1.c05c0a7166b4ap+432, 0x1.cf59a9e7d8cb5p+378},
    {0x1.35f3333333333p+9, 0x0.0p+0, 0x1.410ce4fd2efebp+894, -0x1.ff3d8cc6cb601p+840},
    {0x1.0000000000000p+1, 0x1.0000000000000p-60, 0x1.d8e64b8d4ddaep+2, -0x1.8f9bafd29235ep-53},
    {-0x1.4000000000000p+2, -0x1.8000000000000p-54, 0x1.b993fe00d5375p-8, 0x1.dab90c2312966p-62},
};

// The relative distance of hi + lo from the reference, in units of 2^-72.
template <bool Fma>
double ExpError(const ExpCase& c)
{
    double hi, lo;
    dd::Exp<Fma>(&c.ah, &c.al, &hi, &lo, 1);
    return std::fabs(((hi - c.hi) + (lo - c.lo)) / c.hi) * 0x1p72;
}

TEST(DoubleDoubleExpTest, IsWithinTwoToTheMinus72OfTheTrueExponential)
{
    for (const ExpCase& c : ExpCases) {
        EXPECT_LT(ExpError<true>(c), 1.0) << c.ah;
        EXPECT_LT(ExpError<false>(c), 1.0) << c.ah;
    }
}

// e^a e^-a = 1 checks the reduction and the table over the whole range.
TEST(DoubleDoubleExpTest, TimesItsInverseGivesOne)
{
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> argument(-620, 620);
    for (int i = 0; i < 100000; ++i) {
        const double x = argument(random);
        const double a[2] = {x, -x};
        const double zero = 0.0;
        double hi[2], lo[2];
        dd::Exp<true>(&a[0], &zero, &hi[0], &lo[0], 1);
        dd::Exp<false>(&a[1], &zero, &hi[1], &lo[1], 1);
        double ph, pl;
        dd::Mul<true>(hi[0], lo[0], hi[1], lo[1], ph, pl);
        ASSERT_LT(std::fabs((ph - 1) + pl), 0x1p-70) << x;
    }
}

// A surface of the given values, row by row from input 2 at its lowest.
DecisionSurface SurfaceOf(int samples, std::vector<double> values)
{
    DecisionSurface surface;
    surface.Grid = SurfaceGrid{samples, 0};
    surface.Values = std::move(values);
    return surface;
}

TEST(SurfaceContourTest, FollowsTheLevelBetweenSamples)
{
    // The output grows with input 1 only: the 0.5 line runs straight up, halfway
    // between the samples 1/3 and 2/3.
    std::vector<double> ramp;
    for (int k2 = 0; k2 < 4; ++k2)
        for (int k1 = 0; k1 < 4; ++k1)
            ramp.push_back(k1 / 3.0);
    const std::vector<ContourSegment> segments = ContourSegments(SurfaceOf(4, ramp), 0.5);
    ASSERT_EQ(segments.size(), 3u);
    for (std::size_t i = 0; i < segments.size(); ++i) {
        EXPECT_DOUBLE_EQ(segments[i].from.k1, 1.5);
        EXPECT_DOUBLE_EQ(segments[i].to.k1, 1.5);
        EXPECT_DOUBLE_EQ(std::fabs(segments[i].to.k2 - segments[i].from.k2), 1.0);
    }
    EXPECT_TRUE(ContourSegments(SurfaceOf(4, std::vector<double>(16, 0.2)), 0.5).empty());
    EXPECT_TRUE(ContourSegments(SurfaceOf(4, std::vector<double>(16, 0.5)), 0.5).empty());  // the level is below
}

// Two opposite corners above, two below: the centre's side decides which corners
// the line keeps together.
TEST(SurfaceContourTest, ResolvesASaddleByTheSquaresAverage)
{
    // Lower left and upper right above.
    const auto cutOff = [](double lowerLeft) {
        const std::vector<ContourSegment> segments =
            ContourSegments(SurfaceOf(2, {lowerLeft, 0.0, 0.0, lowerLeft}), 0.5);
        EXPECT_EQ(segments.size(), 2u);
        // Each segment cuts off one corner: both its ends lie next to that corner.
        std::vector<std::pair<double, double>> corners;
        for (const ContourSegment& s : segments)
            corners.emplace_back(std::round((s.from.k1 + s.to.k1) / 2), std::round((s.from.k2 + s.to.k2) / 2));
        return corners;
    };
    // Average 0.45: the centre lies below, the two corners above are cut off alone.
    const auto low = cutOff(0.9);
    EXPECT_TRUE((low[0] == std::pair(0.0, 0.0) && low[1] == std::pair(1.0, 1.0)) ||
                (low[0] == std::pair(1.0, 1.0) && low[1] == std::pair(0.0, 0.0)));
    // Average 0.5 + : the centre lies above, the corners below are cut off.
    const auto high = cutOff(1.2);
    EXPECT_TRUE((high[0] == std::pair(1.0, 0.0) && high[1] == std::pair(0.0, 1.0)) ||
                (high[0] == std::pair(0.0, 1.0) && high[1] == std::pair(1.0, 0.0)));
}

}  // namespace
