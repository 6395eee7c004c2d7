// The refusals of the trainer core: which hidden counts and runs are refused,
// with the texts the window shows, and in which order the reasons are checked.

#include "core/Refusals.h"
#include "testing/RowName.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

using namespace bptrainer;

namespace {

// One row of the hidden-count table; the name labels the row in the test output through RowName.
struct CountCase {
    const char* name;
    int count;
    bool allowed;
};

class HiddenCount : public testing::TestWithParam<CountCase> {};

// The rows sit on both edges of the range: 0 and -1 below it, 1 and 2 inside it, MaxHiddenCount as
// the last allowed count and MaxHiddenCount + 1 as the first refused one.
TEST_P(HiddenCount, IsAllowedFromOneToTheMaximum)
{
    EXPECT_EQ(HiddenCountAllowed(GetParam().count), GetParam().allowed);
}

INSTANTIATE_TEST_SUITE_P(Counts, HiddenCount,
                         testing::Values(CountCase{"Zero", 0, false}, CountCase{"Negative", -1, false},
                                         CountCase{"One", 1, true}, CountCase{"Two", 2, true},
                                         CountCase{"Maximum", MaxHiddenCount, true},
                                         CountCase{"PastMaximum", MaxHiddenCount + 1, false}),
                         tk::testing::RowName);

TEST(HiddenCountRefusal, NamesTheRange)
{
    // The window's text gives the range as 1 to 1000.
    EXPECT_EQ(HiddenCountRefusal(), "Numarul de neuroni ascunsi trebuie sa fie un numar intreg intre 1 si 1000.");
}

// TotalCycles is an int32, so the running total may reach this value but never pass it.
constexpr std::int32_t MaxTotal = std::numeric_limits<std::int32_t>::max();
const std::string TotalText = "Numarul total de cicluri efectuate nu poate depasi 2147483647. Apasati \"Initializare "
                              "ponderi\" pentru a incepe o noua numaratoare.";

// One call to RunRefusal with the state it sees; the expected text is compared exactly.
struct RunCase {
    const char* name;
    bool network;  // a fixed network initialised
    std::int32_t total;
    LearningMode mode;
    double rate;
    int cycles;
    std::string refusal;  // empty: the run may start
};

class RunRefusalTest : public testing::TestWithParam<RunCase> {};

TEST_P(RunRefusalTest, GivesTheWindowsText)
{
    const RunCase& c = GetParam();
    // Every run uses the training set with the XOR targets; only rows with network set call
    // InitFixedNetwork, and TotalCycles is written directly to stand for cycles run before.
    TrainerState state;
    state.SetupTrainingSet();
    state.SelectTargets(LogicXor);
    if (c.network)
        state.InitFixedNetwork();
    state.TotalCycles = c.total;
    // RunRefusal gives no value when the run may start; value_or("") turns that into the empty
    // string the rows use for allowed runs.
    EXPECT_EQ(RunRefusal(state, c.mode, c.rate, c.cycles).value_or(""), c.refusal);
}

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Infinity = std::numeric_limits<double>::infinity();

// Worked totals: MaxTotal - 10 plus 10 cycles reaches MaxTotal and is allowed, plus 11 is refused,
// and 1 plus MaxTotal cycles, a sum past the int32 range, gets the same text; zero cycles are
// allowed. The last two rows fix the order of the checks: the missing network first, then negative
// cycles, then the rate.
INSTANTIATE_TEST_SUITE_P(
    Runs, RunRefusalTest,
    testing::Values(
        RunCase{"Allowed", true, 0, Batch, 0.5, 10, ""}, RunCase{"NoCycles", true, 0, PatternByPattern, 0.5, 0, ""},
        RunCase{"UpToTheMaximumTotal", true, MaxTotal - 10, Batch, 0.5, 10, ""},
        RunCase{"NegativeCycles", true, 0, Batch, 0.5, -1, "Numarul de cicluri de antrenare nu poate fi negativ."},
        RunCase{"TotalPastMaximum", true, MaxTotal - 10, Batch, 0.5, 11, TotalText},
        RunCase{"LargestCountAfterOneCycle", true, 1, Batch, 0.5, MaxTotal, TotalText},
        RunCase{"NaNRate", true, 0, Batch, NaN, 1, "Rata de invatare trebuie sa fie un numar finit."},
        RunCase{"InfiniteRate", true, 0, Batch, -Infinity, 1, "Rata de invatare trebuie sa fie un numar finit."},
        RunCase{"NoNetwork", false, 0, Batch, 0.5, 1, "Reteaua nu a fost initializata."},
        RunCase{"UnknownMode", true, 0, static_cast<LearningMode>(2), 0.5, 1, "Mod de adaptare necunoscut: 2."},
        // The first reason in the order of the checks is given.
        RunCase{"NoNetworkBeforeNegativeCycles", false, 0, Batch, NaN, -1, "Reteaua nu a fost initializata."},
        RunCase{"NegativeCyclesBeforeTheRate", true, 0, Batch, NaN, -1,
                "Numarul de cicluri de antrenare nu poate fi negativ."}),
    tk::testing::RowName);

}  // namespace
