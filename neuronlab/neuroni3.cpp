/*
 * Builds the window of a small network: one input p feeds two hidden neurons, each with its own
 * weight, threshold, transfer function and chart, and their outputs feed one output neuron. A
 * slider event writes its value text and recomputes only the neurons that depend on it. A hidden
 * neuron stores its output and then writes it into its output field. Changing that field's text
 * reruns the output neuron, which reads the stored outputs, shows its net input, redraws its chart
 * and marker and stores the network output. The HiddenOut and NetworkOut fields carry values
 * between these steps, so the store-before-write order matters.
 */
#include "neuroni3.h"

#include "ExplanationMemo.h"
#include "FunctionList.h"
#include "LocaleNumbers.h"
#include "NetworkDiagram.h"
#include "NeuronMath.h"
#include "SliderCaption.h"
#include "TransferChart.h"

#include <QFont>

namespace neuronlab {

// The window's global pointer, null at start; nothing in this file assigns it.
TForm3* Form3 = nullptr;

namespace {

// Transfer charts of the hidden neurons and of the output neuron are sampled at
// the integers -L .. L, L being the largest net input the sliders allow there.
constexpr int HiddenLimit = 10;
// The hidden net input p * w + b reaches 5 * 1 + 5 = 10; hidden outputs then reach 10 under the
// identity, so the output neuron gets at most 10 * 1 + 10 * 1 + 5 = 25.
constexpr int OutputLimit = 25;

// Teal marks p, the thresholds and the network output, blue the output net input and the hidden
// outputs, red every curve and green the output neuron's marker.
const QColor Teal(0, 128, 128);
const QColor Blue(0, 0, 255);
const QColor Red(255, 0, 0);
const QColor Green(0, 128, 0);

// Reads back the value a slider wrote into a caption, so the arithmetic uses the double nearest
// the text shown.
double LabelValue(const tk::Label* label) { return tk::ParseNumber(label->Caption()); }

// Refills a chart and stores the neuron's output; with no function chosen
// (after typing into the list) `output` keeps its last value.
void RefillAndStore(tk::Chart* chart, tk::LineSeries* curve, tk::LineSeries* marker, int kind, int limit, double net,
                    double& output)
{
    if (const auto y = RefillTransferChart(*chart, *curve, marker, kind, limit, net))
        output = *y;
}

QStringList ExplanationLines()
{
    return {
        "Modificati marimea de intrare, valorile ponderilor si ",
        "pragurilor. Alegeti functiile de activare ale neuronilor de pe ",
        "ambele straturi. Veti observa, numeric si grafic, modificarea ",
        "marimii nete de intrare in neuronul de pe ultimul strat (linia ",
        "verde), precum si reprezentarea grafica a functiilor de activare",
        "folosite. ",
        "In functie de valorile introduse si functiile de activare alese, ",
        "marimea de iesire din retea va avea diferite valori. ",
        "",
        "",
    };
}

// Every chart made here has its left axis fixed at -1.05 to 1.05; the caller gives the bottom
// bounds.
tk::Chart* TransferChart(QWidget* parent, int x, int y, int width, int height, double bottomMin, double bottomMax)
{
    auto* chart = new tk::Chart(parent, x, y, width, height);
    chart->SetDescriber(DescribeTransferChart);
    chart->BottomAxis().SetMinMax(bottomMin, bottomMax);
    chart->LeftAxis().SetMinMax(-1.05, 1.05);
    return chart;
}

// Hidden charts span exactly the sampled integers -10 to 10, with an empty title and a 5 percent
// right margin.
tk::Chart* HiddenChart(QWidget* parent, int x, int y)
{
    auto* chart = TransferChart(parent, x, y, 105, 81, -HiddenLimit, HiddenLimit);
    chart->SetTitle({});
    chart->SetRightMarginPercent(5);
    return chart;
}

// Every horizontal slider here has a tick every 2 positions and a 10-pixel thumb; the caller gives
// -10..10 for weights read in tenths and -5..5 for thresholds read in units.
tk::TrackBar* Slider(QWidget* parent, int x, int y, int width, int height, int minimum, int maximum)
{
    auto* slider = new tk::TrackBar(parent, x, y, width, height, Qt::Horizontal);
    slider->SetRange(minimum, maximum);
    slider->SetTicks(2, tk::TrackBar::TickSide::RightOrBelow);
    slider->SetThumbLength(10);
    return slider;
}

// A borderless field showing one hidden neuron's output in bold blue on the window colour,
// starting at "0"; its text can be typed over, but the output neuron never reads it.
tk::Edit* HiddenOutputField(QWidget* parent, int x, int y)
{
    auto* edit = new tk::Edit(parent, x, y, 33, 15);
    edit->SetBorderless(true);
    edit->SetColors(Blue, tk::ButtonFaceColor());
    QFont font = edit->font();
    font.setBold(true);
    edit->setFont(font);
    edit->SetText("0");
    return edit;
}

// A bold value label in the given colour, starting at "0" so that parsing it gives 0 before any
// event.
tk::Label* ValueLabel(QWidget* parent, int x, int y, const QColor& color)
{
    auto* label = new tk::Label(parent, x, y, "0");
    label->SetBold(true);
    label->SetColor(color);
    return label;
}

// A scale mark of a weight slider, in a smaller font than the window's.
tk::Label* SmallScaleLabel(QWidget* parent, int x, int y, const QString& caption)
{
    auto* label = new tk::Label(parent, x, y, caption);
    label->SetPixelFontSize(9);
    return label;
}

}  // namespace

TForm3::TForm3()
{
    SetCaption("O retea neuronala simpla");
    SetFormFont(tk::DefaultFormFont());
    SetClientSize(785, 496);
    SetBorder(Border::Fixed);
    SetBorderIcons({.systemMenu = false});
    SetColor(tk::ButtonFaceColor());

    CreateControls();
    // Focus runs through the three lists, the eight sliders, the memo, the two output fields and
    // the close button.
    SetTabOrder({ComboBox1, ComboBox2, ComboBox3, TrackBar1, TrackBar2, TrackBar3, TrackBar4, TrackBar5, TrackBar6,
                 TrackBar7, TrackBar8, Memo1, Edit1, Edit2, BitBtn1});
    SetDefaultButton(BitBtn1);

    // What a screen reader says for the controls that have no text of their own.
    // A list's name on Linux is its chosen item, so its meaning is also its description.
    ComboBox1->setAccessibleName("Functia de activare a neuronului ascuns 1");
    ComboBox2->setAccessibleName("Functia de activare a neuronului ascuns 2");
    ComboBox3->setAccessibleName("Functia de activare a neuronului de iesire");
    for (tk::ComboBox* list : {ComboBox1, ComboBox2, ComboBox3})
        list->setAccessibleDescription(list->accessibleName());
    TrackBar1->setAccessibleName("Marimea de intrare p");
    TrackBar2->setAccessibleName("Ponderea spre neuronul ascuns 1");
    TrackBar3->setAccessibleName("Ponderea spre neuronul ascuns 2");
    TrackBar4->setAccessibleName("Pragul neuronului ascuns 1");
    TrackBar5->setAccessibleName("Pragul neuronului ascuns 2");
    TrackBar6->setAccessibleName("Ponderea de la neuronul ascuns 1");
    TrackBar7->setAccessibleName("Ponderea de la neuronul ascuns 2");
    TrackBar8->setAccessibleName("Pragul neuronului de iesire");
    Edit1->setAccessibleName("Iesirea neuronului ascuns 1");
    Edit2->setAccessibleName("Iesirea neuronului ascuns 2");
    Chart1->setAccessibleName("Functia de transfer a neuronului ascuns 1");
    Chart2->setAccessibleName("Functia de transfer a neuronului ascuns 2");
    Image2->setAccessibleName("Schema retelei");
    // Bound last, after the accessible names, so no handler can run before every control and label
    // exists.
    BindHandlers();
}

void TForm3::CreateControls()
{
    Memo1 = ExplanationMemo(this, 8, 8, 313, 113, ExplanationLines(), false);

    Chart1 = HiddenChart(this, 328, 67);
    Series1 = Chart1->AddLineSeries(Red);
    Chart2 = HiddenChart(this, 332, 407);
    Series2 = Chart2->AddLineSeries(Red);
    // The output chart's bottom axis runs from -25 to 25.5 and has its own title.
    Chart3 = TransferChart(this, 472, 8, 305, 145, -OutputLimit, 25.5);
    Chart3->SetTitle("Functia de transfer a neuronului de pe ultimul strat");
    Series3 = Chart3->AddLineSeries(Red);
    // Series4 is the output neuron's net-input marker; the hidden charts get no marker series.
    Series4 = Chart3->AddLineSeries(Green, 1);

    // The diagram lies under the labels, which in turn lie under the controls
    // that take the focus (Label1 is covered by the input slider).
    Image2 = new tk::Picture(this, 64, 152, 697, 249);
    Image2->SetDrawing(NetworkDiagramSize(), DrawNetworkDiagram, true);
    CreateLabels();

    ComboBox1 = new tk::ComboBox(this, 326, 148, 113, TransferFunctionItems());
    ComboBox2 = new tk::ComboBox(this, 328, 384, 113, TransferFunctionItems());
    ComboBox3 = new tk::ComboBox(this, 624, 208, 113, TransferFunctionItems());

    // Positions 0 to 50 read in tenths give p from 0.0 to 5.0; Label3 and Label2 mark the ends as
    // "0" and "5".
    TrackBar1 = new tk::TrackBar(this, 24, 208, 26, 129, Qt::Vertical);
    TrackBar1->SetRange(0, 50);
    TrackBar1->SetTicks(5, tk::TrackBar::TickSide::LeftOrTop);
    TrackBar1->SetThumbLength(10);
    TrackBar1->setAutoFillBackground(true);  // an opaque slider, covering Label1
    // Weights into the hidden neurons, ±1 in tenths.
    TrackBar2 = Slider(this, 104, 199, 89, 18, -10, 10);
    TrackBar3 = Slider(this, 104, 312, 89, 17, -10, 10);
    // Thresholds of the hidden neurons, ±5 in units.
    TrackBar4 = Slider(this, 224, 120, 89, 17, -5, 5);
    TrackBar5 = Slider(this, 224, 408, 89, 17, -5, 5);
    // Weights into the output neuron, ±1 in tenths, then its threshold, ±5 in units.
    TrackBar6 = Slider(this, 424, 200, 89, 17, -10, 10);
    TrackBar7 = Slider(this, 424, 312, 89, 17, -10, 10);
    TrackBar8 = Slider(this, 520, 344, 89, 17, -5, 5);

    Edit1 = HiddenOutputField(this, 340, 171);
    Edit2 = HiddenOutputField(this, 344, 368);

    BitBtn1 = new tk::Button(this, 680, 448, 75, 25, "Inchide", tk::Button::Glyph::Ok);
}

void TForm3::CreateLabels()
{
    Label3 = new tk::Label(this, 16, 208, "0");
    Label1 = new tk::Label(this, 24, 224, "0");
    Label2 = new tk::Label(this, 16, 323, "5");

    // Scale marks -1, 0 and 1 for each of the four weight sliders.
    Label4 = SmallScaleLabel(this, 107, 218, "-1");
    Label6 = SmallScaleLabel(this, 146, 218, "0");
    Label5 = SmallScaleLabel(this, 183, 218, "1");
    Label7 = SmallScaleLabel(this, 107, 330, "-1");
    Label8 = SmallScaleLabel(this, 145, 330, "0");
    Label9 = SmallScaleLabel(this, 183, 330, "1");
    Label10 = SmallScaleLabel(this, 427, 218, "-1");
    Label11 = SmallScaleLabel(this, 465, 218, "0");
    Label12 = SmallScaleLabel(this, 503, 218, "1");
    Label13 = SmallScaleLabel(this, 427, 330, "-1");
    Label14 = SmallScaleLabel(this, 465, 330, "0");
    Label15 = SmallScaleLabel(this, 503, 330, "1");

    // End marks -5 and 5 for each of the three threshold sliders.
    Label16 = new tk::Label(this, 229, 143, "-5");
    Label17 = new tk::Label(this, 304, 143, "5");
    Label18 = new tk::Label(this, 229, 431, "-5");
    Label19 = new tk::Label(this, 304, 431, "5");
    Label20 = new tk::Label(this, 525, 367, "-5");
    Label21 = new tk::Label(this, 600, 367, "5");

    const QColor black(0, 0, 0);
    // Value labels for p, the two hidden weights, the two hidden thresholds, the two output
    // weights, the output threshold, the network output and the output net input, coloured from
    // the constants above.
    Label22 = ValueLabel(this, 54, 267, Teal);
    Label23 = ValueLabel(this, 160, 256, black);
    Label24 = ValueLabel(this, 160, 280, black);
    Label25 = ValueLabel(this, 272, 152, Teal);
    Label26 = ValueLabel(this, 272, 384, Teal);
    Label27 = ValueLabel(this, 432, 248, black);
    Label28 = ValueLabel(this, 432, 288, black);
    Label29 = ValueLabel(this, 568, 328, Teal);
    Label30 = ValueLabel(this, 720, 296, Teal);
    Label31 = ValueLabel(this, 642, 314, Blue);
}

void TForm3::BindHandlers()
{
    TrackBar1->OnChange = [this] { TrackBar1Change(); };
    TrackBar2->OnChange = [this] { TrackBar2Change(); };
    TrackBar3->OnChange = [this] { TrackBar3Change(); };
    TrackBar4->OnChange = [this] { TrackBar4Change(); };
    TrackBar5->OnChange = [this] { TrackBar5Change(); };
    TrackBar6->OnChange = [this] { TrackBar6Change(); };
    TrackBar7->OnChange = [this] { TrackBar7Change(); };
    TrackBar8->OnChange = [this] { TrackBar8Change(); };
    ComboBox1->OnChange = [this] { ComboBox1Change(); };
    ComboBox2->OnChange = [this] { ComboBox2Change(); };
    ComboBox3->OnChange = [this] { ComboBox3Change(); };
    OnShow = [this] { FormShow(); };
    Edit1->OnChange = [this] { Edit1Change(); };
    Edit2->OnChange = [this] { Edit2Change(); };
    BitBtn1->OnClick = [this] { BitBtn1Click(); };
}

// p feeds both hidden neurons, so both are recomputed; each can rerun the output neuron, the first
// time with the new first hidden output and the old second one.
void TForm3::TrackBar1Change()
{
    Label22->SetCaption(SliderCaption(*TrackBar1, SliderScale::Tenths));
    IntrareNeta1();
    IntrareNeta2();
}

void TForm3::TrackBar2Change()
{
    // Each hidden weight or threshold slider recomputes only its own hidden neuron, and through
    // its output field the output neuron.
    Label23->SetCaption(SliderCaption(*TrackBar2, SliderScale::Tenths));
    IntrareNeta1();
}

void TForm3::TrackBar3Change()
{
    Label24->SetCaption(SliderCaption(*TrackBar3, SliderScale::Tenths));
    IntrareNeta2();
}

void TForm3::TrackBar4Change()
{
    Label25->SetCaption(SliderCaption(*TrackBar4, SliderScale::Units));
    IntrareNeta1();
}

void TForm3::TrackBar5Change()
{
    Label26->SetCaption(SliderCaption(*TrackBar5, SliderScale::Units));
    IntrareNeta2();
}

void TForm3::TrackBar6Change()
{
    // Output weights and the output threshold leave the hidden neurons alone and recompute only
    // the output neuron from the stored hidden outputs.
    Label27->SetCaption(SliderCaption(*TrackBar6, SliderScale::Tenths));
    IntrareNeta3();
}

void TForm3::TrackBar7Change()
{
    Label28->SetCaption(SliderCaption(*TrackBar7, SliderScale::Tenths));
    IntrareNeta3();
}

void TForm3::TrackBar8Change()
{
    Label29->SetCaption(SliderCaption(*TrackBar8, SliderScale::Units));
    IntrareNeta3();
}

// No label shows the hidden net input; it goes straight to ComboBox1Change, which turns it into
// the output shown in Edit1.
void TForm3::IntrareNeta1()
{
    InputP = LabelValue(Label22);
    HiddenWeight1 = LabelValue(Label23);
    HiddenThreshold1 = LabelValue(Label25);
    // For example, p = 2.5, w = -0.4 and b = 1 give -2^-54, not 0, because NetInput keeps extended
    // precision.
    HiddenNet1 = NetInput(InputP, HiddenWeight1, HiddenThreshold1);
    ComboBox1Change();
}

void TForm3::IntrareNeta2()
{
    InputP = LabelValue(Label22);
    HiddenWeight2 = LabelValue(Label24);
    HiddenThreshold2 = LabelValue(Label26);
    HiddenNet2 = NetInput(InputP, HiddenWeight2, HiddenThreshold2);
    ComboBox2Change();
}

// The output neuron works from the stored hidden outputs, never from the texts
// of the fields that show them (those may have been typed over).
void TForm3::IntrareNeta3()
{
    // Only the output neuron's own sliders are parsed here; the hidden outputs come from
    // HiddenOut1 and HiddenOut2.
    OutputWeight1 = LabelValue(Label27);
    OutputWeight2 = LabelValue(Label28);
    OutputThreshold = LabelValue(Label29);
    // At most 10 * 1 + 10 * 1 + 5 = 25, which is OutputLimit, so the marker stays within the
    // sampled curve.
    OutputNet = NetInput(HiddenOut1, OutputWeight1, HiddenOut2, OutputWeight2, OutputThreshold);
    Label31->SetCaption(tk::FixedText(OutputNet, 6, 4));
    ComboBox3Change();
    // The callback, when one is set, runs after both the output net input and NetworkOut are up to
    // date.
    if (OnOutputNeuronComputed)
        OnOutputNeuronComputed();
}

// Writing the output text into Edit1 runs the output neuron at once when the
// text changes (Edit1Change, inside SetText), and not at all when it does not.
void TForm3::ComboBox1Change()
{
    // HiddenOut1 is stored before the text is written, so the output neuron run from inside
    // SetText already sees the new value.
    RefillAndStore(Chart1, Series1, nullptr, ComboBox1->ItemIndex(), HiddenLimit, HiddenNet1, HiddenOut1);
    Edit1->SetText(tk::GeneralText(HiddenOut1));
}

void TForm3::ComboBox2Change()
{
    // As for the first hidden neuron, HiddenOut2 is stored first and Edit2 is written after it.
    RefillAndStore(Chart2, Series2, nullptr, ComboBox2->ItemIndex(), HiddenLimit, HiddenNet2, HiddenOut2);
    Edit2->SetText(tk::GeneralText(HiddenOut2));
}

void TForm3::ComboBox3Change()
{
    // NetworkOut keeps its last value when no function is chosen, and Label30 shows it either way,
    // with four decimals.
    RefillAndStore(Chart3, Series3, Series4, ComboBox3->ItemIndex(), OutputLimit, OutputNet, NetworkOut);
    Label30->SetCaption(tk::FixedText(NetworkOut, 6, 4));
}

// Selecting from code fires no change event, so nothing is recomputed here.
void TForm3::FormShow()
{
    ComboBox1->SetItemIndex(0);
    ComboBox2->SetItemIndex(0);
    ComboBox3->SetItemIndex(0);
}

// Any change of the field's text, typed or written by ComboBox1Change, reruns the output neuron,
// which still reads HiddenOut1 and not the text.
void TForm3::Edit1Change() { IntrareNeta3(); }

void TForm3::Edit2Change() { IntrareNeta3(); }

// Closing only this window; the start menu stays open.
void TForm3::BitBtn1Click() { Close(); }

}  // namespace neuronlab
