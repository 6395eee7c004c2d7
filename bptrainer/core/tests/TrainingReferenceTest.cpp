// TrainNetwork against the run written out element by element from its rules
// (ReferenceTraining.h), bit for bit: every cycle's point, the final W1, B1, W2, B2,
// Outputs and TotalCycles, and a floating-point fault at the same point with the
// same state left behind. Every run is repeated with the training cycle compiled for
// each instruction set the processor has (the others are reported as skipped).

#include "MatrixTestSupport.h"
#include "core/FloatingPointError.h"
#include "core/Training.h"
#include "reference/ReferenceTraining.h"
#include "testing/RowName.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace bptrainer;

namespace {

// What a run leaves behind: its points, the fault that ended it, if any, and the state.
struct Outcome {
    std::vector<std::pair<double, double>> points;
    std::optional<FloatingPointError::Kind> fault;
    TrainerState state;
};

struct RunCase {
    const char* name;
    int hidden;  // 2: the fixed network; otherwise that many random neurons
    LearningMode mode;
    bool thresholds;
    double rate;
    int cycles;
    bool faults = false;                      // the run is expected to end in a fault
    TargetFunction function = LogicXor;       //
    void (*adjust)(TrainerState&) = nullptr;  // changes to the starting network
    friend void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }
};

TrainerState StartState(const RunCase& c)
{
    ResetRandomSeed();
    TrainerState s;
    s.SetupTrainingSet();
    s.SelectTargets(c.function);
    if (c.hidden == 2)
        s.InitFixedNetwork();
    else
        s.InitRandomNetwork(c.hidden);
    if (c.adjust)
        c.adjust(s);
    return s;
}

template <typename Run>
Outcome Record(Run run)
{
    Outcome out;
    const PointSink sink = [&out](double x, double y) { out.points.emplace_back(x, y); };
    try {
        out.state = run(sink);
    } catch (const FloatingPointError& e) {
        out.fault = e.kind();
    }
    return out;
}

Outcome LibraryRun(const TrainerState& start, const RunCase& c, detail::InstructionSet set)
{
    TrainerState state = start;
    Outcome out = Record([&](const PointSink& sink) {
        detail::TrainNetworkWith(set, state, c.mode, c.thresholds, c.rate, c.cycles, sink);
        return state;
    });
    out.state = state;  // also after a fault
    return out;
}

Outcome ReferenceRun(const TrainerState& start, const RunCase& c)
{
    ReferenceNetwork reference(start);
    Outcome out = Record([&](const PointSink& sink) {
        reference.Train(c.mode, c.thresholds, c.rate, c.cycles, sink);
        return reference.StateFrom(start);
    });
    out.state = reference.StateFrom(start);
    return out;
}

std::string Hex(double v)
{
    char text[40];
    std::snprintf(text, sizeof text, "%a", v);
    return text;
}

std::string Hex(const Matrix& m)
{
    std::string text = std::to_string(m.Rows()) + "x" + std::to_string(m.Cols()) + " {";
    for (std::size_t i = 0; i < m.Size(); ++i)
        text += (i ? ", " : "") + Hex(m.Data()[i]);
    return text + "}";
}

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

void ExpectSameOutcome(const Outcome& got, const Outcome& want)
{
    EXPECT_EQ(got.fault, want.fault);
    EXPECT_EQ(got.points.size(), want.points.size());
    for (std::size_t k = 0; k < std::min(got.points.size(), want.points.size()); ++k) {
        const auto& [x, y] = got.points[k];
        if (!SameBits(x, want.points[k].first) || !SameBits(y, want.points[k].second)) {
            ADD_FAILURE() << "point " << k + 1 << ": (" << x << ", " << Hex(y) << ") instead of ("
                          << want.points[k].first << ", " << Hex(want.points[k].second) << ")";
            break;  // the rest follows from the first difference
        }
    }
    const std::pair<const char*, const Matrix TrainerState::*> matrices[] = {
        {"W1", &TrainerState::W1}, {"B1", &TrainerState::B1},           {"W2", &TrainerState::W2},
        {"B2", &TrainerState::B2}, {"Outputs", &TrainerState::Outputs},
    };
    for (const auto& [name, member] : matrices)
        EXPECT_TRUE(SameBits(got.state.*member, want.state.*member))
            << name << " is " << Hex(got.state.*member) << "\ninstead of " << Hex(want.state.*member);
    EXPECT_EQ(got.state.TotalCycles, want.state.TotalCycles);
}

