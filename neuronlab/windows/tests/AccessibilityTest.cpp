// What a screen reader learns from the neuronlab windows, read in-process through
// Qt's accessibility interfaces (the same tree AT-SPI serves on Linux): every
// control that takes the focus has a name, labels give their text, sliders the
// value their label shows, lists their chosen function, buttons their caption and
// state, and charts a description of what they draw.

#include "NeuronWindows.h"
#include "testing/RowName.h"
#include "testing/ScreenReader.h"
#include "testing/TestSupport.h"
#include "testing/UserLocales.h"
#include "testing/WindowDriving.h"
#include "windows/ProgramWindows.h"
#include "windows/Unit1.h"
#include "windows/neuroni1.h"
#include "windows/neuroni2.h"
#include "windows/neuroni3.h"

#include <QAccessible>
#include <QLocale>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace neuronlab;

using namespace tk::testing;

namespace {

// Each control a user can reach with Tab says what it is: its name, or its value.
void ExpectEveryFocusableControlNamed(QWidget* window)
{
    const auto controls = FocusableControls(window);
    EXPECT_GT(controls.size(), 0u);
    for (const FocusableControl& control : controls) {
        const QString said = control.name.isEmpty() ? control.value : control.name;
        EXPECT_FALSE(said.trimmed().isEmpty())
            << window->metaObject()->className() << ": a " << control.className.toStdString() << " says nothing";
    }
}

class ScreenReader : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale::c()); }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }
};

TEST_F(ScreenReader, SingleInputWindowTellsItsValuesAndChart)
{
    TForm1 form;
    form.Show();
    MoveSlider(form.TrackBar2, 5);
    tk::testing::ProcessEvents();

    EXPECT_EQ(AccessibleName(&form), "Principiul de functionare al neuronului cu o intrare");
    ExpectEveryFocusableControlNamed(&form);

    QAccessibleInterface* slider = Accessible(form.TrackBar2);
    EXPECT_EQ(slider->role(), QAccessible::Slider);
    EXPECT_EQ(slider->text(QAccessible::Name), "Ponderea conexiunii w");
    ASSERT_NE(slider->valueInterface(), nullptr);
    // The weight w the slider sets, not its position 5 of -10 .. 10.
    EXPECT_EQ(slider->valueInterface()->currentValue().toDouble(), 0.5);
    EXPECT_EQ(slider->valueInterface()->minimumValue().toDouble(), -1);
    EXPECT_EQ(slider->valueInterface()->maximumValue().toDouble(), 1);
    EXPECT_EQ(slider->text(QAccessible::Description), "0.5");

    EXPECT_EQ(Accessible(form.Label17)->role(), QAccessible::StaticText);
    EXPECT_EQ(AccessibleName(form.Label17), "0.5");
    EXPECT_EQ(AccessibleName(form.Label24), "0.0000");
    EXPECT_EQ(AccessibleName(form.Label4), "FUNCTIA DE ACTIVARE");

    // A list says its chosen function, and what it chooses.
    EXPECT_EQ(AccessibleValue(form.ComboBox1), "Identitate");
    EXPECT_EQ(AccessibleDescription(form.ComboBox1), "Functia de activare");

    QAccessibleInterface* close = Accessible(form.BitBtn1);
    EXPECT_EQ(close->role(), QAccessible::Button);
    EXPECT_EQ(close->text(QAccessible::Name), "Inchide");
    EXPECT_FALSE(close->state().disabled);
    EXPECT_TRUE(close->state().defaultButton);

    EXPECT_TRUE(AccessibleValue(form.Memo1).startsWith("Modificati marimea de intrare"));

    // The chart: its title, then what its two series hold and the axis ranges.
    EXPECT_EQ(AccessibleName(form.Chart1), "Functia de transfer a neuronului");
    const QString chart = AccessibleDescription(form.Chart1);
    EXPECT_TRUE(chart.contains("21 puncte")) << chart.toStdString();
    EXPECT_TRUE(chart.contains("-10.05") && chart.contains("10.05")) << chart.toStdString();
}

TEST_F(ScreenReader, TwoInputWindowNamesItsSliders)
{
    TForm2 form;
    form.Show();
    ExpectEveryFocusableControlNamed(&form);
    const std::vector<std::pair<tk::TrackBar*, QString>> sliders = {{form.TrackBar1, "Marimea de intrare p1"},
                                                                    {form.TrackBar2, "Marimea de intrare p2"},
                                                                    {form.TrackBar3, "Ponderea conexiunii w1"},
                                                                    {form.TrackBar4, "Ponderea conexiunii w2"},
                                                                    {form.TrackBar5, "Pragul b"}};
    for (const auto& [slider, name] : sliders)
        EXPECT_EQ(AccessibleName(slider), name);
    EXPECT_FALSE(AccessibleDescription(form.Chart1).isEmpty());
}

