// The neuron windows under the user's locale: every value text the windows
// write uses the locale's decimal separator, and the slider texts written that
// way parse back into the same values (a Romanian locale writes 2,5 and the next
// computation must still read 2.5 from it).

#include "testing/RowName.h"
#include "testing/TestSupport.h"
#include "testing/UserLocales.h"
#include "testing/WindowDriving.h"
#include "windows/neuroni1.h"
#include "windows/neuroni2.h"
#include "windows/neuroni3.h"

#include <QChart>
#include <QChartView>
#include <QLocale>
#include <gtest/gtest.h>
#include <string>

using namespace neuronlab;

using namespace tk::testing;

namespace {

class NeuronWindowsLocale : public UnderLocale {
protected:
    // A text written with a point, as it reads under the case's locale.
    static QString Local(const QString& text) { return LocalText(text, GetParam().separator); }

    static QString AxisSeparator(tk::Chart* chart)
    {
        auto* view = chart->findChild<QChartView*>();
        return view == nullptr ? QString() : view->chart()->locale().decimalPoint();
    }
    static QString Separator() { return GetParam().separator; }
};

TEST_P(NeuronWindowsLocale, SingleInputWindowWritesAndRereadsLocalTexts)
{
    TForm1 form;
    form.Show();
    MoveSlider(form.TrackBar1, 25);  // p = 2.5
    MoveSlider(form.TrackBar2, 5);   // w = 0.5
    MoveSlider(form.TrackBar3, -3);  // b = -3

    EXPECT_EQ(form.Label16->Caption(), Local("2.5"));
    EXPECT_EQ(form.Label17->Caption(), Local("0.5"));
    EXPECT_EQ(form.Label18->Caption(), "-3");
    // The net input comes from the texts parsed back: 2.5 * 0.5 - 3.
    EXPECT_DOUBLE_EQ(form.NetInputN, -1.75);
    EXPECT_EQ(form.Label19->Caption(), Local("-1.75"));
    EXPECT_EQ(form.Label24->Caption(), Local("-1.7500"));
    EXPECT_EQ(AxisSeparator(form.Chart1), Separator());
}

TEST_P(NeuronWindowsLocale, TwoInputWindowWritesAndRereadsLocalTexts)
{
    TForm2 form;
    form.Show();
    MoveSlider(form.TrackBar1, 25);  // p1 = 2.5
    MoveSlider(form.TrackBar2, 15);  // p2 = 1.5
    MoveSlider(form.TrackBar3, 5);   // w1 = 0.5
    MoveSlider(form.TrackBar4, -3);  // w2 = -0.3
    ChooseItem(form.ComboBox1, 2);   // sigmoid

    EXPECT_EQ(form.Label16->Caption(), Local("2.5"));
    EXPECT_EQ(form.Label17->Caption(), Local("1.5"));
    EXPECT_EQ(form.Label18->Caption(), Local("0.5"));
    EXPECT_EQ(form.Label19->Caption(), Local("-0.3"));
    // 2.5 * 0.5 + 1.5 * -0.3 = 0.8
    EXPECT_EQ(form.Label24->Caption(), Local("0.80"));
    EXPECT_EQ(form.Label28->Caption(), Local("0.6900"));  // sigmoid(0.8) = 0.68997...
    EXPECT_EQ(AxisSeparator(form.Chart1), Separator());
}

TEST_P(NeuronWindowsLocale, NetworkWindowWritesAndRereadsLocalTexts)
{
    TForm3 form;
    form.Show();
    MoveSlider(form.TrackBar1, 25);  // p = 2.5
    MoveSlider(form.TrackBar2, 5);   // weight to hidden neuron 1 = 0.5
    MoveSlider(form.TrackBar6, 10);  // weight from hidden neuron 1 = 1
    MoveSlider(form.TrackBar8, 2);   // output threshold = 2

    EXPECT_EQ(form.Label22->Caption(), Local("2.5"));
    EXPECT_EQ(form.Label23->Caption(), Local("0.5"));
    EXPECT_EQ(form.Edit1->Text(), Local("1.25"));  // general number text
    EXPECT_EQ(form.Label31->Caption(), Local("3.2500"));
    EXPECT_EQ(form.Label30->Caption(), Local("3.2500"));

    ChooseItem(form.ComboBox1, 2);  // sigmoid(1.25) = 0.777299861175...
    EXPECT_EQ(form.Edit1->Text(), Local("0.777299861174691"));
    EXPECT_EQ(form.Label30->Caption(), Local("2.7773"));
    for (tk::Chart* chart : {form.Chart1, form.Chart2, form.Chart3})
        EXPECT_EQ(AxisSeparator(chart), Separator());
}

INSTANTIATE_TEST_SUITE_P(Locales, NeuronWindowsLocale, ::testing::ValuesIn(UserLocales()), tk::testing::RowName);

}  // namespace
