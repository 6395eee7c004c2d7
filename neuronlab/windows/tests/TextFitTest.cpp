// Every text of neuronlab's four windows is shown whole: labels, value labels
// with the longest texts their sliders and computations write, lists with every
// item, buttons, memo lines; under the C and the Romanian locale (CTest runs these
// tests at scale factor 2 as well). The three neuron windows are checked alike,
// from their descriptions (NeuronWindows.h), which also list the texts their
// layouts cut on purpose.
//
// Every slider draws its thumb whole at both ends of its range.

#include "testing/TextFit.h"
#include "NeuronWindows.h"
#include "core/NeuronMath.h"
#include "testing/RowName.h"
#include "testing/SliderThumb.h"
#include "testing/TestSupport.h"
#include "testing/UserLocales.h"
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

using tk::testing::Lines;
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

// Hidden outputs as general number texts: 15 significant digits, or scientific.
QStringList GeneralOutputTexts()
{
    return {tk::GeneralText(Transfer(LogisticSigmoid, 0.5)), tk::GeneralText(Transfer(HyperbolicTangent, -1)),
            tk::GeneralText(Transfer(LogisticSigmoid, -10))};
}

class NeuronWindowsTextFit : public tk::testing::UnderLocale {
protected:
    void SetUp() override
    {
        UnderLocale::SetUp();
        windows = std::make_unique<ProgramWindows>();
    }
    void TearDown() override
    {
        windows.reset();
        UnderLocale::TearDown();
    }

    static void ExpectAllFit(tk::Form* window, const TextFit& check)
    {
        EXPECT_THAT(Lines(check.Problems()), ::testing::IsEmpty()) << window->Caption().toStdString();
        for (const QString& cut : check.AllowedCuts())
            std::cout << "[ cut      ] " << cut.toStdString() << '\n';
    }

    // A neuron window, from its description: each slider's value label with
    // the texts of all its positions, each net input and output label with
    // every text its neuron can give it, the fields with the hidden outputs'
    // texts, and the cuts its layout makes on purpose.
    static void ExpectAllFit(const WindowView& view)
    {
        view.form->Show();
        tk::testing::ProcessEvents();
        TextFit check(view.form);
        for (const SliderView& s : view.sliders)
            check.SetTexts(s.value, SliderTexts(s.slider->minimum(), s.slider->maximum(), s.scale));
        for (const NeuronView& n : view.neurons) {
            if (n.netLabel != nullptr)
                check.SetTexts(n.netLabel, NetInputTexts(n.limit, n.netPrecision, n.netDecimals));
            if (n.outputLabel != nullptr)
                check.SetTexts(n.outputLabel, OutputTexts(n.limit, n.outputPrecision, n.outputDecimals));
        }
        for (const tk::Edit* field : view.fields)
            check.SetTexts(field, GeneralOutputTexts());
        for (const CutOnPurpose& cut : view.cuts)
            check.AllowCut(cut.control, cut.reason);
        ExpectAllFit(view.form, check);
    }

    std::unique_ptr<ProgramWindows> windows;
};

TEST_P(NeuronWindowsTextFit, StartMenu)
{
    Form0->Show();
    tk::testing::ProcessEvents();
    ExpectAllFit(Form0, TextFit(Form0));
}

TEST_P(NeuronWindowsTextFit, SingleInputWindow) { ExpectAllFit(ViewOf(*Form1)); }

TEST_P(NeuronWindowsTextFit, TwoInputWindow) { ExpectAllFit(ViewOf(*Form2)); }

TEST_P(NeuronWindowsTextFit, NetworkWindow) { ExpectAllFit(ViewOf(*Form3)); }

INSTANTIATE_TEST_SUITE_P(Locales, NeuronWindowsTextFit, ::testing::ValuesIn(tk::testing::PointAndCommaLocales()),
                         tk::testing::RowName);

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
