// The trainer window driven as a user drives it: the start state, the rules that
// enable the two buttons, the values written on the diagram, a training run's
// results and chart, and the warning for missing training values.

#include "TrainerWindowFixture.h"
#include "testing/RowName.h"

#include <QApplication>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <string>

using namespace bptrainer;
using namespace tk::testing;

namespace {

const QStringList Empty4{"", "", "", ""};

TEST_F(TrainerWindowTest, StartsWithBothButtonsDisabledAndOnlyTheDisplayOptionChosen)
{
    EXPECT_EQ(form->Caption(), "Antrenarea unei retele neuronale de tip backpropagation");
    EXPECT_FALSE(form->Button1->isEnabled());
    EXPECT_FALSE(form->Button2->isEnabled());
    EXPECT_EQ(form->RadioGroupEroare->ItemIndex(), 0);
    for (tk::RadioGroup* group :
         {form->RadioGrupNeuroni, form->RadioGroupInvatare, form->RadioGroupPrag, form->RadioGroupFunctie})
        EXPECT_EQ(group->ItemIndex(), -1);
    for (tk::Edit* edit : {form->Edit1, form->Edit2, form->Edit3, form->Edit4, form->Edit5, form->Edit6, form->Edit7,
                           form->Edit8, form->Edit9, form->Edit10, form->Edit11, form->Edit12})
        EXPECT_TRUE(edit->Text().isEmpty());
    EXPECT_EQ(WeightCaptions(), QStringList(6, ""));
    EXPECT_EQ(ThresholdCaptions(), QStringList(3, ""));
    EXPECT_EQ(form->State.Targets.Rows(), 1);
    EXPECT_EQ(form->State.Targets.Cols(), 4);
    EXPECT_EQ(form->Series1->Count(), 0);
}

// The count field covers the blanks that open the random option's text: it sits
// above the item, right of the item's round indicator, and the words start
// right of the field.
TEST_F(TrainerWindowTest, CountFieldLiesOverTheBlanksOfTheRandomOption)
{
    QRadioButton* item = form->RadioGrupNeuroni->Item(1);
    const QRect field = form->Edit6->geometry();
    EXPECT_EQ(form->childAt(field.center()), form->Edit6);

    QStyleOptionButton option;
    option.initFrom(item);
    option.text = item->text();
    const QRect indicator = item->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, item);
    const QRect contents = item->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, item);
    const int indicatorRight = item->mapTo(form.get(), indicator.topRight()).x();
    const int textLeft = item->mapTo(form.get(), contents.topLeft()).x();
    const int wordsLeft = textLeft + item->fontMetrics().horizontalAdvance(QString(10, ' '));
    EXPECT_LT(indicatorRight, field.left());
    EXPECT_GE(wordsLeft, field.right());
    EXPECT_LE(item->fontMetrics().horizontalAdvance(item->text()), contents.width());  // not clipped
    EXPECT_TRUE(item->text().startsWith(QString(10, ' ') + "neuroni, ponderi initiale aleatoare"));
}

// "Initializare ponderi" needs a hidden-neuron option and a threshold option, in
// either order; "Antrenare" needs in addition the function, the learning type
// and one initialisation, and comes on at that press.
struct ChoiceOrder {
    const char* name;
    std::vector<tk::RadioGroup * TForm1::*> groups;
};

void PrintTo(const ChoiceOrder& order, std::ostream* out) { *out << order.name; }

class ButtonRules : public TrainerWindowTest, public ::testing::WithParamInterface<ChoiceOrder> {};

TEST_P(ButtonRules, InitNeedsNeuronsAndThresholdsThenTrainNeedsOneInitialisation)
{
    const auto& groups = GetParam().groups;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        ChooseOption(form.get()->*groups[i], 0);
        const bool neuronsAndThresholdsChosen =
            form->RadioGrupNeuroni->ItemIndex() >= 0 && form->RadioGroupPrag->ItemIndex() >= 0;
        EXPECT_EQ(form->Button1->isEnabled(), neuronsAndThresholdsChosen) << "after choice " << i;
        EXPECT_FALSE(form->Button2->isEnabled()) << "after choice " << i;
    }
    Click(form->Button1);
    EXPECT_TRUE(form->Button2->isEnabled());
    EXPECT_TRUE(form->WeightsReady);
}

