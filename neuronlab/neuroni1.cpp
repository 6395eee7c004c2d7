/*
 * Builds the single-input neuron window and recomputes it on every change. Each slider event
 * writes its value text into a bold value label. IntrareNeta then parses the three value labels,
 * forms n = p * w + b, shows it with two decimals and hands it to ComboBox1Change. That step
 * redraws the transfer curve and the green marker and shows the output with four decimals.
 * Choosing another function runs only that last step, reusing the stored NetInputN.
 */
#include "neuroni1.h"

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
TForm1* Form1 = nullptr;

namespace {

// The net input of one input reaches 5 * 1 + 5 at most: the curve is sampled
// from -10 to 10 so that the marker always falls on it.
constexpr int CurveLimit = 10;

const QStringList MemoLines = {
    "Modificati marimea de intrare, ",  "valorile ponderilor si pragului. ",
    "Alegeti functia de activare a ",   "neuronului. Veti observa, ",
    "numeric si grafic, modificarea ",  "marimii nete de intrare in neuron ",
    "(linia verde si valoarea n). ",    "",
    "In functie de marimea neta si ",   "functia de activare folosite, ",
    "marimea de iesire din neuron va ", "avea diferite valori. ",
};

}  // namespace

TForm1::TForm1()
{
    SetCaption("Principiul de functionare al neuronului cu o intrare");
    SetFormFont(tk::DefaultFormFont());
    SetClientSize(658, 401);
    SetBorder(Border::Fixed);
    SetBorderIcons({.systemMenu = false});
    SetColor(tk::MenuColor());

    // Handlers are bound only after every control and label exists, because each handler writes
    // value labels and reads the sliders and the list.
    CreateControls();
    CreateLabels();
    BindHandlers();

    // Focus moves from the function list through the three sliders to the memo and then the close
    // button, which is also the default button.
    SetTabOrder({ComboBox1, TrackBar1, TrackBar2, TrackBar3, Memo1, BitBtn1});
    SetDefaultButton(BitBtn1);

    // What a screen reader says for the controls that have no text of their own.
    // A list's name on Linux is its chosen item, so its meaning is also its description.
    TrackBar1->setAccessibleName("Marimea de intrare p");
    TrackBar2->setAccessibleName("Ponderea conexiunii w");
    TrackBar3->setAccessibleName("Pragul b");
    ComboBox1->setAccessibleName("Functia de activare");
    ComboBox1->setAccessibleDescription(ComboBox1->accessibleName());
    Image1->setAccessibleName("Schema neuronului cu o intrare");
}

void TForm1::CreateControls()
{
    Memo1 = ExplanationMemo(this, 16, 8, 169, 177, MemoLines, true);

    Chart1 = new tk::Chart(this, 192, 8, 433, 177);
    Chart1->SetDescriber(DescribeTransferChart);
    Chart1->SetTitle("Functia de transfer a neuronului");
    // The horizontal range is CurveLimit widened by 0.05 on each side, the same margin the
    // vertical ranges use, with labels every 2.
    Chart1->BottomAxis().SetMinMax(-10.05, 10.05);
    Chart1->BottomAxis().SetLabelIncrement(2);
    Chart1->BottomAxis().SetMinorTicksVisible(false);
    Chart1->BottomAxis().SetTitle("Intrare neta");
    Chart1->LeftAxis().SetMinMax(-1, 1);
    Series1 = Chart1->AddLineSeries(QColor(255, 0, 0), 1, 2);
    Series2 = Chart1->AddLineSeries(QColor(0, 128, 0), 3, 0);

    // The diagram lies under the sliders and labels; it is created first so that
    // they sit above it.
    Image1 = new tk::Picture(this, 40, 200, 529, 129);
    Image1->SetDrawing(SingleInputSize(), DrawSingleInput, false);

    TrackBar1 = new tk::TrackBar(this, 32, 190, 25, 129, Qt::Vertical);
    // Positions 0 to 50 read in tenths give p from 0.0 to 5.0, the values Label7, Label9 and
    // Label8 mark.
    TrackBar1->SetRange(0, 50);
    TrackBar1->SetTicks(50, tk::TrackBar::TickSide::LeftOrTop);
    TrackBar1->SetThumbLength(12);

    TrackBar2 = new tk::TrackBar(this, 121, 198, 113, 17, Qt::Horizontal);
    // Positions -10 to 10 in tenths give w from -1 to 1, with a tick every 5 positions, half a
    // unit.
    TrackBar2->SetRange(-10, 10);
    TrackBar2->SetTicks(5, tk::TrackBar::TickSide::RightOrBelow);
    TrackBar2->SetThumbLength(12);

    TrackBar3 = new tk::TrackBar(this, 230, 332, 121, 17, Qt::Horizontal);
    // Positions -5 to 5 read in units give b from -5 to 5, one tick per unit.
    TrackBar3->SetRange(-5, 5);
    TrackBar3->SetTicks(1, tk::TrackBar::TickSide::RightOrBelow);
    TrackBar3->SetThumbLength(12);

    ComboBox1 = new tk::ComboBox(this, 408, 320, 121, TransferFunctionItems());
    ShowChosenItemFromItsStart(ComboBox1);

    BitBtn1 = new tk::Button(this, 544, 360, 81, 25, "Inchide", tk::Button::Glyph::Ok);
}

