// The two-input neuron window driven as a user does.

#include "NeuronMath.h"
#include "TestSupport.h"
#include "WindowDriving.h"
#include "neuroni2.h"

#include <QLocale>
#include <QTest>
#include <cmath>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>

using namespace neuronlab;

using namespace tk::testing;
using testing::Each;
using testing::ElementsAreArray;
using testing::Eq;

namespace {

// Expected abscissas and ordinates, built as Integers(-limit, limit); with limit 15 these are the
// integers from -15 to 15, inside the bottom axis of -15.05 .. 15.05.
std::vector<double> Range(int limit) { return Integers(-limit, limit); }
double Sigmoid(double x) { return 1 / (1 + std::exp(-x)); }

// Each test gets a freshly shown window under the C locale; TearDown puts the system locale back
// so that later tests see the usual separator.
class TwoInputWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Set before Show, so every caption compared below uses a period as decimal separator
        // ("0.5", "-2.60").
        QLocale::setDefault(QLocale::c());
        form.Show();
    }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    // In this order: p1, p2, w1, w2, b, net input n (two decimals) and output (four decimals), as
    // the slider test confirms slider by slider.
    QStringList Texts() const
    {
        return {form.Label16->Caption(), form.Label17->Caption(), form.Label18->Caption(), form.Label19->Caption(),
                form.Label26->Caption(), form.Label24->Caption(), form.Label28->Caption()};
    }

    TForm2 form;
};

// Without Show: no function chosen, every value "0", empty series and the design axes; the memo
// holds the twelve shared explanation lines plus one empty line.
TEST(TwoInputWindowDesign, StartsHiddenWithItsDesignState)
{
    TForm2 form;
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.Caption(), "Principiul de functionare al neuronului cu doua intrari");
    EXPECT_EQ(form.ComboBox1->ItemIndex(), -1);
    EXPECT_EQ(form.ComboBox1->Text(), "");
    for (tk::Label* value :
         {form.Label16, form.Label17, form.Label18, form.Label19, form.Label26, form.Label24, form.Label28})
        EXPECT_EQ(value->Caption(), "0");
    EXPECT_EQ(form.Series1->Count(), 0);
    EXPECT_EQ(form.Chart1->LeftAxis().Minimum(), -1);
    EXPECT_EQ(form.Chart1->LeftAxis().Maximum(), 1);
    EXPECT_EQ(form.Chart1->BottomAxis().Minimum(), -15.05);
    EXPECT_EQ(form.Chart1->BottomAxis().Maximum(), 15.05);
    EXPECT_EQ(form.Memo1->Lines().size(), 13);
    EXPECT_EQ(form.Memo1->Lines()[11], "avea diferite valori. ");
    EXPECT_EQ(form.Memo1->Lines()[12], "");
}

// After Show the list already reads "Identitate", but nothing is drawn until a slider event. Home
// puts w1 at -1; with p1, p2 and b still 0, n = 0, so y = x is drawn over -15 .. 15, the marker is
// a vertical line at x = 0 and the left axis widens to ±15.05.
TEST_F(TwoInputWindow, FirstWeightMoveDrawsTheIdentityLineWithTheMarkerAtZero)
{
    EXPECT_EQ(form.ComboBox1->Text(), "Identitate");
    EXPECT_EQ(Points(form.Series1).size(), 0u);

    PressKey(form.TrackBar3, Qt::Key_Home);

    EXPECT_EQ(form.Label18->Caption(), "-1");
    EXPECT_EQ(form.Label24->Caption(), "0.00");
    EXPECT_EQ(form.Label28->Caption(), "0.0000");
    const auto curve = Points(form.Series1);
    EXPECT_THAT(Abscissas(curve), ElementsAreArray(Range(15)));
    EXPECT_THAT(Ordinates(curve), ElementsAreArray(Range(15)));
    const auto marker = Points(form.Series2);
    EXPECT_THAT(Abscissas(marker), Each(Eq(0.0)));
    EXPECT_THAT(Ordinates(marker), ElementsAreArray(Range(15)));
    EXPECT_EQ(form.Chart1->LeftAxis().Minimum(), -15.05);
    EXPECT_EQ(form.Chart1->LeftAxis().Maximum(), 15.05);
}

// n = w1·p1 + w2·p2 + b: 0.5·2 = 1.00, then 1 + 3·(-0.2) = 0.40, then 0.40 - 3 = -2.60; the
// identity output is -2.6000 and tanh(-2.6) is -0.9890, which also narrows the left axis to ±1.05.
TEST_F(TwoInputWindow, EachSliderFeedsItsOwnTerm)
{
    MoveSlider(form.TrackBar1, 20);  // p1 = 2
    MoveSlider(form.TrackBar3, 5);   // w1 = 0.5
    EXPECT_EQ(form.Label24->Caption(), "1.00");
    MoveSlider(form.TrackBar2, 30);  // p2 = 3
    MoveSlider(form.TrackBar4, -2);  // w2 = -0.2
    EXPECT_EQ(form.Label24->Caption(), "0.40");
    MoveSlider(form.TrackBar5, -3);  // b = -3
    EXPECT_EQ(Texts(), QStringList({"2", "3", "0.5", "-0.2", "-3", "-2.60", "-2.6000"}));
    ChooseItem(form.ComboBox1, HyperbolicTangent);
    EXPECT_EQ(form.Label28->Caption(), "-0.9890");
    EXPECT_EQ(form.Chart1->LeftAxis().Minimum(), -1.05);
    EXPECT_THAT(Abscissas(Points(form.Series2)), Each(Eq(form.NetInputN)));
}