INSTANTIATE_TEST_SUITE_P(AnyOrder, ButtonRules,
                         ::testing::Values(ChoiceOrder{"ThresholdsFirst",
                                                       {&TForm1::RadioGroupPrag, &TForm1::RadioGrupNeuroni,
                                                        &TForm1::RadioGroupFunctie, &TForm1::RadioGroupInvatare}},
                                           ChoiceOrder{"NeuronsFirst",
                                                       {&TForm1::RadioGrupNeuroni, &TForm1::RadioGroupPrag,
                                                        &TForm1::RadioGroupInvatare, &TForm1::RadioGroupFunctie}},
                                           ChoiceOrder{"FunctionAndLearningFirst",
                                                       {&TForm1::RadioGroupFunctie, &TForm1::RadioGroupInvatare,
                                                        &TForm1::RadioGroupPrag, &TForm1::RadioGrupNeuroni}}),
                         tk::testing::RowName);

// Once on, neither button goes off again, even when the hidden-neuron group
// loses its choice.
TEST_F(TrainerWindowTest, ButtonsStayEnabledWhenTheNeuronChoiceIsWithdrawn)
{
    InitFixed();
    ChooseOption(form->RadioGrupNeuroni, 1);  // random option with no count
    EXPECT_EQ(form->RadioGrupNeuroni->ItemIndex(), -1);
    EXPECT_TRUE(form->Button1->isEnabled());
    EXPECT_TRUE(form->Button2->isEnabled());
    EXPECT_TRUE(dialogs.warnings.isEmpty());
    EXPECT_EQ(dialogs.beeps, 0);
}

TEST_F(TrainerWindowTest, FixedNetworkShowsItsNineValuesWithThresholds)
{
    InitFixed();
    EXPECT_EQ(WeightCaptions(), QStringList({"0.9088", "-0.4214", "0.7025", "0.0749", "0.0289", "-0.7931"}));
    EXPECT_EQ(ThresholdCaptions(), QStringList({"0.8281", "1.1534", "0.7531"}));
    EXPECT_EQ(form->State.TotalCycles, 0);
}

TEST_F(TrainerWindowTest, FixedNetworkWithoutThresholdsShowsZeroThresholds)
{
    ChooseOptions(LogicXor, Batch, 1, 0);
    Click(form->Button1);
    EXPECT_EQ(WeightCaptions(), QStringList({"0.9088", "-0.4214", "0.7025", "0.0749", "0.0289", "-0.7931"}));
    EXPECT_EQ(ThresholdCaptions(), QStringList({"0", "0", "0"}));
}

TEST_F(TrainerWindowTest, FunctionChoiceShowsTheDesiredValuesAndTouchesNothingElse)
{
    InitFixed(LogicXor);
    Train("0.5", "3");
    const Matrix w1 = form->State.W1;
    EXPECT_EQ((QStringList{form->Edit2->Text(), form->Edit5->Text(), form->Edit3->Text(), form->Edit4->Text()}),
              QStringList({"0.0", "1.0", "1.0", "0.0"}));

    ChooseOption(form->RadioGroupFunctie, LogicOr);
    EXPECT_EQ((QStringList{form->Edit2->Text(), form->Edit5->Text(), form->Edit3->Text(), form->Edit4->Text()}),
              QStringList({"0.0", "1.0", "1.0", "1.0"}));
    EXPECT_EQ(form->State.W1(0, 0), w1(0, 0));
    EXPECT_EQ(form->State.TotalCycles, 3);
    EXPECT_EQ(form->Series1->Count(), 3);
}

TEST_F(TrainerWindowTest, XorBatchRunShowsTheOutputsOfItsLastCycle)
{
    InitFixed(LogicXor, Batch);
    Train("0.5", "3");
    EXPECT_EQ(OutputTexts(), QStringList({"0.5278", "0.5251", "0.5068", "0.5051"}));
    EXPECT_EQ(form->Edit1->Text(), "3");
    EXPECT_EQ(PointXs(), (std::vector<double>{1, 2, 3}));
    EXPECT_NEAR(form->Series1->Points()[0].y(), 1.005489, 1e-6);
    EXPECT_EQ(WeightCaptions().size(), 6);
    EXPECT_FALSE(WeightCaptions().contains(""));
    EXPECT_FALSE(ThresholdCaptions().contains(""));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);  // the wait cursor is gone
}

