#include "windows/neuroni3.h"

#include "core/NeuronMath.h"
#include "diagrams/ChartDescription.h"
#include "toolkit/LocaleNumbers.h"
#include "windows/ExplanationMemo.h"
#include "windows/FunctionList.h"
#include "windows/NetworkDiagram.h"
#include "windows/PictureMenus.h"
#include "windows/SliderGroup.h"
#include "windows/TransferChart.h"
#include "windows/WindowLabels.h"

namespace neuronlab {

TForm3* Form3 = nullptr;

namespace {

using enum SliderScale;

// Transfer charts of the hidden neurons and of the output neuron are sampled at
// the integers -L .. L, L being the largest net input the sliders allow there.
constexpr int HiddenLimit = 10;
constexpr int OutputLimit = 25;

const QColor Teal(0, 128, 128);
const QColor Blue(0, 0, 255);
const QColor Black(0, 0, 0);
const QColor Red(255, 0, 0);
const QColor Green(0, 128, 0);

// The weight sliders' scale marks are in a smaller font than the window's.
constexpr int WeightScaleSize = 9;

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

tk::Chart* TransferChart(QWidget* parent, int x, int y, int width, int height, double bottomMin, double bottomMax)
{
    auto* chart = new tk::Chart(parent, x, y, width, height);
    chart->SetDescriber(diagrams::DescribeChart);
    chart->BottomAxis().SetMinMax(bottomMin, bottomMax);
    chart->LeftAxis().SetMinMax(-1.05, 1.05);
    return chart;
}

tk::Chart* HiddenChart(QWidget* parent, int x, int y, const QString& accessibleName)
{
    auto* chart = TransferChart(parent, x, y, 105, 81, -HiddenLimit, HiddenLimit);
    chart->SetTitle({});
    chart->SetRightMarginPercent(5);
    chart->SetAccessibleName(accessibleName);
    return chart;
}

tk::Edit* HiddenOutputField(QWidget* parent, int x, int y, const QString& accessibleName)
{
    auto* edit = new tk::Edit(parent, x, y, 33, 15);
    edit->SetBorderless(true);
    edit->SetColors(Blue, tk::ButtonFaceColor());
    edit->SetBold(true);
    edit->SetText("0");
    edit->SetAccessibleName(accessibleName);
    return edit;
}

}  // namespace

TForm3::TForm3()
{
    SetCaption("O retea neuronala simpla");
    SetFormFont(tk::DefaultFormFont());
    SetClientSize(785, 496);
    SetBorder(Border::Fixed);
    SetBorderIcons({.systemMenu = false});

    CreateControls();
    SetTabOrder({ComboBox1, ComboBox2, ComboBox3, TrackBar1, TrackBar2, TrackBar3, TrackBar4, TrackBar5, TrackBar6,
                 TrackBar7, TrackBar8, Memo1, Edit1, Edit2, BitBtn1});
    SetDefaultButton(BitBtn1);
    BindHandlers();
    CreatePictureMenu();
}

void TForm3::CreatePictureMenu()
{
    Pictures = NewPictureMenu(this);
    Pictures->Add(TransferChartPicture(Chart1, Series1, nullptr, "Functia de transfer a neuronului ascuns 1",
                                       "functia-de-transfer-ascuns-1"));
    Pictures->Add(TransferChartPicture(Chart2, Series2, nullptr, "Functia de transfer a neuronului ascuns 2",
                                       "functia-de-transfer-ascuns-2"));
    Pictures->Add(TransferChartPicture(Chart3, Series3, Series4, "Functia de transfer a neuronului de iesire",
                                       "functia-de-transfer-iesire"));
    // The diagram with the values written on it and the hidden neurons' outputs.
    Pictures->Add(DiagramPicture(
        Image2,
        {Label22, Label23, Label24, Label25, Label26, Label27, Label28, Label29, Label30, Label31, Edit1, Edit2},
        "Schema retelei", "schema-retelei"));
}

void TForm3::CreateControls()
{
    Memo1 = ExplanationMemo(this, {8, 8, 313, 113}, ExplanationLines(), MemoUse::Editable);

    Chart1 = HiddenChart(this, 328, 67, "Functia de transfer a neuronului ascuns 1");
    Series1 = Chart1->AddLineSeries(Red);
    Chart2 = HiddenChart(this, 332, 407, "Functia de transfer a neuronului ascuns 2");
    Series2 = Chart2->AddLineSeries(Red);
    Chart3 = TransferChart(this, 472, 8, 305, 145, -OutputLimit, 25.5);
    Chart3->SetTitle("Functia de transfer a neuronului de pe ultimul strat");
    Series3 = Chart3->AddLineSeries(Red);
    Series4 = Chart3->AddLineSeries(Green, 1);

    // The diagram lies under the labels; the sliders' scale marks lie under the
    // sliders (Label1 is covered by the input slider).
    Image2 = new tk::Picture(this, 64, 152, 697, 249);
    Image2->SetDrawing(NetworkDiagramSize(), DrawNetworkDiagram, true);
    Image2->SetAccessibleName("Schema retelei");
    CreateLabels();

    ComboBox1 = FunctionList(this, 326, 148, 113, "Functia de activare a neuronului ascuns 1");
    ComboBox2 = FunctionList(this, 328, 384, 113, "Functia de activare a neuronului ascuns 2");
    ComboBox3 = FunctionList(this, 624, 208, 113, "Functia de activare a neuronului de iesire");

    CreateSliders();

    Edit1 = HiddenOutputField(this, 340, 171, "Iesirea neuronului ascuns 1");
    Edit2 = HiddenOutputField(this, 344, 368, "Iesirea neuronului ascuns 2");

    BitBtn1 = new tk::Button(this, 680, 448, 75, 25, "Inchide", tk::Button::Glyph::Ok);
}

void TForm3::CreateSliders()
{
    const SliderGroup groups[] = {
        // The input p, opaque over the middle mark of its scale, and its value.
        {.slider = {&TrackBar1, {24, 208, 26, 129}, 0, 50, 5, 10, "Marimea de intrare p", true},
         .scale = {{{&Label3, 16, 208, "0"}, {&Label1, 24, 224, "0"}, {&Label2, 16, 323, "5"}}},
         .value = {&Label22, 54, 267, Tenths, Teal}},
        // The weight to hidden neuron 1, its scale in small print, its value.
        {.slider = {&TrackBar2, {104, 199, 89, 18}, -10, 10, 2, 10, "Ponderea spre neuronul ascuns 1"},
         .scale = {{{&Label4, 107, 218, "-1"}, {&Label6, 146, 218, "0"}, {&Label5, 183, 218, "1"}}, WeightScaleSize},
         .value = {&Label23, 160, 256, Tenths, Black}},
        // The weight to hidden neuron 2, likewise.
        {.slider = {&TrackBar3, {104, 312, 89, 17}, -10, 10, 2, 10, "Ponderea spre neuronul ascuns 2"},
         .scale = {{{&Label7, 107, 330, "-1"}, {&Label8, 145, 330, "0"}, {&Label9, 183, 330, "1"}}, WeightScaleSize},
         .value = {&Label24, 160, 280, Tenths, Black}},
        // The threshold of hidden neuron 1, its scale's ends, its value.
        {.slider = {&TrackBar4, {224, 120, 89, 17}, -5, 5, 2, 10, "Pragul neuronului ascuns 1"},
         .scale = {{{&Label16, 229, 143, "-5"}, {&Label17, 304, 143, "5"}}},
         .value = {&Label25, 272, 152, Units, Teal}},
        // The threshold of hidden neuron 2, likewise.
        {.slider = {&TrackBar5, {224, 408, 89, 17}, -5, 5, 2, 10, "Pragul neuronului ascuns 2"},
         .scale = {{{&Label18, 229, 431, "-5"}, {&Label19, 304, 431, "5"}}},
         .value = {&Label26, 272, 384, Units, Teal}},
        // The weights from the hidden neurons to the output neuron.
        {.slider = {&TrackBar6, {424, 200, 89, 17}, -10, 10, 2, 10, "Ponderea de la neuronul ascuns 1"},
         .scale = {{{&Label10, 427, 218, "-1"}, {&Label11, 465, 218, "0"}, {&Label12, 503, 218, "1"}}, WeightScaleSize},
         .value = {&Label27, 432, 248, Tenths, Black}},
        {.slider = {&TrackBar7, {424, 312, 89, 17}, -10, 10, 2, 10, "Ponderea de la neuronul ascuns 2"},
         .scale = {{{&Label13, 427, 330, "-1"}, {&Label14, 465, 330, "0"}, {&Label15, 503, 330, "1"}}, WeightScaleSize},
         .value = {&Label28, 432, 288, Tenths, Black}},
        // The threshold of the output neuron.
        {.slider = {&TrackBar8, {520, 344, 89, 17}, -5, 5, 2, 10, "Pragul neuronului de iesire"},
         .scale = {{{&Label20, 525, 367, "-5"}, {&Label21, 600, 367, "5"}}},
         .value = {&Label29, 568, 328, Units, Teal}},
    };
    sliderValues_ = CreateSliderGroups(this, groups);
}

// The outputs of the network and the net input of its output neuron.
void TForm3::CreateLabels()
{
    Label30 = BoldLabel(this, 720, 296, "0", Teal);
    Label31 = BoldLabel(this, 642, 314, "0", Blue);
}

void TForm3::BindHandlers()
{
    // The input, the hidden neurons' weights and thresholds, the output neuron's.
    TrackBar1->OnChange = [this] { TrackBar1Change(); };
    TrackBar2->OnChange = [this] { TrackBar2Change(); };
    TrackBar3->OnChange = [this] { TrackBar3Change(); };
    TrackBar4->OnChange = [this] { TrackBar4Change(); };
    TrackBar5->OnChange = [this] { TrackBar5Change(); };
    TrackBar6->OnChange = [this] { TrackBar6Change(); };
    TrackBar7->OnChange = [this] { TrackBar7Change(); };
    TrackBar8->OnChange = [this] { TrackBar8Change(); };
    // The three lists, the window, the hidden outputs' fields and the close button.
    ComboBox1->OnChange = [this] { ComboBox1Change(); };
    ComboBox2->OnChange = [this] { ComboBox2Change(); };
    ComboBox3->OnChange = [this] { ComboBox3Change(); };
    OnShow = [this] { FormShow(); };
    Edit1->OnChange = [this] { Edit1Change(); };
    Edit2->OnChange = [this] { Edit2Change(); };
    BitBtn1->OnClick = [this] { BitBtn1Click(); };
}

// The input feeds both hidden neurons; every other slider, the neuron it belongs to.
void TForm3::TrackBar1Change()
{
    sliderValues_.Show(TrackBar1);
    IntrareNeta1();
    IntrareNeta2();
}

void TForm3::TrackBar2Change() { sliderValues_.ShowThen(TrackBar2, this, &TForm3::IntrareNeta1); }
void TForm3::TrackBar3Change() { sliderValues_.ShowThen(TrackBar3, this, &TForm3::IntrareNeta2); }
void TForm3::TrackBar4Change() { sliderValues_.ShowThen(TrackBar4, this, &TForm3::IntrareNeta1); }
void TForm3::TrackBar5Change() { sliderValues_.ShowThen(TrackBar5, this, &TForm3::IntrareNeta2); }
// The output neuron's weights and threshold.
void TForm3::TrackBar6Change() { sliderValues_.ShowThen(TrackBar6, this, &TForm3::IntrareNeta3); }
void TForm3::TrackBar7Change() { sliderValues_.ShowThen(TrackBar7, this, &TForm3::IntrareNeta3); }
void TForm3::TrackBar8Change() { sliderValues_.ShowThen(TrackBar8, this, &TForm3::IntrareNeta3); }

// A hidden neuron's net input from the input and its weight and threshold, all
// parsed back from their labels.
void TForm3::IntrareNeta1()
{
    HiddenNet1 = HiddenNetInput(Label23, Label25, HiddenWeight1, HiddenThreshold1);
    ComboBox1Change();
}

void TForm3::IntrareNeta2()
{
    HiddenNet2 = HiddenNetInput(Label24, Label26, HiddenWeight2, HiddenThreshold2);
    ComboBox2Change();
}

double TForm3::HiddenNetInput(const tk::Label* weightLabel, const tk::Label* thresholdLabel, double& weight,
                              double& threshold)
{
    InputP = LabelValue(Label22);
    weight = LabelValue(weightLabel);
    threshold = LabelValue(thresholdLabel);
    return NetInput(InputP, weight, threshold);
}

// The output neuron works from the stored hidden outputs, never from the texts
// of the fields that show them (those may have been typed over).
void TForm3::IntrareNeta3()
{
    OutputWeight1 = LabelValue(Label27);
    OutputWeight2 = LabelValue(Label28);
    OutputThreshold = LabelValue(Label29);
    OutputNet = NetInput(HiddenOut1, OutputWeight1, HiddenOut2, OutputWeight2, OutputThreshold);
    Label31->SetCaption(tk::FixedText(OutputNet, 6, 4));
    ComboBox3Change();
    if (OnOutputNeuronComputed)
        OnOutputNeuronComputed();
}

// Writing the output text into Edit1 runs the output neuron at once when the
// text changes (Edit1Change, inside SetText), and not at all when it does not.
void TForm3::ComboBox1Change()
{
    RefillAndStore(Chart1, Series1, nullptr, ComboBox1->ItemIndex(), HiddenLimit, HiddenNet1, HiddenOut1);
    Edit1->SetText(tk::GeneralText(HiddenOut1));
}

void TForm3::ComboBox2Change()
{
    RefillAndStore(Chart2, Series2, nullptr, ComboBox2->ItemIndex(), HiddenLimit, HiddenNet2, HiddenOut2);
    Edit2->SetText(tk::GeneralText(HiddenOut2));
}

void TForm3::ComboBox3Change()
{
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

void TForm3::Edit1Change() { IntrareNeta3(); }

void TForm3::Edit2Change() { IntrareNeta3(); }

void TForm3::BitBtn1Click() { Close(); }

}  // namespace neuronlab
