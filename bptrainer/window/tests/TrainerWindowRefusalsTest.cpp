// What the trainer window refuses, and that a refusal changes nothing: hidden
// counts no network can have, cycle counts a run cannot honour, and the
// initialisation that must complete whatever the chart showed last.

#include "TrainerWindowFixture.h"
#include "testing/RowName.h"

#include <QApplication>
#include <cstdint>
#include <limits>
#include <string>

using namespace bptrainer;
using namespace tk::testing;

namespace {

const QString HiddenCountWarning =
    QString("Numarul de neuroni ascunsi trebuie sa fie un numar intreg intre 1 si %1.").arg(MaxHiddenCount);

// After training uphill every error drawn lies above 2.05, so the automatic axis
// holds a range wholly above the bounds the initialisation sets.
TEST_F(TrainerWindowTest, InitialisationCompletesAfterAnUphillRun)
{
    InitFixed(LogicAnd, Batch);
    Train("-20", "200");
    Train("-20", "20");
    ASSERT_GT(form->Chart1->LeftAxis().Minimum(), 2.05);
    ASSERT_EQ(form->Edit1->Text(), "220");

    Click(form->Button1);
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join("; ").toStdString();
    EXPECT_EQ(form->Chart1->LeftAxis().Minimum(), -0.05);
    EXPECT_EQ(form->Chart1->LeftAxis().Maximum(), 2.05);
    EXPECT_EQ(form->Series1->Count(), 0);
    EXPECT_EQ(form->State.TotalCycles, 0);
    EXPECT_EQ(OutputTexts(), QStringList(4, ""));
    EXPECT_EQ(WeightCaptions(), QStringList({"0.9088", "-0.4214", "0.7025", "0.0749", "0.0289", "-0.7931"}));
    EXPECT_EQ(ThresholdCaptions(), QStringList({"0.8281", "1.1534", "0.7531"}));

    // And the chart follows the next run's errors again.
    Train("0.5", "3");
    EXPECT_EQ(PointXs(), (std::vector<double>{1, 2, 3}));
    EXPECT_LT(form->Chart1->LeftAxis().Minimum(), 2.05);
}

// "Initializare ponderi" with the random option and a count that is not a whole
// number in range: a warning, the field emptied when it holds no whole number,
// and the chart, the total, the results and the network as they were.
struct CountCase {
    const char* name;
    QString typed;
    QString kept;  // what the field reads afterwards
};

class BadCountAtInitialisation : public TrainerWindowTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(BadCountAtInitialisation, ChangesNothing)
{
    const CountCase& c = GetParam();
    ChooseOptions(LogicXor, Batch, 0, 0);
    ReplaceText(form->Edit6, "2");
    ChooseOption(form->RadioGrupNeuroni, 1);
    Click(form->Button1);
    Train("0.5", "5");
    const QStringList outputs = OutputTexts();
    const QStringList weights = WeightCaptions();
    const QStringList thresholds = ThresholdCaptions();
    const Matrix w1 = form->State.W1;

    ReplaceText(form->Edit6, c.typed);
    dialogs.Reset();
    Click(form->Button1);