TEST_F(TrainerWindowTest, RunUsesTheUsersDecimalSeparator)
{
    QLocale::setDefault(QLocale(QLocale::Romanian, QLocale::Romania));
    InitFixed(LogicXor, Batch);
    Train("0,5", "3");
    EXPECT_EQ(OutputTexts(), QStringList({"0,5278", "0,5251", "0,5068", "0,5051"}));
    EXPECT_EQ(form->Label7->Caption().left(2), "0,");
}

// A missing or unreadable rate or cycle count: the beep and the warning, no run.
struct MissingCase {
    const char* name;
    const char* rate;
    const char* cycles;
};

class MissingTrainingValue : public TrainerWindowTest, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(MissingTrainingValue, BeepsAndWarnsWithoutARun)
{
    const MissingCase& c = GetParam();
    InitFixed();
    Train("0.5", "2");
    ASSERT_EQ(form->Edit1->Text(), "2");
    dialogs.Reset();

    Train(c.rate, c.cycles);

    EXPECT_EQ(dialogs.beeps, 1);
    EXPECT_EQ(dialogs.warnings, QStringList{"Pentru demararea procesului de antrenare trebuie precizate rata de "
                                            "invatare si numarul de cicluri de antrenare."});
    EXPECT_TRUE(dialogs.errors.isEmpty());
    EXPECT_EQ(form->Edit1->Text(), "2");
    EXPECT_EQ(form->State.TotalCycles, 2);
    // The first display option empties the chart before the check.
    EXPECT_EQ(form->Series1->Count(), 0);
    // A text that is not a number is emptied; a number is kept.
    EXPECT_EQ(form->Edit8->Text(), QString(c.rate) == "0.5" ? c.rate : "");
    EXPECT_EQ(form->Edit7->Text(), QString(c.cycles) == "5" ? c.cycles : "");
}

INSTANTIATE_TEST_SUITE_P(Fields, MissingTrainingValue,
                         ::testing::Values(MissingCase{"NoRate", "", "5"}, MissingCase{"NoCycles", "0.5", ""},
                                           MissingCase{"CyclesNotANumber", "0.5", "abc"},
                                           MissingCase{"RateNotANumber", "x", "5"},
                                           MissingCase{"RateNotANumberAtAll", "nan", "5"},
                                           MissingCase{"InfiniteRate", "inf", "5"},
                                           MissingCase{"FractionalCycles", "0.5", "2.5"}),
                         tk::testing::RowName);

// With "Pe numarul de cicluri total efectuat" the runs add up on the chart; with
// "Pe numarul de cicluri de antrenare" it shows only the last run, numbered on.
struct DisplayCase {
    const char* name;
    int option;
    int firstX;
};

class ErrorDisplay : public TrainerWindowTest, public ::testing::WithParamInterface<DisplayCase> {};

TEST_P(ErrorDisplay, DecidesWhetherRunsAddUpOnTheChart)
{
    ChooseOption(form->RadioGroupEroare, GetParam().option);
    InitFixed(LogicXor, PatternByPattern);
    Train("0.5", "10");
    Train("0.5", "10");
    EXPECT_EQ(PointXs(), Integers(GetParam().firstX, 20));
    EXPECT_EQ(form->Edit1->Text(), "20");
}

INSTANTIATE_TEST_SUITE_P(Options, ErrorDisplay,
                         ::testing::Values(DisplayCase{"CyclesOfTheRun", 0, 11}, DisplayCase{"AllCycles", 1, 1}),
                         tk::testing::RowName);

