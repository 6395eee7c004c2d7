// The single-input neuron window driven as a user does: sliders by keys, the
// function list by keys and typing, the close button, Enter.

#include "NeuronMath.h"
#include "TestSupport.h"
#include "WindowDriving.h"
#include "neuroni1.h"

#include <QLocale>
#include <QTest>
#include <cmath>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>

using namespace neuronlab;

using namespace tk::testing;
using testing::Each;
using testing::ElementsAreArray;
using testing::Eq;

namespace {

// Integers from -limit to limit, the abscissas at which the chart samples; Range(10) gives 21
// values.
std::vector<double> Range(int limit) { return Integers(-limit, limit); }
double Sigmoid(double x) { return 1 / (1 + std::exp(-x)); }

// SetUp sets the C locale before showing the form, so texts use '.' as decimal separator; showing
// runs the form's show handler, which selects the first list item.
class SingleInputWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale::c());
        form.Show();
    }
    // Restores the system locale, not the C one, so a test that switches to another locale does
    // not leak it into later tests.
    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    TForm1 form;
};

// Plain TEST with its own form, never shown, so this is the state before the show handler has run.
TEST(SingleInputWindowDesign, StartsHiddenWithItsDesignState)
{
    TForm1 form;
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.Caption(), "Principiul de functionare al neuronului cu o intrare");
    EXPECT_EQ(form.ComboBox1->ItemIndex(), -1);
    EXPECT_EQ(form.ComboBox1->Text(), "");
    EXPECT_EQ(form.ComboBox1->count(), 3);
    for (tk::Label* value : {form.Label16, form.Label17, form.Label18, form.Label19, form.Label24})
        EXPECT_EQ(value->Caption(), "0");
    EXPECT_EQ(form.Series1->Count(), 0);
    EXPECT_EQ(form.Series2->Count(), 0);
    EXPECT_EQ(form.Chart1->LeftAxis().Minimum(), -1);
    EXPECT_EQ(form.Chart1->LeftAxis().Maximum(), 1);
    EXPECT_EQ(form.Chart1->BottomAxis().Minimum(), -10.05);
    EXPECT_EQ(form.Chart1->BottomAxis().Maximum(), 10.05);
    EXPECT_EQ(form.Memo1->Lines().size(), 12);
    EXPECT_EQ(form.Memo1->Lines().first(), "Modificati marimea de intrare, ");
    EXPECT_EQ(form.Memo1->Lines()[7], "");
    EXPECT_TRUE(form.Memo1->isReadOnly());
}

// Showing only selects the list item; no slider event has fired, so the labels keep "0" and the
// series stay empty.
TEST_F(SingleInputWindow, FirstShowingSelectsIdentityAndComputesNothing)
{
    EXPECT_EQ(form.ComboBox1->ItemIndex(), 0);
    EXPECT_EQ(form.ComboBox1->Text(), "Identitate");
    EXPECT_EQ(form.Label19->Caption(), "0");
    EXPECT_EQ(form.Label24->Caption(), "0");
    EXPECT_EQ(Points(form.Series1).size(), 0u);
    EXPECT_EQ(form.Chart1->LeftAxis().Maximum(), 1);
}

// Position 5 on a tenths scale gives 0.5; with input and threshold at 0 the net input is 0, so the
// marker is a vertical line at x = 0 spanning the curve's ordinates, and the identity curve widens
// the left axis to ±10.05.
TEST_F(SingleInputWindow, FirstWeightMoveDrawsTheIdentityLineWithTheMarkerAtZero)
{
    MoveSlider(form.TrackBar2, 5);

    EXPECT_EQ(form.Label17->Caption(), "0.5");
    EXPECT_EQ(form.Label19->Caption(), "0.00");
    EXPECT_EQ(form.Label24->Caption(), "0.0000");
    const auto curve = Points(form.Series1);
    EXPECT_THAT(Abscissas(curve), ElementsAreArray(Range(10)));
    EXPECT_THAT(Ordinates(curve), ElementsAreArray(Range(10)));
    const auto marker = Points(form.Series2);
    EXPECT_THAT(Abscissas(marker), Each(Eq(0.0)));
    EXPECT_THAT(Ordinates(marker), ElementsAreArray(Range(10)));
    EXPECT_EQ(form.Chart1->LeftAxis().Minimum(), -10.05);
    EXPECT_EQ(form.Chart1->LeftAxis().Maximum(), 10.05);
    EXPECT_EQ(form.Series1->Color(), QColor(255, 0, 0));
    EXPECT_EQ(form.Series2->Color(), QColor(0, 128, 0));

    // A list choice refills from the last net input and leaves the net-input text.
    form.Label19->SetCaption("untouched");
    // At net input 0 the logistic gives 0.5000; the left axis shrinks to -0.05..1.05 and the
    // marker spans Sigmoid(-10)..Sigmoid(10).
    ChooseItem(form.ComboBox1, LogisticSigmoid);
    EXPECT_EQ(form.Label19->Caption(), "untouched");
    EXPECT_EQ(form.Label24->Caption(), "0.5000");
    EXPECT_EQ(form.Chart1->LeftAxis().Minimum(), -0.05);
    EXPECT_EQ(form.Chart1->LeftAxis().Maximum(), 1.05);
    EXPECT_DOUBLE_EQ(Points(form.Series1).front().y(), Sigmoid(-10));
    const auto sigmoidMarker = Points(form.Series2);
    EXPECT_THAT(Abscissas(sigmoidMarker), Each(Eq(0.0)));
    EXPECT_DOUBLE_EQ(sigmoidMarker.front().y(), Sigmoid(-10));
    EXPECT_DOUBLE_EQ(sigmoidMarker.back().y(), Sigmoid(10));
}

