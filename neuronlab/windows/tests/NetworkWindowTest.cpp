// The network window driven as a user drives it: keys on the sliders, choices
// and typing in the lists, typing in the hidden-output fields, the close button.

#include "core/NeuronMath.h"
#include "testing/RowName.h"
#include "windows/neuroni3.h"

#include "testing/TestSupport.h"
#include "testing/WindowDriving.h"

#include <QApplication>
#include <QLocale>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

using namespace neuronlab;
using namespace tk::testing;

namespace {

class NetworkWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale::c());
        form = std::make_unique<TForm3>();
        form->Show();
        ProcessEvents();
    }

    // A user's choice of a list item through the list's popup.
    static void Choose(tk::ComboBox* list, int index)
    {
        ChooseInPopup(list, index, PopupWay::Click);
        ProcessEvents();
        ASSERT_EQ(list->ItemIndex(), index);
    }

    static std::vector<double> Xs(const tk::LineSeries* series) { return Abscissas(Points(series)); }

    std::unique_ptr<TForm3> form;
};

// The walk through the output neuron: it runs only once a hidden output text changes.
TEST_F(NetworkWindowTest, OutputNeuronFollowsTheHiddenOutputTexts)
{
    int outputRuns = 0;
    form->OnOutputNeuronComputed = [&] { ++outputRuns; };

    // Input to 5 in one event: with weight 0 both hidden outputs stay 0.
    PressKey(form->TrackBar1, Qt::Key_End);
    ASSERT_EQ(form->TrackBar1->Position(), 50);
    ProcessEvents();
    EXPECT_EQ(form->Label22->Caption(), "5");
    for (tk::Chart* chart : {form->Chart1, form->Chart2}) {
        EXPECT_DOUBLE_EQ(chart->LeftAxis().Minimum(), -10.05);
        EXPECT_DOUBLE_EQ(chart->LeftAxis().Maximum(), 10.05);
    }
    EXPECT_EQ(form->Series1->Count(), 21);
    EXPECT_EQ(form->Series2->Count(), 21);
    EXPECT_EQ(QPointF(form->Series1->Points().front()), QPointF(-10, -10));
    EXPECT_EQ(form->Edit1->Text(), "0");
    EXPECT_EQ(form->Edit2->Text(), "0");
    EXPECT_EQ(outputRuns, 0);
    EXPECT_EQ(form->Series3->Count(), 0);
    EXPECT_EQ(form->Label31->Caption(), "0");
    EXPECT_EQ(form->Label30->Caption(), "0");

    // Weight to hidden neuron 1 to 1: Edit1 reads 5 and the output neuron runs.
    PressKey(form->TrackBar2, Qt::Key_End);
    ASSERT_EQ(form->TrackBar2->Position(), 10);
    ProcessEvents();
    EXPECT_EQ(form->Label23->Caption(), "1");
    EXPECT_EQ(form->Edit1->Text(), "5");
    EXPECT_EQ(outputRuns, 1);
    EXPECT_EQ(form->Label31->Caption(), "0.0000");
    EXPECT_EQ(form->Label30->Caption(), "0.0000");
    EXPECT_EQ(form->Series3->Count(), 51);
    EXPECT_EQ(QPointF(form->Series3->Points().back()), QPointF(25, 25));
    EXPECT_DOUBLE_EQ(form->Chart3->LeftAxis().Minimum(), -25.05);
    EXPECT_DOUBLE_EQ(form->Chart3->LeftAxis().Maximum(), 25.05);
    ASSERT_EQ(form->Series4->Count(), 51);
    EXPECT_EQ(Xs(form->Series4), std::vector<double>(51, 0.0));
    EXPECT_EQ(form->Series4->Points().front().y(), -25);
    EXPECT_EQ(form->Series4->Points().back().y(), 25);

    // Weight from hidden neuron 1 to 1: the green line moves to 5.
    PressKey(form->TrackBar6, Qt::Key_End);
    ProcessEvents();
    EXPECT_EQ(form->Label27->Caption(), "1");
    EXPECT_EQ(form->Label31->Caption(), "5.0000");
    EXPECT_EQ(form->Label30->Caption(), "5.0000");
    EXPECT_EQ(Xs(form->Series4), std::vector<double>(51, 5.0));

    // The sigmoid for hidden neuron 1, with its last net input 5.
    Choose(form->ComboBox1, LogisticSigmoid);
    ProcessEvents();
    EXPECT_DOUBLE_EQ(form->Chart1->LeftAxis().Minimum(), -0.05);
    EXPECT_DOUBLE_EQ(form->Chart1->LeftAxis().Maximum(), 1.05);
    EXPECT_EQ(form->Series1->Count(), 21);
    EXPECT_EQ(form->Edit1->Text(), "0.993307149075715");
    EXPECT_EQ(form->Label31->Caption(), "0.9933");
    EXPECT_EQ(form->Label30->Caption(), "0.9933");
}