class TrainNetworkReferenceTest : public testing::TestWithParam<RunCase> {};

TEST_P(TrainNetworkReferenceTest, SamePointsStateAndFaultAsTheReference)
{
    const RunCase& c = GetParam();
    const TrainerState start = StartState(c);
    const Outcome want = ReferenceRun(start, c);
    ASSERT_EQ(want.fault.has_value(), c.faults) << "the case does not test what it says";
    if (!c.faults) {
        ASSERT_EQ(want.points.size(), static_cast<std::size_t>(c.cycles));
    }
    const std::pair<detail::InstructionSet, const char*> sets[] = {
        {detail::InstructionSet::Baseline, "baseline (SSE2)"},
        {detail::InstructionSet::Avx2Fma, "AVX2 and FMA"},
        {detail::InstructionSet::Avx512, "AVX-512"},
    };
    for (const auto& [set, name] : sets) {
        if (!detail::Supports(set)) {
            std::printf("  skipped: this processor has no %s\n", name);
            continue;
        }
        SCOPED_TRACE(name);
        ExpectSameOutcome(LibraryRun(start, c, set), want);
    }
}

constexpr int LongRun = 10000;

// Net inputs set by a threshold alone: W2 = 0 makes the output neuron's net input B2.
void OutputNetMinus709(TrainerState& s)
{
    s.W2 = Matrix(1, 2);
    s.B2(0, 0) = -709.3;
}
void OutputNetMinus745(TrainerState& s)
{
    s.W2 = Matrix(1, 2);
    s.B2(0, 0) = -745.1;  // e^745.1 fits the extended range; its sigmoid rounds to 0
}
void OutputNetMinus11356(TrainerState& s)
{
    s.W2 = Matrix(1, 2);
    s.B2(0, 0) = -11356.5;  // just inside the extended range of e^x
}
void OutputNetMinus11357(TrainerState& s)
{
    s.W2 = Matrix(1, 2);
    s.B2(0, 0) = -11357;  // e^11357 is beyond it: an overflow
}
void OutputNetPlus11356(TrainerState& s)
{
    s.W2 = Matrix(1, 2);
    s.B2(0, 0) = 11356.5;
}
// Twenty hidden neurons: the first two with thresholds as in SaturatedHidden, the
// others with thresholds of +-40 (outputs within an ulp or two of 0 and 1), the
// output neuron's net input around -709.
void SaturatedTwenty(TrainerState& s)
{
    for (int i = 0; i < s.HiddenCount; ++i)
        s.B1(i, 0) = i % 2 ? 40.0 : -40.0;
    s.B1(0, 0) = -708.9;
    s.B1(1, 0) = -11354;  // with the random weights of +-1 at most, within the extended range
    s.W2(0, 0) = 3.0;
    s.B2(0, 0) = -709.3;
}
// Hidden neurons with net inputs around -709 and -11356: outputs about the smallest
// normal double and 0, and a weight large enough to carry the first to the output.
void SaturatedHidden(TrainerState& s)
{
    s.B1 = FromRows({{-708.9}, {-11356.4}});
    s.W1 = FromRows({{-0.5, 1.0}, {0.1, 0.25}});
    s.W2 = FromRows({{1e300, -3.0}});
}

INSTANTIATE_TEST_SUITE_P(FixedNetwork, TrainNetworkReferenceTest,
                         testing::Values(RunCase{"PatternByPatternThresholds", 2, PatternByPattern, true, 0.5, LongRun},
                                         RunCase{"PatternByPatternNoThresholds", 2, PatternByPattern, false, 0.5,
                                                 LongRun},
                                         RunCase{"BatchThresholds", 2, Batch, true, 0.5, LongRun},
                                         RunCase{"BatchNoThresholds", 2, Batch, false, 0.5, LongRun}),
                         tk::testing::RowName);

INSTANTIATE_TEST_SUITE_P(
    TwentyRandomHidden, TrainNetworkReferenceTest,
    testing::Values(RunCase{"PatternByPatternThresholds", 20, PatternByPattern, true, 0.5, LongRun},
                    RunCase{"PatternByPatternNoThresholds", 20, PatternByPattern, false, 0.5, LongRun},
                    RunCase{"BatchThresholds", 20, Batch, true, 0.5, LongRun},
                    RunCase{"BatchNoThresholds", 20, Batch, false, 0.5, LongRun}),
    tk::testing::RowName);