struct MaximumCase {
    const char* name;
    int function;
    const char* output;
};

// Parameterized over the three transfer functions via MaximumCase.
class SingleInputAtMaximum : public SingleInputWindow, public ::testing::WithParamInterface<MaximumCase> {};

TEST_P(SingleInputAtMaximum, MarkerLiesOnTheRightEndOfTheCurve)
{
    ChooseItem(form.ComboBox1, GetParam().function);
    // End puts each slider at its maximum: TrackBar1 at 50 reads 5, TrackBar2 reads 1, TrackBar3
    // reads 5 on a unit scale; net input 5 × 1 + 5 = 10, the last sampled abscissa, and tanh(10)
    // and Sigmoid(10) both round to 1.0000.
    PressKey(form.TrackBar1, Qt::Key_End);
    PressKey(form.TrackBar2, Qt::Key_End);
    PressKey(form.TrackBar3, Qt::Key_End);

    EXPECT_EQ(form.TrackBar1->Position(), 50);
    EXPECT_EQ(form.Label16->Caption(), "5");
    EXPECT_EQ(form.Label17->Caption(), "1");
    EXPECT_EQ(form.Label18->Caption(), "5");
    EXPECT_EQ(form.Label19->Caption(), "10.00");
    EXPECT_EQ(form.Label24->Caption(), GetParam().output);
    EXPECT_THAT(Abscissas(Points(form.Series2)), Each(Eq(10.0)));
    EXPECT_EQ(Points(form.Series1).back().x(), 10.0);
}