struct HiddenOutputCase {
    const char* name;
    int input;      // TrackBar1 position
    int weight;     // TrackBar2 position
    int threshold;  // TrackBar4 position
    int function;
    const char* text;
};

class HiddenOutputTextTest : public NetworkWindowTest, public ::testing::WithParamInterface<HiddenOutputCase> {};

// The hidden output is shown as a general number text: tiny values in scientific
// notation, and the net input computed with the extended precision of the arithmetic.
TEST_P(HiddenOutputTextTest, ShowsTheGeneralNumberText)
{
    const HiddenOutputCase c = GetParam();
    if (c.function != Identity)
        Choose(form->ComboBox1, c.function);
    MoveSlider(form->TrackBar1, c.input);
    MoveSlider(form->TrackBar2, c.weight);
    MoveSlider(form->TrackBar4, c.threshold);
    EXPECT_EQ(form->Edit1->Text(), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HiddenOutputTextTest,
    ::testing::Values(HiddenOutputCase{"TinySigmoidInScientificNotation", 50, -10, -5, LogisticSigmoid,
                                       "4.53978687024344E-5"},
                      HiddenOutputCase{"ExtendedPrecisionNetInput", 25, -4, 1, Identity, "-5.55111512312578E-17"},
                      HiddenOutputCase{"HyperbolicTangent", 10, 10, 0, HyperbolicTangent, "0.761594155955765"}),
    tk::testing::RowName);

TEST_F(NetworkWindowTest, AllSlidersAtMaximumGiveTheLargestNetInput)
{
    for (tk::TrackBar* slider : {form->TrackBar1, form->TrackBar2, form->TrackBar3, form->TrackBar4, form->TrackBar5,
                                 form->TrackBar6, form->TrackBar7, form->TrackBar8})
        PressKey(slider, Qt::Key_End);
    ProcessEvents();
    EXPECT_EQ(form->Edit1->Text(), "10");
    EXPECT_EQ(form->Edit2->Text(), "10");
    EXPECT_EQ(form->Label31->Caption(), "25.0000");
    EXPECT_EQ(form->Label30->Caption(), "25.0000");
    EXPECT_EQ(Xs(form->Series4), std::vector<double>(51, 25.0));
    EXPECT_EQ(QPointF(form->Series3->Points().back()), QPointF(25, 25));
}

// A change of the input changes both hidden output texts, and each write runs
// the output neuron: first with the new first output and the old second one.
TEST_F(NetworkWindowTest, InputEventComputesTheOutputNeuronTwice)
{
    PressKey(form->TrackBar2, Qt::Key_End);  // both input weights 1
    PressKey(form->TrackBar3, Qt::Key_End);
    PressKey(form->TrackBar6, Qt::Key_End);  // both output weights 1
    PressKey(form->TrackBar7, Qt::Key_End);

    QStringList netInputs;
    form->OnOutputNeuronComputed = [&] { netInputs << form->Label31->Caption(); };
    MoveSlider(form->TrackBar1, 2);  // one page step: p = 0.2

    EXPECT_EQ(netInputs, QStringList({"0.2000", "0.4000"}));
    EXPECT_EQ(form->Label30->Caption(), "0.4000");
}

TEST_F(NetworkWindowTest, TypingIntoAHiddenOutputFieldChangesNoValue)
{
    PressKey(form->TrackBar1, Qt::Key_End);
    PressKey(form->TrackBar2, Qt::Key_End);
    PressKey(form->TrackBar6, Qt::Key_End);
    ASSERT_EQ(form->Label30->Caption(), "5.0000");
    int outputRuns = 0;
    form->OnOutputNeuronComputed = [&] { ++outputRuns; };

    form->Edit1->setFocus();
    form->Edit1->selectAll();
    TypeText(form->Edit1, "42");

    EXPECT_EQ(form->Edit1->Text(), "42");
    EXPECT_EQ(outputRuns, 2);  // every keystroke recomputes, from the stored outputs
    EXPECT_EQ(form->HiddenOut1, 5);
    EXPECT_EQ(form->Label31->Caption(), "5.0000");
    EXPECT_EQ(form->Label30->Caption(), "5.0000");

    // The next event of hidden neuron 1 writes its output again.
    MoveSlider(form->TrackBar4, 1);
    EXPECT_EQ(form->Edit1->Text(), "6");
    EXPECT_EQ(form->Label30->Caption(), "6.0000");
}

// After typing into a list no item is selected: that neuron's chart empties, its
// axis stays, and the stored output is written again.
TEST_F(NetworkWindowTest, TypingIntoTheListsKeepsTheStoredOutputs)
{
    PressKey(form->TrackBar1, Qt::Key_End);
    PressKey(form->TrackBar2, Qt::Key_End);
    PressKey(form->TrackBar6, Qt::Key_End);
    Choose(form->ComboBox3, HyperbolicTangent);
    ProcessEvents();
    const QString networkOut = form->Label30->Caption();
    ASSERT_EQ(networkOut, "0.9999");

    // Hidden neuron 1: its output field, typed over, gets the stored text back.
    PressKey(form->Edit1, Qt::Key_End);
    TypeText(form->Edit1, "9");
    ASSERT_EQ(form->Edit1->Text(), "59");
    TypeIntoList(form->ComboBox1, "x");
    ProcessEvents();
    EXPECT_EQ(form->ComboBox1->ItemIndex(), -1);
    EXPECT_EQ(form->Series1->Count(), 0);
    EXPECT_DOUBLE_EQ(form->Chart1->LeftAxis().Maximum(), 10.05);
    EXPECT_EQ(form->Edit1->Text(), "5");
    EXPECT_EQ(form->HiddenOut1, 5);

    // The output neuron: its series empty, its axis and output kept.
    TypeIntoList(form->ComboBox3, "x");
    ProcessEvents();
    EXPECT_EQ(form->ComboBox3->ItemIndex(), -1);
    EXPECT_EQ(form->Series3->Count(), 0);
    EXPECT_EQ(form->Series4->Count(), 0);
    EXPECT_DOUBLE_EQ(form->Chart3->LeftAxis().Minimum(), -1.05);
    EXPECT_DOUBLE_EQ(form->Chart3->LeftAxis().Maximum(), 1.05);
    EXPECT_EQ(form->Label30->Caption(), networkOut);

    // A later event of the output neuron with no function keeps that output too.
    MoveSlider(form->TrackBar8, 1);
    EXPECT_EQ(form->Label31->Caption(), "6.0000");
    EXPECT_EQ(form->Label30->Caption(), networkOut);
}

// The places of the controls around the stretched diagram.
TEST_F(NetworkWindowTest, Layout)
{
    struct Place {
        QWidget* widget;
        QRect rect;
    };
    const Place places[] = {
        {form->Memo1, {8, 8, 313, 113}},       {form->Chart1, {328, 67, 105, 81}},
        {form->Chart2, {332, 407, 105, 81}},   {form->Chart3, {472, 8, 305, 145}},
        {form->Image2, {64, 152, 697, 249}},   {form->TrackBar1, {24, 208, 26, 129}},
        {form->TrackBar2, {104, 199, 89, 18}}, {form->TrackBar8, {520, 344, 89, 17}},
        {form->Edit1, {340, 171, 33, 15}},     {form->Edit2, {344, 368, 33, 15}},
        {form->BitBtn1, {680, 448, 75, 25}},
    };
    for (const Place& p : places)
        EXPECT_EQ(p.widget->geometry(), p.rect) << p.widget->metaObject()->className();
    EXPECT_EQ(form->ComboBox3->geometry().topLeft(), QPoint(624, 208));
    EXPECT_EQ(form->ComboBox3->width(), 113);
    EXPECT_EQ(form->Label31->pos(), QPoint(642, 314));
}

}  // namespace