// "Initializare ponderi" clears the chart and the total; choosing a network with
// the option group does not, so the numbering goes on.
TEST_F(TrainerWindowTest, InitialisationRestartsTheCountButANewChoiceDoesNot)
{
    ChooseOption(form->RadioGroupEroare, 1);
    InitFixed();
    Train("0.5", "4");
    ChooseOption(form->RadioGrupNeuroni, 0);  // already chosen: nothing happens
    ReplaceText(form->Edit6, "3");
    ChooseOption(form->RadioGrupNeuroni, 1);
    ASSERT_EQ(form->State.HiddenCount, 3);
    Train("0.5", "2");
    EXPECT_EQ(PointXs(), (std::vector<double>{1, 2, 3, 4, 5, 6}));

    Click(form->Button1);
    EXPECT_EQ(form->Series1->Count(), 0);
    EXPECT_EQ(form->State.TotalCycles, 0);
    EXPECT_EQ(form->Edit1->Text(), "6");  // kept until the next run
    EXPECT_EQ(OutputTexts(), Empty4);
    EXPECT_EQ(form->Chart1->LeftAxis().Minimum(), -0.05);
    EXPECT_EQ(form->Chart1->LeftAxis().Maximum(), 2.05);
}

TEST_F(TrainerWindowTest, RandomOptionNeedsAWholeCount)
{
    ChooseOptions(LogicXor, Batch, 0, 0);
    ASSERT_EQ(form->State.HiddenCount, 2);

    ChooseOption(form->RadioGrupNeuroni, 1);  // empty count: the choice vanishes
    EXPECT_EQ(form->RadioGrupNeuroni->ItemIndex(), -1);

    ReplaceText(form->Edit6, "abc");
    ChooseOption(form->RadioGrupNeuroni, 1);
    EXPECT_EQ(form->RadioGrupNeuroni->ItemIndex(), -1);
    EXPECT_EQ(form->Edit6->Text(), "");
    EXPECT_EQ(form->State.HiddenCount, 2);
    EXPECT_EQ(dialogs.beeps, 0);  // no message for these, as before

    ReplaceText(form->Edit6, "3");
    ChooseOption(form->RadioGrupNeuroni, 1);
    EXPECT_EQ(form->RadioGrupNeuroni->ItemIndex(), 1);
    EXPECT_EQ(form->State.HiddenCount, 3);
    EXPECT_EQ(form->State.W1.Rows(), 3);
    EXPECT_DOUBLE_EQ(form->State.W1(0, 0), -0.9999999995343387);  // the generator's first draw
}

TEST_F(TrainerWindowTest, ThreeHiddenNeuronsShowNoValuesOnTheDiagram)
{
    ChooseOptions(LogicXor, PatternByPattern, 0, 0);
    ReplaceText(form->Edit6, "3");
    ChooseOption(form->RadioGrupNeuroni, 1);
    Click(form->Button1);
    EXPECT_EQ(WeightCaptions(), QStringList(6, ""));
    EXPECT_EQ(ThresholdCaptions(), QStringList(3, ""));
    Train("0.5", "5");
    EXPECT_EQ(WeightCaptions(), QStringList(6, ""));
    EXPECT_EQ(ThresholdCaptions(), QStringList(3, ""));
    EXPECT_EQ(form->Edit1->Text(), "5");
    EXPECT_FALSE(OutputTexts().contains(""));
}

// A three-neuron network chosen only with the option group after a two-neuron
// one was shown: the run empties the weights, the thresholds keep their texts.
TEST_F(TrainerWindowTest, ThresholdLabelsKeepTheirTextsUntilTheNextInitialisation)
{
    InitFixed();
    ReplaceText(form->Edit6, "3");
    ChooseOption(form->RadioGrupNeuroni, 1);
    Train("0.5", "5");
    EXPECT_EQ(WeightCaptions(), QStringList(6, ""));
    EXPECT_EQ(ThresholdCaptions(), QStringList({"0.8281", "1.1534", "0.7531"}));
}

TEST_F(TrainerWindowTest, SecondInitialisationWithTheRandomOptionDrawsANewNetwork)
{
    ChooseOptions(LogicXor, Batch, 0, 0);
    ReplaceText(form->Edit6, "2");
    ChooseOption(form->RadioGrupNeuroni, 1);
    Click(form->Button1);
    const QStringList first = WeightCaptions();
    Click(form->Button1);
    EXPECT_NE(WeightCaptions(), first);
    EXPECT_EQ(form->State.HiddenCount, 2);
}

TEST_F(TrainerWindowTest, ExitClosesTheWindow)
{
    Click(form->BitBtn1);
    EXPECT_FALSE(form->isVisible());
}

}  // namespace
