// What all three neuron windows share, each driven as a user does from its
// description: the design state they are created in, the first showing, which
// only selects "Identitate", and closing, which only hides a window whose
// sliders, texts, charts and memo wait for the next showing.

#include "NeuronWindows.h"
#include "testing/RowName.h"
#include "testing/TestSupport.h"
#include "testing/WindowDriving.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace neuronlab;
using namespace tk::testing;

namespace {

class NeuronWindow : public ::testing::TestWithParam<WindowCase> {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale::c());
        window_ = GetParam().create();
    }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    const WindowView& View() const { return window_.view; }

    // Every text the window computes: slider values, net inputs, outputs, fields.
    QStringList Texts() const
    {
        QStringList texts;
        for (const SliderView& s : View().sliders)
            texts << s.value->Caption();
        for (const NeuronView& n : View().neurons)
            texts << (n.netLabel != nullptr ? n.netLabel->Caption() : "") << n.outputText();
        for (const tk::Edit* field : View().fields)
            texts << field->Text();
        return texts;
    }

    void ExpectNothingComputed() const
    {
        for (const SliderView& s : View().sliders)
            EXPECT_EQ(s.value->Caption(), "0") << s.name.toStdString();
        for (const NeuronView& n : View().neurons) {
            if (n.netLabel != nullptr) {
                EXPECT_EQ(n.netLabel->Caption(), "0") << n.name.toStdString();
            }
            EXPECT_EQ(n.outputText(), "0") << n.name.toStdString();
            EXPECT_EQ(n.curve->Count(), 0) << n.name.toStdString();
            if (n.marker != nullptr) {
                EXPECT_EQ(n.marker->Count(), 0) << n.name.toStdString();
            }
            EXPECT_EQ(n.chart->LeftAxis().Minimum(), n.leftAxisAtStart.minimum) << n.name.toStdString();
            EXPECT_EQ(n.chart->LeftAxis().Maximum(), n.leftAxisAtStart.maximum) << n.name.toStdString();
            EXPECT_EQ(n.chart->BottomAxis().Minimum(), n.bottomAxis.minimum) << n.name.toStdString();
            EXPECT_EQ(n.chart->BottomAxis().Maximum(), n.bottomAxis.maximum) << n.name.toStdString();
        }
        for (const tk::Edit* field : View().fields)
            EXPECT_EQ(field->Text(), "0");
    }

private:
    TestWindow window_;
};

TEST_P(NeuronWindow, StartsHiddenWithItsDesignState)
{
    EXPECT_FALSE(View().form->isVisible());
    EXPECT_EQ(View().form->Caption(), View().caption);
    EXPECT_EQ(View().form->size(), View().clientSize);
    for (const NeuronView& n : View().neurons) {
        EXPECT_EQ(n.list->ItemIndex(), -1) << n.name.toStdString();
        EXPECT_EQ(n.list->Text(), "") << n.name.toStdString();
        EXPECT_EQ(n.list->count(), 3) << n.name.toStdString();
    }
    ExpectNothingComputed();
    EXPECT_EQ(View().memo->Lines(), View().memoLines);
    EXPECT_EQ(View().memo->isReadOnly(), View().memoReadOnly);
}

TEST_P(NeuronWindow, FirstShowingSelectsIdentityAndComputesNothing)
{
    View().form->Show();
    ProcessEvents();
    for (const NeuronView& n : View().neurons) {
        EXPECT_EQ(n.list->ItemIndex(), Identity) << n.name.toStdString();
        EXPECT_EQ(n.list->Text(), "Identitate") << n.name.toStdString();
    }
    ExpectNothingComputed();
}

// Closing only hides the window; showing it again selects "Identitate" in its
// lists and changes nothing else, the typed memo text included.
TEST_P(NeuronWindow, ReopeningKeepsEverythingButTheChosenFunctions)
{
    View().form->Show();
    for (const SliderView& s : View().sliders)
        PressKey(s.slider, Qt::Key_End);
    for (const NeuronView& n : View().neurons)
        ChooseInPopup(n.list, LogisticSigmoid, PopupWay::Click);
    TypeText(View().memo, "notita");
    const QStringList texts = Texts();
    const QStringList memo = View().memo->Lines();
    std::vector<std::vector<QPointF>> curves;
    for (const NeuronView& n : View().neurons) {
        ASSERT_EQ(n.list->ItemIndex(), LogisticSigmoid) << n.name.toStdString();
        curves.push_back(Points(n.curve));
    }

    Click(View().closeButton);
    EXPECT_FALSE(View().form->isVisible());
    View().form->Show();
    ProcessEvents();

    EXPECT_TRUE(View().form->isVisible());
    EXPECT_EQ(Texts(), texts);
    EXPECT_EQ(View().memo->Lines(), memo);
    EXPECT_EQ(memo.join("").contains("notita"), !View().memoReadOnly);
    for (const SliderView& s : View().sliders)
        EXPECT_EQ(s.slider->Position(), s.slider->maximum()) << s.name.toStdString();
    for (std::size_t i = 0; i < View().neurons.size(); ++i) {
        const NeuronView& n = View().neurons[i];
        EXPECT_EQ(n.list->ItemIndex(), Identity) << n.name.toStdString();
        EXPECT_EQ(n.list->Text(), "Identitate") << n.name.toStdString();
        // Still the sigmoid's curve and range, until the neuron's next event.
        EXPECT_EQ(Points(n.curve), curves[i]) << n.name.toStdString();
        EXPECT_EQ(n.curve->Points().back().y(), Transfer(LogisticSigmoid, n.limit)) << n.name.toStdString();
        EXPECT_EQ(n.chart->LeftAxis().Maximum(), 1.05) << n.name.toStdString();
    }
}

// Enter on a slider presses the default button, the close button; the value
// the slider's last event wrote stays.
TEST_P(NeuronWindow, EnterOnASliderPressesTheCloseButton)
{
    View().form->Show();
    const SliderView& s = View().sliders.at(1);
    PressKey(s.slider, Qt::Key_Right);
    PressKey(s.slider, Qt::Key_Return);
    EXPECT_FALSE(View().form->isVisible());
    EXPECT_EQ(s.value->Caption(), "0.1");
}

INSTANTIATE_TEST_SUITE_P(Windows, NeuronWindow, ::testing::ValuesIn(AllNeuronWindows()), tk::testing::RowName);

}  // namespace