// One to four hidden neurons train in matrices of fixed shape, more in matrices
// sized at run time: every size of the first kind and one of the second.
INSTANTIATE_TEST_SUITE_P(
    OtherHiddenCounts, TrainNetworkReferenceTest,
    testing::Values(RunCase{"OnePatternByPattern", 1, PatternByPattern, true, 0.5, 2000},
                    RunCase{"OneBatchNoThresholds", 1, Batch, false, 0.5, 2000},
                    RunCase{"ThreePatternByPatternNoThresholds", 3, PatternByPattern, false, 0.5, 2000},
                    RunCase{"ThreeBatch", 3, Batch, true, 0.5, 2000},
                    RunCase{"FourPatternByPattern", 4, PatternByPattern, true, 0.5, 2000},
                    RunCase{"FourBatchNoThresholds", 4, Batch, false, 0.5, 2000},
                    RunCase{"FivePatternByPatternNoThresholds", 5, PatternByPattern, false, 0.5, 2000},
                    RunCase{"FiveBatch", 5, Batch, true, 0.5, 2000}),
    tk::testing::RowName);

INSTANTIATE_TEST_SUITE_P(
    AwkwardRuns, TrainNetworkReferenceTest,
    testing::Values(
        RunCase{"LargeRatePattern", 2, PatternByPattern, true, 40, 3000},
        RunCase{"LargeRateBatch", 20, Batch, true, 40, 3000},
        RunCase{"NegativeRatePattern", 20, PatternByPattern, true, -3, 3000},
        RunCase{"NegativeRateBatchWithoutThresholds", 2, Batch, false, -0.5, 3000},
        RunCase{"OutputSubnormalPattern", 2, PatternByPattern, true, 0.5, 500, false, LogicOr, OutputNetMinus709},
        RunCase{"OutputSubnormalBatch", 2, Batch, true, 0.5, 500, false, LogicOr, OutputNetMinus709},
        RunCase{"OutputZeroBatch", 2, Batch, true, 0.5, 500, false, LogicAnd, OutputNetMinus745},
        RunCase{"OutputNearExtendedLimit", 2, PatternByPattern, true, 0.5, 500, false, LogicAnd, OutputNetMinus11356},
        RunCase{"OutputOneFarAbove", 2, Batch, true, 0.5, 500, false, LogicAnd, OutputNetPlus11356},
        RunCase{"SaturatedHiddenPattern", 2, PatternByPattern, true, 0.5, 500, false, LogicXor, SaturatedHidden},
        RunCase{"SaturatedHiddenBatch", 2, Batch, true, 2, 500, false, LogicXor, SaturatedHidden},
        RunCase{"SigmoidBeyondExtendedRange", 2, Batch, true, 0.5, 10, true, LogicAnd, OutputNetMinus11357},
        RunCase{"OverflowFirstCyclePattern", 2, PatternByPattern, true, 1e5, 100, true},
        RunCase{"OverflowLaterBatch", 2, Batch, true, 1e5, 100, true, LogicAnd},
        RunCase{"OverflowTwentyHiddenPattern", 20, PatternByPattern, false, 1e5, 100, true},
        RunCase{"OverflowTwentyHiddenBatch", 20, Batch, true, 1e5, 100, true},
        RunCase{"OverflowThousandHiddenPattern", 1000, PatternByPattern, true, 1e5, 20, true},
        RunCase{"SaturatedTwentyPattern", 20, PatternByPattern, true, 0.5, 300, false, LogicXor, SaturatedTwenty},
        RunCase{"SaturatedTwentyBatch", 20, Batch, false, 3, 300, false, LogicXor, SaturatedTwenty},
        RunCase{"HugeRateTwentyPattern", 20, PatternByPattern, true, 1e3, 200},
        RunCase{"NegativeHugeRateTwentyBatch", 20, Batch, true, -1e3, 200}),
    tk::testing::RowName);

// The largest network the trainer accepts, over fewer cycles.
INSTANTIATE_TEST_SUITE_P(ThousandRandomHidden, TrainNetworkReferenceTest,
                         testing::Values(RunCase{"PatternByPatternThresholds", 1000, PatternByPattern, true, 0.5, 100},
                                         RunCase{"PatternByPatternNoThresholds", 1000, PatternByPattern, false, 0.5,
                                                 100},
                                         RunCase{"BatchThresholds", 1000, Batch, true, 0.5, 100},
                                         RunCase{"BatchNoThresholds", 1000, Batch, false, 0.5, 100}),
                         tk::testing::RowName);

}  // namespace