void TForm1::CreateLabels()
{
    Label1 = WrappedLabel(this, 8, 328, 78, 33, "MARIMEA DE INTRARE");
    Label2 = WrappedLabel(this, 136, 262, 80, 26, "PONDEREA CONEXIUNII");
    Label3 = new tk::Label(this, 248, 304, "PRAG");
    Label6 = WrappedLabel(this, 344, 256, 64, 26, "INTRAREA NETA");
    Label4 = new tk::Label(this, 408, 304, "FUNCTIA DE ACTIVARE");
    Label5 = WrappedLabel(this, 552, 264, 72, 26, "MARIMEA DE IESIRE");

    // Scale marks only; the values that are shown and parsed live in the bold labels further down.
    Label7 = new tk::Label(this, 16, 192, "0.0");
    Label9 = new tk::Label(this, 17, 249, "2.5");
    Label8 = new tk::Label(this, 16, 304, "5.0");

    Label10 = new tk::Label(this, 126, 218, "-1");
    Label11 = new tk::Label(this, 174, 218, "0");
    Label12 = new tk::Label(this, 224, 218, "1");

    Label13 = new tk::Label(this, 240, 352, "-5");
    Label15 = new tk::Label(this, 288, 352, "0");
    Label14 = new tk::Label(this, 336, 352, "5");

    // The value labels start at "0", which parses to 0 and matches the fields' initial values.
    Label16 = BoldLabel(this, 88, 245, "0");
    Label17 = BoldLabel(this, 176, 232, "0");
    Label18 = BoldLabel(this, 320, 304, "0");
    Label19 = BoldLabel(this, 376, 232, "0");
    Label24 = BoldLabel(this, 577, 245, "0");

    Label20 = BoldLabel(this, 64, 245, "p = ");
    Label21 = BoldLabel(this, 152, 232, "w = ");
    Label23 = BoldLabel(this, 296, 304, "b = ");
    Label22 = BoldLabel(this, 352, 232, "n = ");
}

void TForm1::BindHandlers()
{
    TrackBar1->OnChange = [this] { TrackBar1Change(); };
    TrackBar2->OnChange = [this] { TrackBar2Change(); };
    TrackBar3->OnChange = [this] { TrackBar3Change(); };
    // A click on the middle scale mark of the threshold slider reruns the input slider's step: p's
    // label is rewritten from its slider and everything after it is recomputed.
    Label15->OnClick = [this] { TrackBar1Change(); };
    ComboBox1->OnChange = [this] { ComboBox1Change(); };
    OnShow = [this] { FormShow(); };
    BitBtn1->OnClick = [this] { BitBtn1Click(); };
}

void TForm1::TrackBar1Change()
{
    // The caption must be written before IntrareNeta, which reads the value back from it: position
    // 25 becomes "2.5" and so p = 2.5.
    Label16->SetCaption(SliderCaption(*TrackBar1, SliderScale::Tenths));
    IntrareNeta();
}

void TForm1::TrackBar2Change()
{
    Label17->SetCaption(SliderCaption(*TrackBar2, SliderScale::Tenths));
    IntrareNeta();
}

void TForm1::TrackBar3Change()
{
    // The threshold slider is read in units, so position -3 gives "-3", not "-0.3".
    Label18->SetCaption(SliderCaption(*TrackBar3, SliderScale::Units));
    IntrareNeta();
}

void TForm1::IntrareNeta()
{
    // Parsing the captions makes the arithmetic use the double nearest the text shown; for p =
    // 2.5, w = -0.4, b = 1 the net input is -2^-54 and its label reads "0.00".
    InputP = tk::ParseNumber(Label16->Caption());
    WeightW = tk::ParseNumber(Label17->Caption());
    ThresholdB = tk::ParseNumber(Label18->Caption());
    NetInputN = NetInput(InputP, WeightW, ThresholdB);
    Label19->SetCaption(tk::FixedText(NetInputN, 4, 2));
    // Runs the chart step so the curve, marker and output follow the new net input.
    ComboBox1Change();
}

void TForm1::ComboBox1Change()
{
    // Samples the chosen function at the integers -10 to 10 and places the marker at NetInputN;
    // the result is empty when no function is chosen.
    const auto output = RefillTransferChart(*Chart1, *Series1, Series2, ComboBox1->ItemIndex(), CurveLimit, NetInputN);
    // With no function chosen the output label keeps its last text.
    if (output)
        Label24->SetCaption(tk::FixedText(*output, 8, 4));
}

// Selects the first list item when the window is shown, so a function is chosen before the first
// slider event reaches ComboBox1Change.
void TForm1::FormShow() { ComboBox1->SetItemIndex(0); }

void TForm1::BitBtn1Click() { Close(); }

}  // namespace neuronlab