    EXPECT_EQ(dialogs.warnings, QStringList{HiddenCountWarning});
    EXPECT_TRUE(dialogs.errors.isEmpty());
    EXPECT_EQ(form->Edit6->Text(), c.kept);
    EXPECT_EQ(form->RadioGrupNeuroni->ItemIndex(), 1);
    EXPECT_EQ(form->Series1->Count(), 5);
    EXPECT_EQ(form->State.TotalCycles, 5);
    EXPECT_EQ(OutputTexts(), outputs);
    EXPECT_EQ(WeightCaptions(), weights);
    EXPECT_EQ(ThresholdCaptions(), thresholds);
    EXPECT_EQ(form->State.HiddenCount, 2);
    EXPECT_EQ(form->State.W1(1, 1), w1(1, 1));
}

const QString TooMany = QString::number(MaxHiddenCount + 1);

INSTANTIATE_TEST_SUITE_P(Counts, BadCountAtInitialisation,
                         ::testing::Values(CountCase{"Letters", "abc", ""}, CountCase{"Empty", "", ""},
                                           CountCase{"Zero", "0", "0"}, CountCase{"Negative", "-3", "-3"},
                                           CountCase{"TooMany", TooMany, TooMany}),
                         tk::testing::RowName);

// Choosing the random option with a whole count out of range is refused aloud;
// the choice is withdrawn as for an empty count, and no flag or network changes.
struct ChoiceCase {
    const char* name;
    QString count;
    bool accepted;
};

class RandomOptionCount : public TrainerWindowTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(RandomOptionCount, IsRefusedOutOfRange)
{
    const ChoiceCase& c = GetParam();
    ChooseOption(form->RadioGroupPrag, 0);
    ReplaceText(form->Edit6, c.count);
    dialogs.Reset();
    ChooseOption(form->RadioGrupNeuroni, 1);
    EXPECT_EQ(form->RadioGrupNeuroni->ItemIndex(), c.accepted ? 1 : -1);
    EXPECT_EQ(form->Button1->isEnabled(), c.accepted);
    EXPECT_EQ(form->InitAllowed, c.accepted);
    EXPECT_EQ(form->State.HiddenCount, c.accepted ? c.count.toInt() : 0);
    EXPECT_EQ(form->Edit6->Text(), c.count);
    EXPECT_EQ(dialogs.warnings, c.accepted ? QStringList{} : QStringList{HiddenCountWarning});
    EXPECT_TRUE(dialogs.errors.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Counts, RandomOptionCount,
                         ::testing::Values(ChoiceCase{"Zero", "0", false}, ChoiceCase{"Negative", "-1", false},
                                           ChoiceCase{"TooMany", TooMany, false}, ChoiceCase{"One", "1", true},
                                           ChoiceCase{"Maximum", QString::number(MaxHiddenCount), true}),
                         tk::testing::RowName);

// Cycle counts a run cannot honour are refused before the run: the network, the
// outputs and the total stay as they were.
TEST_F(TrainerWindowTest, RefusesNegativeCyclesAndTotalsPastTheCounter)
{
    InitFixed(LogicXor, PatternByPattern);
    ChooseOption(form->RadioGroupEroare, 1);
    Train("0.5", "3");
    const QStringList outputs = OutputTexts();
    const Matrix w2 = form->State.W2;

    Train("0.5", "-5");
    EXPECT_EQ(dialogs.beeps, 1);
    EXPECT_EQ(dialogs.warnings, QStringList{"Numarul de cicluri de antrenare nu poate fi negativ."});
    EXPECT_EQ(form->Edit7->Text(), "-5");
    EXPECT_EQ(form->State.TotalCycles, 3);
    EXPECT_EQ(form->Edit1->Text(), "3");
    EXPECT_EQ(OutputTexts(), outputs);
    EXPECT_EQ(form->State.W2(0, 1), w2(0, 1));
    EXPECT_EQ(form->Series1->Count(), 3);

    constexpr std::int32_t top = std::numeric_limits<std::int32_t>::max();
    form->State.TotalCycles = top - 5;
    dialogs.Reset();
    Train("0.5", "6");
    ASSERT_EQ(dialogs.warnings.size(), 1);
    EXPECT_TRUE(dialogs.warnings[0].startsWith("Numarul total de cicluri efectuate nu poate depasi 2147483647."));
    EXPECT_EQ(form->State.TotalCycles, top - 5);
    EXPECT_EQ(form->Series1->Count(), 3);
    EXPECT_EQ(form->State.W2(0, 1), w2(0, 1));

    dialogs.Reset();
    Train("0.5", "5");  // exactly up to the top is fine
    EXPECT_TRUE(dialogs.warnings.isEmpty());
    EXPECT_EQ(form->Edit1->Text(), "2147483647");
    EXPECT_EQ(form->Series1->Points().back().x(), double(top));
}

// A diverging rate overflows mid-run: the standard error report, the wait cursor
// gone, and the fields still showing the last completed run.
TEST_F(TrainerWindowTest, OverflowingRateIsReportedAndLeavesTheLastResults)
{
    InitFixed(LogicXor, PatternByPattern);
    ChooseOption(form->RadioGroupEroare, 1);
    Train("0.5", "2");
    const QStringList outputs = OutputTexts();
    const QStringList weights = WeightCaptions();

    Train("100000", "1000");
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_TRUE(dialogs.errors[0].contains("Floating point overflow.")) << dialogs.errors[0].toStdString();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(form->State.TotalCycles, 2);
    EXPECT_EQ(form->Edit1->Text(), "2");
    EXPECT_EQ(OutputTexts(), outputs);
    EXPECT_EQ(WeightCaptions(), weights);
    EXPECT_GE(form->Series1->Count(), 2);
    for (const QPointF& p : form->Series1->Points())
        EXPECT_TRUE(std::isfinite(p.y()));
}

}  // namespace