INSTANTIATE_TEST_SUITE_P(Functions, SingleInputAtMaximum,
                         ::testing::Values(MaximumCase{"Identity", Identity, "10.0000"},
                                           MaximumCase{"HyperbolicTangent", HyperbolicTangent, "1.0000"},
                                           MaximumCase{"LogisticSigmoid", LogisticSigmoid, "1.0000"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SingleInputWindow, NetInputKeepsItsExtendedPrecisionButShowsNoMinusSign)
{
    // Input 2.5, weight -0.4, threshold 1: the test expects the stored net input to be -2^-54
    // rather than exactly 0, while both captions show unsigned zeros.
    MoveSlider(form.TrackBar1, 25);
    MoveSlider(form.TrackBar2, -4);
    MoveSlider(form.TrackBar3, 1);

    EXPECT_EQ(form.Label16->Caption(), "2.5");
    EXPECT_EQ(form.Label17->Caption(), "-0.4");
    EXPECT_EQ(form.Label18->Caption(), "1");
    EXPECT_EQ(form.NetInputN, -std::ldexp(1.0, -54));
    EXPECT_EQ(form.Label19->Caption(), "0.00");
    EXPECT_EQ(form.Label24->Caption(), "0.0000");
    EXPECT_THAT(Abscissas(Points(form.Series2)), Each(Eq(-std::ldexp(1.0, -54))));
}

TEST_F(SingleInputWindow, SlidersStepByOneAndPageByTwo)
{
    // Right steps by 1 (0.1), then PageDown steps by 2, from 1 to 3 (0.3); Home puts TrackBar3 at
    // its minimum -5, and with input 0 the net input is just the threshold, -5.00.
    PressKey(form.TrackBar2, Qt::Key_Right);
    EXPECT_EQ(form.Label17->Caption(), "0.1");
    PressKey(form.TrackBar2, Qt::Key_PageDown);
    EXPECT_EQ(form.TrackBar2->Position(), 3);
    EXPECT_EQ(form.Label17->Caption(), "0.3");
    PressKey(form.TrackBar3, Qt::Key_Home);
    EXPECT_EQ(form.Label18->Caption(), "-5");
    EXPECT_EQ(form.Label19->Caption(), "-5.00");
}

TEST_F(SingleInputWindow, TypingIntoTheListEmptiesTheChartAndKeepsOutputAndAxis)
{
    // Threshold 2 with input 0 gives net input 2, and Sigmoid(2) shows as 0.8808.
    MoveSlider(form.TrackBar3, 2);
    ChooseItem(form.ComboBox1, LogisticSigmoid);
    ASSERT_EQ(form.Label24->Caption(), "0.8808");

    // Text that matches no item leaves no selection (-1), which empties both series but leaves the
    // axis and the output text.
    TypeIntoList(form.ComboBox1, "x");
    EXPECT_EQ(form.ComboBox1->ItemIndex(), -1);
    EXPECT_EQ(Points(form.Series1).size(), 0u);
    EXPECT_EQ(Points(form.Series2).size(), 0u);
    EXPECT_EQ(form.Chart1->LeftAxis().Minimum(), -0.05);
    EXPECT_EQ(form.Chart1->LeftAxis().Maximum(), 1.05);
    EXPECT_EQ(form.Label24->Caption(), "0.8808");

    // Slider events still compute the net input, but there is no function to draw.
    MoveSlider(form.TrackBar3, 3);
    EXPECT_EQ(form.Label19->Caption(), "3.00");
    EXPECT_EQ(form.Label24->Caption(), "0.8808");
    EXPECT_EQ(Points(form.Series1).size(), 0u);
    EXPECT_TRUE(tk::testing::Dialogs().errors.isEmpty());
}

TEST_F(SingleInputWindow, ClosingAndReopeningKeepsTheChartAndResetsTheList)
{
    // Input 1.0 and weight 1.0 give net input 1, and tanh(1) shows as 0.7616.
    MoveSlider(form.TrackBar1, 10);
    MoveSlider(form.TrackBar2, 10);
    ChooseItem(form.ComboBox1, HyperbolicTangent);
    const auto tanhCurve = Points(form.Series1);
    ASSERT_EQ(form.Label24->Caption(), "0.7616");

    Click(form.BitBtn1);
    EXPECT_FALSE(form.isVisible());
    // Reshowing resets the list to Identitate but leaves the chart, the labels and the slider
    // positions as they were.
    form.Show();

    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.ComboBox1->Text(), "Identitate");
    EXPECT_EQ(Points(form.Series1), tanhCurve);
    EXPECT_EQ(form.Chart1->LeftAxis().Maximum(), 1.05);
    EXPECT_EQ(form.Label19->Caption(), "1.00");
    EXPECT_EQ(form.Label24->Caption(), "0.7616");
    EXPECT_EQ(form.TrackBar1->Position(), 10);

    // The next slider event redraws for the function now in the list.
    PressKey(form.TrackBar2, Qt::Key_Left);
    EXPECT_THAT(Ordinates(Points(form.Series1)), ElementsAreArray(Range(10)));
    EXPECT_EQ(form.Label19->Caption(), "0.90");
    EXPECT_EQ(form.Label24->Caption(), "0.9000");
}

// An event that changes no position recomputes everything from the slider
// positions: the same texts, the same points.
TEST_F(SingleInputWindow, EventWithoutPositionChangeAndScaleClickRedrawTheSame)
{
    // Input at its maximum 5 and weight -0.3; pressing End again below changes no position.
    PressKey(form.TrackBar1, Qt::Key_End);
    MoveSlider(form.TrackBar2, -3);
    ChooseItem(form.ComboBox1, HyperbolicTangent);
    const QStringList texts = {form.Label16->Caption(), form.Label17->Caption(), form.Label18->Caption(),
                               form.Label19->Caption(), form.Label24->Caption()};
    const auto curve = Points(form.Series1);
    const auto marker = Points(form.Series2);

    // Runs two events in turn: End on a slider already at its end, and a click on the scale label
    // Label15.
    for (const auto& event : {std::function<void()>([&] { PressKey(form.TrackBar1, Qt::Key_End); }),
                              std::function<void()>([&] { Click(form.Label15); })}) {
        // Drop the points first, so that only a rerun of the computation restores them.
        form.Series1->Clear();
        form.Series2->Clear();
        event();
        EXPECT_EQ(QStringList({form.Label16->Caption(), form.Label17->Caption(), form.Label18->Caption(),
                               form.Label19->Caption(), form.Label24->Caption()}),
                  texts);
        EXPECT_EQ(Points(form.Series1), curve);
        EXPECT_EQ(Points(form.Series2), marker);
    }
}

TEST_F(SingleInputWindow, EnterPressesTheCloseButton)
{
    PressKey(form.TrackBar2, Qt::Key_Right);
    // Return on a slider closes the window through the close button; the weight set just before
    // stays.
    QTest::keyClick(form.TrackBar2, Qt::Key_Return);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.Label17->Caption(), "0.1");
}

TEST_F(SingleInputWindow, TextsFollowTheLocaleDecimalSeparator)
{
    // Romanian uses a decimal comma; input 2.5 × weight 0.3 gives net input 0.75, and
    // Sigmoid(0.75) shows as 0,6792.
    QLocale::setDefault(QLocale(QLocale::Romanian, QLocale::Romania));
    MoveSlider(form.TrackBar1, 25);
    MoveSlider(form.TrackBar2, 3);
    ChooseItem(form.ComboBox1, LogisticSigmoid);

    EXPECT_EQ(form.Label16->Caption(), "2,5");
    EXPECT_EQ(form.Label17->Caption(), "0,3");
    EXPECT_EQ(form.Label19->Caption(), "0,75");
    EXPECT_EQ(form.Label24->Caption(), "0,6792");
}

}  // namespace