TEST_F(ScreenReader, NetworkWindowTellsTheHiddenOutputsAndItsThreeCharts)
{
    TForm3 form;
    form.Show();
    MoveSlider(form.TrackBar1, 25);
    MoveSlider(form.TrackBar2, 5);
    tk::testing::ProcessEvents();

    ExpectEveryFocusableControlNamed(&form);
    EXPECT_EQ(AccessibleName(form.Edit1), "Iesirea neuronului ascuns 1");
    EXPECT_EQ(AccessibleValue(form.Edit1), "1.25");
    EXPECT_EQ(AccessibleDescription(form.ComboBox3), "Functia de activare a neuronului de iesire");
    for (tk::Chart* chart : {form.Chart1, form.Chart2, form.Chart3}) {
        EXPECT_FALSE(AccessibleName(chart).isEmpty());
        EXPECT_TRUE(AccessibleDescription(chart).contains("puncte")) << AccessibleDescription(chart).toStdString();
    }
    EXPECT_TRUE(AccessibleDescription(form.Chart3).contains("51 puncte"));
}

// Every slider of every window tells the value its label shows, in the user's
// decimal separator, before any move, after moves by keys and after a value set
// by the screen reader itself.
class SliderValuesHeard : public ::testing::TestWithParam<WindowCase> {
protected:
    void TearDown() override { QLocale::setDefault(QLocale::system()); }
};

TEST_P(SliderValuesHeard, AsTheirLabelsShowThemInTheUsersSeparator)
{
    for (const LocaleCase& locale : UserLocales()) {
        SCOPED_TRACE(locale.name);
        QLocale::setDefault(locale.locale);
        TestWindow window = GetParam().create();
        window.form->Show();
        for (const SliderView& s : window.view.sliders) {
            SCOPED_TRACE(s.name.toStdString());
            const auto expectHeard = [&](int position) {
                const QString shown =
                    LocalText(QString::fromStdString(SliderText(position, s.scale)), locale.separator);
                const SliderReading heard = ReadSlider(s.slider);
                EXPECT_EQ(s.value->Caption(), shown);
                EXPECT_EQ(heard.description, shown);
                EXPECT_EQ(heard.valueText, shown);
                EXPECT_DOUBLE_EQ(heard.value, SliderValue(position, s.scale));
                EXPECT_DOUBLE_EQ(heard.minimum, SliderValue(s.slider->minimum(), s.scale));
                EXPECT_DOUBLE_EQ(heard.maximum, SliderValue(s.slider->maximum(), s.scale));
                EXPECT_DOUBLE_EQ(heard.step, SliderValue(1, s.scale));
            };
            expectHeard(0);
            for (int position : {s.slider->maximum(), s.slider->minimum(), s.slider->minimum() + 3})
                MoveSlider(s.slider, position);
            expectHeard(s.slider->minimum() + 3);

            // One key moves it on, and it tells the new value at once.
            PressKey(s.slider, Qt::Key_Right);
            expectHeard(s.slider->minimum() + 4);

            // A screen reader that sets the value moves the slider, and the window follows.
            SetSliderValue(s.slider, SliderValue(1, s.scale));
            EXPECT_EQ(s.slider->Position(), 1);
            expectHeard(1);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, SliderValuesHeard, ::testing::ValuesIn(AllNeuronWindows()), tk::testing::RowName);

// The case the user met: the input p at 0.4 is heard as 0.4, or 0,4 under a
// Romanian locale, not as the slider's position 4.
TEST(SliderValueHeard, InputOfTheOneInputNeuronAtFourTenths)
{
    for (const LocaleCase& locale : UserLocales()) {
        QLocale::setDefault(locale.locale);
        TForm1 form;
        form.Show();
        MoveSlider(form.TrackBar1, 4);
        EXPECT_EQ(AccessibleDescription(form.TrackBar1), LocalText("0.4", locale.separator)) << locale.name;
        EXPECT_EQ(ReadSlider(form.TrackBar1).value, 0.4);
        // The window computed with what it shows.
        EXPECT_EQ(form.InputP, 0.4);
    }
    QLocale::setDefault(QLocale::system());
}

TEST_F(ScreenReader, StartMenuButtonsSayWhereTheyLead)
{
    ProgramWindows windows;
    Form0->Show();
    ExpectEveryFocusableControlNamed(Form0);
    EXPECT_EQ(AccessibleName(Form0), "RNA - Introducere");
    QStringList captions;
    for (tk::Button* button : {Form0->BitBtn1, Form0->BitBtn2, Form0->BitBtn3, Form0->BitBtn4})
        captions << AccessibleName(button);
    EXPECT_EQ(captions,
              QStringList({"Neuronul cu o intrare", "Neuronul cu doua intrari", "Retea neuronala", "Iesire"}));
}

}  // namespace