// One function of the list: the name used as test suffix, its list index, and the expected output
// caption at n = 15.
struct MaximumCase {
    const char* name;
    int function;
    const char* output;
};

class TwoInputAtMaximum : public TwoInputWindow, public ::testing::WithParamInterface<MaximumCase> {};

// End puts every slider at its maximum: p1 = p2 = 5, w1 = w2 = 1, b = 5, so n = 5 + 5 + 5 = 15;
// tanh and the sigmoid both round to 1.0000 there.
TEST_P(TwoInputAtMaximum, NetInputReachesFifteen)
{
    ChooseItem(form.ComboBox1, GetParam().function);
    for (tk::TrackBar* slider : {form.TrackBar1, form.TrackBar2, form.TrackBar3, form.TrackBar4, form.TrackBar5})
        PressKey(slider, Qt::Key_End);

    EXPECT_EQ(Texts(), QStringList({"5", "5", "1", "1", "5", "15.00", GetParam().output}));
    EXPECT_THAT(Abscissas(Points(form.Series2)), Each(Eq(15.0)));
    EXPECT_EQ(Points(form.Series1).back().x(), 15.0);
}

// The test suffix comes from the case name.
INSTANTIATE_TEST_SUITE_P(Functions, TwoInputAtMaximum,
                         ::testing::Values(MaximumCase{"Identity", Identity, "15.0000"},
                                           MaximumCase{"HyperbolicTangent", HyperbolicTangent, "1.0000"},
                                           MaximumCase{"LogisticSigmoid", LogisticSigmoid, "1.0000"}),
                         [](const auto& info) { return std::string(info.param.name); });

// p1 = 2.5, w1 = -0.4 and b = 1. The double -0.4 lies slightly below -0.4, so 2.5·w1 falls 2^-54
// below -1. NetInputN keeps that difference after b is added, yet both captions print plain zeros
// without a minus sign.
TEST_F(TwoInputWindow, NetInputKeepsItsExtendedPrecisionButShowsNoMinusSign)
{
    MoveSlider(form.TrackBar1, 25);
    MoveSlider(form.TrackBar3, -4);
    MoveSlider(form.TrackBar5, 1);

    EXPECT_EQ(form.NetInputN, -std::ldexp(1.0, -54));
    EXPECT_EQ(form.Label24->Caption(), "0.00");
    EXPECT_EQ(form.Label28->Caption(), "0.0000");
}

// TrackBar2 is already at its end, so the second End press changes no position but still fires the
// change event; clearing the series first shows that the points come back only from that rerun.
TEST_F(TwoInputWindow, EventWithoutPositionChangeRedrawsTheSame)
{
    PressKey(form.TrackBar2, Qt::Key_End);
    MoveSlider(form.TrackBar4, -3);
    ChooseItem(form.ComboBox1, LogisticSigmoid);
    const QStringList texts = Texts();
    const auto curve = Points(form.Series1);
    const auto marker = Points(form.Series2);

    // Drop the points first, so that only a rerun of the computation restores them.
    form.Series1->Clear();
    form.Series2->Clear();
    PressKey(form.TrackBar2, Qt::Key_End);

    EXPECT_EQ(Texts(), texts);
    EXPECT_EQ(Points(form.Series1), curve);
    EXPECT_EQ(Points(form.Series2), marker);
}

// With only b = 1, n = 1 and the identity output is 1.0000. Typed text leaves no item chosen, so
// both series are emptied, yet the left axis keeps the identity's ±15.05 and the output label
// keeps its last value.
TEST_F(TwoInputWindow, TypingIntoTheListEmptiesTheChartAndKeepsTheOutput)
{
    MoveSlider(form.TrackBar5, 1);
    ASSERT_EQ(form.Label28->Caption(), "1.0000");

    TypeIntoList(form.ComboBox1, "Sig");
    EXPECT_EQ(form.ComboBox1->ItemIndex(), -1);
    EXPECT_EQ(Points(form.Series1).size(), 0u);
    EXPECT_EQ(Points(form.Series2).size(), 0u);
    EXPECT_EQ(form.Chart1->LeftAxis().Maximum(), 15.05);
    EXPECT_EQ(form.Label28->Caption(), "1.0000");
}

// p1 = 1 and w1 = 1 give n = 1, and the sigmoid gives 0.7311.
TEST_F(TwoInputWindow, ClosingKeepsSlidersChartAndMemoText)
{
    MoveSlider(form.TrackBar1, 10);
    MoveSlider(form.TrackBar3, 10);
    ChooseItem(form.ComboBox1, LogisticSigmoid);
    QTest::keyClicks(form.Memo1, "notita");
    const QStringList memo = form.Memo1->Lines();
    const auto curve = Points(form.Series1);

    QTest::keyClick(form.TrackBar3, Qt::Key_Return);  // the default button closes
    EXPECT_FALSE(form.isVisible());
    form.Show();

    // After reopening, the list reads "Identitate" again, while the sigmoid curve, its output and
    // the typed memo text remain.
    EXPECT_EQ(form.ComboBox1->Text(), "Identitate");
    EXPECT_EQ(Points(form.Series1), curve);
    EXPECT_EQ(form.Label28->Caption(), "0.7311");
    EXPECT_EQ(form.Memo1->Lines(), memo);
    EXPECT_TRUE(form.Memo1->Lines().join("").contains("notita"));

    // One step right raises b to 1, so n = 2; now the identity shown in the list is applied,
    // giving 2.0000.
    PressKey(form.TrackBar5, Qt::Key_Right);
    EXPECT_EQ(form.Label24->Caption(), "2.00");
    EXPECT_EQ(form.Label28->Caption(), "2.0000");
}

}  // namespace
