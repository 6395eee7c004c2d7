#include "windows/neuroni1.h"

#include "core/NeuronMath.h"
#include "diagrams/ChartDescription.h"
#include "toolkit/LocaleNumbers.h"
#include "windows/ExplanationMemo.h"
#include "windows/FunctionList.h"
#include "windows/NeuronDiagrams.h"
#include "windows/PictureMenus.h"
#include "windows/SliderGroup.h"
#include "windows/TransferChart.h"
#include "windows/WindowLabels.h"

namespace neuronlab {

TForm1* Form1 = nullptr;

namespace {

using enum SliderScale;

// The net input of one input reaches 5 * 1 + 5 at most: the curve is sampled
// from -10 to 10 so that the marker always falls on it.
constexpr int CurveLimit = 10;

}  // namespace

TForm1::TForm1()
{
    SetCaption("Principiul de functionare al neuronului cu o intrare");
    SetFormFont(tk::DefaultFormFont());
    SetClientSize(658, 401);
    SetBorder(Border::Fixed);
    SetBorderIcons({.systemMenu = false});
    SetColor(tk::MenuColor());

    CreateControls();
    CreateLabels();
    BindHandlers();

    SetTabOrder({ComboBox1, TrackBar1, TrackBar2, TrackBar3, Memo1, BitBtn1});
    SetDefaultButton(BitBtn1);
    CreatePictureMenu();
}

void TForm1::CreatePictureMenu()
{
    Pictures = NewPictureMenu(this);
    Pictures->Add(
        TransferChartPicture(Chart1, Series1, Series2, "Functia de transfer a neuronului", "functia-de-transfer"));
    // The diagram with its values and symbols, and the captions of its parts (not
    // those of the input's slider and of the list, which are not drawn).
    Pictures->Add(DiagramPicture(Image1,
                                 {Label16, Label17, Label18, Label19, Label24, Label20, Label21, Label23, Label22,
                                  Label2, Label3, Label6, Label5},
                                 "Schema neuronului cu o intrare", "schema-neuronului"));
}

void TForm1::CreateControls()
{
    Memo1 = ExplanationMemo(this, {16, 8, 169, 177}, OneNeuronExplanation(), MemoUse::ReadOnly);

    Chart1 = new tk::Chart(this, 192, 8, 433, 177);
    Chart1->SetDescriber(diagrams::DescribeChart);
    Chart1->SetTitle("Functia de transfer a neuronului");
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
    Image1->SetAccessibleName("Schema neuronului cu o intrare");

    CreateSliders();

    ComboBox1 = FunctionList(this, 408, 320, 121, "Functia de activare");
    ComboBox1->ShowChosenItemFromItsStart();

    BitBtn1 = new tk::Button(this, 544, 360, 81, 25, "Inchide", tk::Button::Glyph::Ok);
}

void TForm1::CreateSliders()
{
    const SliderGroup groups[] = {
        // The input p, its scale from top to bottom, its value and symbol.
        {.slider = {&TrackBar1, {32, 190, 25, 129}, 0, 50, 50, 12, "Marimea de intrare p"},
         .scale = {{{&Label7, 16, 192, "0.0"}, {&Label9, 17, 249, "2.5"}, {&Label8, 16, 304, "5.0"}}},
         .value = {&Label16, 88, 245, Tenths},
         .symbol = LabelPlace{&Label20, 64, 245, "p = "}},
        // The weight w, its scale from left to right, its value and symbol.
        {.slider = {&TrackBar2, {121, 198, 113, 17}, -10, 10, 5, 12, "Ponderea conexiunii w"},
         .scale = {{{&Label10, 126, 218, "-1"}, {&Label11, 174, 218, "0"}, {&Label12, 224, 218, "1"}}},
         .value = {&Label17, 176, 232, Tenths},
         .symbol = LabelPlace{&Label21, 152, 232, "w = "}},
        // The threshold b, likewise.
        {.slider = {&TrackBar3, {230, 332, 121, 17}, -5, 5, 1, 12, "Pragul b"},
         .scale = {{{&Label13, 240, 352, "-5"}, {&Label15, 288, 352, "0"}, {&Label14, 336, 352, "5"}}},
         .value = {&Label18, 320, 304, Units},
         .symbol = LabelPlace{&Label23, 296, 304, "b = "}},
    };
    sliderValues_ = CreateSliderGroups(this, groups);
}

void TForm1::CreateLabels()
{
    Label1 = CaptionLabel(this, 8, 328, "MARIMEA DE INTRARE", {78, 33});
    Label2 = CaptionLabel(this, 136, 262, "PONDEREA CONEXIUNII", {80, 26});
    Label3 = CaptionLabel(this, 248, 304, "PRAG");
    Label6 = CaptionLabel(this, 344, 256, "INTRAREA NETA", {64, 26});
    Label4 = CaptionLabel(this, 408, 304, "FUNCTIA DE ACTIVARE");
    Label5 = CaptionLabel(this, 552, 264, "MARIMEA DE IESIRE", {72, 26});

    Label19 = BoldLabel(this, 376, 232, "0");
    Label24 = BoldLabel(this, 577, 245, "0");
    Label22 = BoldLabel(this, 352, 232, "n = ");
}

void TForm1::BindHandlers()
{
    // The sliders, and the threshold scale's middle mark, whose click recomputes as an input event.
    TrackBar1->OnChange = [this] { TrackBar1Change(); };
    TrackBar2->OnChange = [this] { TrackBar2Change(); };
    TrackBar3->OnChange = [this] { TrackBar3Change(); };
    Label15->OnClick = [this] { TrackBar1Change(); };
    // The list, the window and its close button.
    ComboBox1->OnChange = [this] { ComboBox1Change(); };
    OnShow = [this] { FormShow(); };
    BitBtn1->OnClick = [this] { BitBtn1Click(); };
}

// Every slider event computes the neuron anew.
void TForm1::TrackBar1Change() { sliderValues_.ShowThen(TrackBar1, this, &TForm1::IntrareNeta); }
void TForm1::TrackBar2Change() { sliderValues_.ShowThen(TrackBar2, this, &TForm1::IntrareNeta); }
void TForm1::TrackBar3Change() { sliderValues_.ShowThen(TrackBar3, this, &TForm1::IntrareNeta); }

void TForm1::IntrareNeta()
{
    InputP = tk::ParseNumber(Label16->Caption());
    WeightW = tk::ParseNumber(Label17->Caption());
    ThresholdB = tk::ParseNumber(Label18->Caption());
    NetInputN = NetInput(InputP, WeightW, ThresholdB);
    Label19->SetCaption(tk::FixedText(NetInputN, 4, 2));
    ComboBox1Change();
}

void TForm1::ComboBox1Change()
{
    const auto output = RefillTransferChart(*Chart1, *Series1, Series2, ComboBox1->ItemIndex(), CurveLimit, NetInputN);
    // With no function chosen the output label keeps its last text.
    if (output)
        Label24->SetCaption(tk::FixedText(*output, 8, 4));
}

void TForm1::FormShow() { ComboBox1->SetItemIndex(0); }

void TForm1::BitBtn1Click() { Close(); }

}  // namespace neuronlab
