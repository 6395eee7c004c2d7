// Every text of neuronlab's four windows is shown whole: labels, value labels
// with the longest texts their sliders and computations write, lists with every
// item, buttons, memo lines; under the C and the Romanian locale (CTest runs these
// tests at scale factor 2 as well). The network window's hidden-output fields
// and the scale mark under its input slider are cut on purpose.
//
// Every slider draws its thumb whole at both ends of its range.

#include "testing/TextFit.h"
#include "NeuronWindows.h"
#include "core/NeuronMath.h"
#include "testing/RowName.h"
#include "testing/SliderThumb.h"
#include "testing/TestSupport.h"
#include "toolkit/LocaleNumbers.h"
#include "windows/ProgramWindows.h"
#include "windows/Unit1.h"
#include "windows/neuroni1.h"
#include "windows/neuroni2.h"
#include "windows/neuroni3.h"

#include <QLocale>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <iostream>

using namespace neuronlab;

namespace {

using tk::testing::TextFit;

// The value texts of a slider at every position.
QStringList SliderTexts(int minimum, int maximum, SliderScale scale)
{
    QStringList texts;
    for (int position = minimum; position <= maximum; ++position)
        texts << QString::fromStdString(SliderText(position, scale, tk::DecimalSeparator().toLatin1()));
    return texts;
}

// The fixed texts of every net input from -limit to limit in hundredths (all the
// texts a net input label can show), or of each function's output there.
QStringList NetInputTexts(int limit, int precision, int decimals)
{
    QStringList texts;
    for (int hundredths = -100 * limit; hundredths <= 100 * limit; ++hundredths)
        texts << tk::FixedText(hundredths / 100.0, precision, decimals);
    texts.removeDuplicates();
    return texts;
}

QStringList OutputTexts(int limit, int precision, int decimals)
{
    QStringList texts;
    for (int hundredths = -100 * limit; hundredths <= 100 * limit; ++hundredths)
        for (int kind : {Identity, HyperbolicTangent, LogisticSigmoid})
            texts << tk::FixedText(Transfer(kind, hundredths / 100.0), precision, decimals);
    texts.removeDuplicates();
    return texts;
}

// Every slider's value label with the texts of all its slider's positions, from
// the window's description.
void SetSliderTexts(TextFit& check, const WindowView& view)
{
    for (const SliderView& s : view.sliders)
        check.SetTexts(s.value, SliderTexts(s.slider->minimum(), s.slider->maximum(), s.scale));
}

std::vector<std::string> Lines(const QStringList& lines)
{
    std::vector<std::string> result;
    for (const QString& line : lines)
        result.push_back(line.toStdString());
    return result;
}

class NeuronWindowsTextFit : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(GetParam()));
        windows = std::make_unique<ProgramWindows>();
    }
    void TearDown() override
    {
        windows.reset();
        QLocale::setDefault(QLocale::system());
    }

    static void ExpectAllFit(tk::Form* window, const TextFit& check)
    {
        EXPECT_THAT(Lines(check.Problems()), ::testing::IsEmpty()) << window->Caption().toStdString();
        for (const QString& cut : check.AllowedCuts())
            std::cout << "[ cut      ] " << cut.toStdString() << '\n';
    }

    std::unique_ptr<ProgramWindows> windows;
};

TEST_P(NeuronWindowsTextFit, StartMenu)
{
    Form0->Show();
    tk::testing::ProcessEvents();
    ExpectAllFit(Form0, TextFit(Form0));
}

TEST_P(NeuronWindowsTextFit, SingleInputWindow)
{
    TForm1* form = Form1;
    form->Show();
    tk::testing::ProcessEvents();
    TextFit check(form);
    SetSliderTexts(check, ViewOf(*form));
    check.SetTexts(form->Label19, NetInputTexts(10, 4, 2));
    check.SetTexts(form->Label24, OutputTexts(10, 8, 4));
    ExpectAllFit(form, check);
}

TEST_P(NeuronWindowsTextFit, TwoInputWindow)
{
    TForm2* form = Form2;
    form->Show();
    tk::testing::ProcessEvents();
    TextFit check(form);
    SetSliderTexts(check, ViewOf(*form));
    check.SetTexts(form->Label24, NetInputTexts(15, 4, 2));
    check.SetTexts(form->Label28, OutputTexts(15, 8, 4));
    ExpectAllFit(form, check);
}

TEST_P(NeuronWindowsTextFit, NetworkWindow)
{
    TForm3* form = Form3;
    form->Show();
    tk::testing::ProcessEvents();
    TextFit check(form);
    SetSliderTexts(check, ViewOf(*form));
    // The output neuron's net input reaches +-25 (hidden outputs up to 10 in size).
    check.SetTexts(form->Label31, NetInputTexts(25, 6, 4));
    check.SetTexts(form->Label30, OutputTexts(25, 6, 4));
    // Hidden outputs as general number texts: 15 significant digits, or scientific.
    const QStringList hiddenOutputs = {tk::GeneralText(Transfer(LogisticSigmoid, 0.5)),
                                       tk::GeneralText(Transfer(HyperbolicTangent, -1)),
                                       tk::GeneralText(Transfer(LogisticSigmoid, -10))};
    for (tk::Edit* output : {form->Edit1, form->Edit2}) {
        check.SetTexts(output, hiddenOutputs);
        check.AllowCut(output, "the layout makes the hidden-output field narrower than a general number text: "
                               "it shows the start of the text");
    }
    check.AllowCut(form->Label1, "the layout puts this scale mark under the input slider, which covers it");
    ExpectAllFit(form, check);
}

INSTANTIATE_TEST_SUITE_P(Locales, NeuronWindowsTextFit, ::testing::Values("C", "ro_RO"),
                         tk::testing::RowNameBy([](const char* locale) {
                             return std::string(locale) == "C" ? "C" : "Romanian";
                         }));

TEST(NeuronWindowsThumb, EverySliderDrawsItsThumbWholeAtBothEnds)
{
    ProgramWindows windows;
    int sliders = 0;
    for (tk::Form* form : std::initializer_list<tk::Form*>{Form1, Form2, Form3}) {
        form->Show();
        for (const tk::TrackBar* slider : form->findChildren<tk::TrackBar*>()) {
            ++sliders;
            EXPECT_THAT(Lines(tk::testing::ThumbProblems(slider, form)), ::testing::IsEmpty());
        }
    }
    EXPECT_EQ(sliders, 3 + 5 + 8);
}

}  // namespace
