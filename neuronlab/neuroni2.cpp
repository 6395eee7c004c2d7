/*
 * Builds the two-input neuron window and recomputes it on every change. Each of the five sliders
 * writes its value text into a bold value label. IntrareNeta parses those five labels, forms n =
 * p1 * w1 + p2 * w2 + b, shows it with two decimals and passes it to ComboBox1Change. That step
 * redraws the transfer curve and marker from -15 to 15 and shows the output with four decimals.
 * Two small helpers build the input sliders and the horizontal weight and threshold sliders with
 * one shared set of sizes.
 */
#include "neuroni2.h"

#include "ExplanationMemo.h"
#include "FunctionList.h"
#include "LocaleNumbers.h"
#include "NeuronDiagrams.h"
#include "NeuronMath.h"
#include "SliderCaption.h"
#include "TransferChart.h"
#include "WindowLabels.h"

namespace neuronlab {

// The window's global pointer, null at start; nothing in this file assigns it.
TForm2* Form2 = nullptr;

namespace {

// The net input of two inputs reaches 5 * 1 + 5 * 1 + 5 at most: the curve is
// sampled from -15 to 15 so that the marker always falls on it.
constexpr int CurveLimit = 15;

// The explanation text shown in the memo, one string per line, ending with an empty line.
const QStringList MemoLines = {
    "Modificati marimea de intrare, ",
    "valorile ponderilor si pragului. ",
    "Alegeti functia de activare a ",
    "neuronului. Veti observa, ",
    "numeric si grafic, modificarea ",
    "marimii nete de intrare in neuron ",
    "(linia verde si valoarea n). ",
    "",
    "In functie de marimea neta si ",
    "functia de activare folosite, ",
    "marimea de iesire din neuron va ",
    "avea diferite valori. ",
    "",
};

// A vertical input slider: positions 0 to 50 read in tenths give 0.0 to 5.0, with a tick every 5
// positions, that is every half unit.
tk::TrackBar* InputSlider(QWidget* parent, int x, int y)
{
    auto* slider = new tk::TrackBar(parent, x, y, 25, 129, Qt::Vertical);
    slider->SetRange(0, 50);
    slider->SetTicks(5, tk::TrackBar::TickSide::LeftOrTop);
    slider->SetThumbLength(12);
    return slider;
}

// A horizontal slider running from -range to range, with a tick every tickEvery positions; range
// 10 with ticks every 5 serves the weights (±1 in tenths), and range 5 with ticks every 2 serves
// the threshold in units.
tk::TrackBar* HorizontalSlider(QWidget* parent, int x, int y, int width, int range, int tickEvery)
{
    auto* slider = new tk::TrackBar(parent, x, y, width, 17, Qt::Horizontal);
    slider->SetRange(-range, range);
    slider->SetTicks(tickEvery, tk::TrackBar::TickSide::RightOrBelow);
    slider->SetThumbLength(12);
    return slider;
}

}  // namespace

TForm2::TForm2()
{
    SetCaption("Principiul de functionare al neuronului cu doua intrari");
    SetFormFont(tk::DefaultFormFont());
    SetClientSize(640, 491);
    SetBorder(Border::Fixed);
    SetBorderIcons({.systemMenu = false, .help = true});
    SetColor(tk::ButtonFaceColor());

    // Handlers are bound last, once every slider, list and label they touch exists.
    CreateControls();
    CreateLabels();
    BindHandlers();

    // Focus runs through the sliders in the order p1, p2, w1, w2, b, then the list, the memo and
    // the close button.
    SetTabOrder({TrackBar1, TrackBar2, TrackBar3, TrackBar4, TrackBar5, ComboBox1, Memo1, BitBtn1});
    SetDefaultButton(BitBtn1);

    // What a screen reader says for the controls that have no text of their own.
    // A list's name on Linux is its chosen item, so its meaning is also its description.
    TrackBar1->setAccessibleName("Marimea de intrare p1");
    TrackBar2->setAccessibleName("Marimea de intrare p2");
    TrackBar3->setAccessibleName("Ponderea conexiunii w1");
    TrackBar4->setAccessibleName("Ponderea conexiunii w2");
    TrackBar5->setAccessibleName("Pragul b");
    ComboBox1->setAccessibleName("Functia de activare");
    ComboBox1->setAccessibleDescription(ComboBox1->accessibleName());
    Image2->setAccessibleName("Schema neuronului cu doua intrari");
}

void TForm2::CreateControls()
{
    Memo1 = ExplanationMemo(this, 24, 8, 161, 169, MemoLines, false);

    Chart1 = new tk::Chart(this, 192, 8, 441, 177);
    Chart1->SetDescriber(DescribeTransferChart);
    Chart1->SetTitle("Functia de transfer a neuronului");
    // CurveLimit 15 widened by 0.05 on each side, the same margin the vertical ranges use.
    Chart1->BottomAxis().SetMinMax(-15.05, 15.05);
    Chart1->BottomAxis().SetLabelIncrement(0);
    Chart1->LeftAxis().SetMinMax(-1, 1);
    Series1 = Chart1->AddLineSeries(QColor(255, 0, 0), 1, 2);
    Series2 = Chart1->AddLineSeries(QColor(0, 128, 0), 2, 0);

    // The diagram lies under the sliders and labels; it is created first so that
    // they sit above it.
    Image2 = new tk::Picture(this, 16, 224, 593, 249);
    Image2->SetDrawing(TwoInputSize(), DrawTwoInput, false);

    // The two input sliders sit one above the other, each with its 0.0, 2.5 and 5.0 scale labels
    // at its left.
    TrackBar1 = InputSlider(this, 48, 200);
    TrackBar2 = InputSlider(this, 48, 336);
    TrackBar3 = HorizontalSlider(this, 128, 216, 105, 10, 5);
    TrackBar4 = HorizontalSlider(this, 128, 432, 105, 10, 5);
    // The threshold slider is narrower, runs over ±5 and is read in units.
    TrackBar5 = HorizontalSlider(this, 288, 432, 97, 5, 2);

    ComboBox1 = new tk::ComboBox(this, 424, 224, 97, TransferFunctionItems());
    ShowChosenItemFromItsStart(ComboBox1);

    BitBtn1 = new tk::Button(this, 528, 448, 81, 25, "Inchide", tk::Button::Glyph::Ok);
}

void TForm2::CreateLabels()
{
    // The value labels start at "0", which parses to 0 and matches the fields' initial values.
    Label16 = BoldLabel(this, 104, 272, "0");
    Label17 = BoldLabel(this, 104, 384, "0");
    Label18 = BoldLabel(this, 208, 264, "0");
    Label19 = BoldLabel(this, 208, 392, "0");
    Label26 = BoldLabel(this, 312, 408, "0");
    Label24 = BoldLabel(this, 372, 313, "0");
    Label28 = BoldLabel(this, 584, 328, "0");

    Label20 = BoldLabel(this, 72, 272, "p1 = ");
    Label21 = BoldLabel(this, 72, 384, "p2 = ");
    Label22 = BoldLabel(this, 176, 264, "w1 = ");
    Label23 = BoldLabel(this, 176, 392, "w2 = ");
    Label27 = BoldLabel(this, 288, 408, "b = ");
    Label25 = BoldLabel(this, 348, 313, "n = ");

    // The two input captions are centred in a fixed 161 by 17 box; the multi-word captions below
    // wrap in their own boxes.
    Label33 = new tk::Label(this, 16, 184, "MARIMEA DE INTRARE 1");
    Label33->SetBox(161, 17);
    Label33->SetCentred(true);
    Label34 = new tk::Label(this, 16, 472, "MARIMEA DE INTRARE 2");
    Label34->SetBox(161, 17);
    Label34->SetCentred(true);
    Label35 = WrappedLabel(this, 128, 318, 88, 26, "PONDERILE CONEXIUNILOR");
    Label35->SetTransparent(true);
    Label32 = new tk::Label(this, 288, 392, "PRAG");
    Label31 = WrappedLabel(this, 344, 344, 64, 26, "INTRAREA NETA");
    Label30 = new tk::Label(this, 412, 200, "FUNCTIA DE ACTIVARE");
    Label29 = WrappedLabel(this, 560, 360, 64, 26, "MARIMEA DE IESIRE");

    // Scale marks only; the values that are shown and parsed live in the bold labels above.
    Label1 = new tk::Label(this, 32, 200, "0.0");
    Label2 = new tk::Label(this, 32, 258, "2.5");
    Label3 = new tk::Label(this, 32, 314, "5.0");

    Label6 = new tk::Label(this, 32, 336, "0.0");
    Label4 = new tk::Label(this, 32, 394, "2.5");
    Label5 = new tk::Label(this, 32, 450, "5.0");

    Label7 = new tk::Label(this, 131, 236, "-1");
    Label8 = new tk::Label(this, 179, 236, "0");
    Label9 = new tk::Label(this, 222, 236, "1");

    Label10 = new tk::Label(this, 130, 454, "-1");
    Label11 = new tk::Label(this, 176, 454, "0");
    Label12 = new tk::Label(this, 222, 454, "1");

    Label13 = new tk::Label(this, 292, 454, "-5");
    Label15 = new tk::Label(this, 333, 454, "0");
    Label14 = new tk::Label(this, 376, 454, "5");
}

void TForm2::BindHandlers()
{
    TrackBar1->OnChange = [this] { TrackBar1Change(); };
    TrackBar2->OnChange = [this] { TrackBar2Change(); };
    TrackBar3->OnChange = [this] { TrackBar3Change(); };
    TrackBar4->OnChange = [this] { TrackBar4Change(); };
    TrackBar5->OnChange = [this] { TrackBar5Change(); };
    ComboBox1->OnChange = [this] { ComboBox1Change(); };
    OnShow = [this] { FormShow(); };
    BitBtn1->OnClick = [this] { BitBtn1Click(); };
}

void TForm2::TrackBar1Change()
{
    // The caption is written before IntrareNeta reads it back: position 37 gives "3.7" and so p1 =
    // 3.7.
    Label16->SetCaption(SliderCaption(*TrackBar1, SliderScale::Tenths));
    IntrareNeta();
}

void TForm2::TrackBar2Change()
{
    Label17->SetCaption(SliderCaption(*TrackBar2, SliderScale::Tenths));
    IntrareNeta();
}

void TForm2::TrackBar3Change()
{
    Label18->SetCaption(SliderCaption(*TrackBar3, SliderScale::Tenths));
    IntrareNeta();
}

void TForm2::TrackBar4Change()
{
    Label19->SetCaption(SliderCaption(*TrackBar4, SliderScale::Tenths));
    IntrareNeta();
}

void TForm2::TrackBar5Change()
{
    // The threshold is read in units, so position 4 gives "4", not "0.4".
    Label26->SetCaption(SliderCaption(*TrackBar5, SliderScale::Units));
    IntrareNeta();
}

void TForm2::IntrareNeta()
{
    // All five values are parsed afresh from their captions, so the arithmetic uses the doubles
    // nearest the texts shown.
    InputP1 = tk::ParseNumber(Label16->Caption());
    InputP2 = tk::ParseNumber(Label17->Caption());
    WeightW1 = tk::ParseNumber(Label18->Caption());
    WeightW2 = tk::ParseNumber(Label19->Caption());
    ThresholdB = tk::ParseNumber(Label26->Caption());
    // Each input is paired with its own weight, in the argument order p1, w1, p2, w2, b; all
    // inputs at 5, weights at 1 and b at 5 give 15, the CurveLimit.
    NetInputN = NetInput(InputP1, WeightW1, InputP2, WeightW2, ThresholdB);
    Label24->SetCaption(tk::FixedText(NetInputN, 4, 2));
    ComboBox1Change();
}

void TForm2::ComboBox1Change()
{
    // Samples the chosen function at -15 to 15 and places the green marker at NetInputN; the
    // result is empty when no function is chosen.
    const auto output = RefillTransferChart(*Chart1, *Series1, Series2, ComboBox1->ItemIndex(), CurveLimit, NetInputN);
    // With no function chosen the output label keeps its last text.
    if (output)
        Label28->SetCaption(tk::FixedText(*output, 8, 4));
}

// Selects the first list item when the window is shown, so a function is chosen before the first
// slider event reaches ComboBox1Change.
void TForm2::FormShow() { ComboBox1->SetItemIndex(0); }

// Closing only this window; the start menu stays open.
void TForm2::BitBtn1Click() { Close(); }

}  // namespace neuronlab
