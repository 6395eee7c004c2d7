#include "windows/neuroni2.h"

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

TForm2* Form2 = nullptr;

namespace {

using enum SliderScale;

// The net input of two inputs reaches 5 * 1 + 5 * 1 + 5 at most: the curve is
// sampled from -15 to 15 so that the marker always falls on it.
constexpr int CurveLimit = 15;

}  // namespace

TForm2::TForm2()
{
    SetCaption("Principiul de functionare al neuronului cu doua intrari");
    SetFormFont(tk::DefaultFormFont());
    SetClientSize(640, 491);
    SetBorder(Border::Fixed);
    SetBorderIcons({.systemMenu = false, .help = true});

    CreateControls();
    CreateLabels();
    BindHandlers();

    SetTabOrder({TrackBar1, TrackBar2, TrackBar3, TrackBar4, TrackBar5, ComboBox1, Memo1, BitBtn1});
    SetDefaultButton(BitBtn1);
    CreatePictureMenu();
}

void TForm2::CreatePictureMenu()
{
    Pictures = NewPictureMenu(this);
    Pictures->Add(
        TransferChartPicture(Chart1, Series1, Series2, "Functia de transfer a neuronului", "functia-de-transfer"));
    // The diagram with its values and symbols, and the captions of its parts (not
    // those of the inputs' sliders and of the list, which are not drawn).
    Pictures->Add(DiagramPicture(Image2,
                                 {Label16, Label17, Label18, Label19, Label26, Label24, Label28, Label20, Label21,
                                  Label22, Label23, Label27, Label25, Label35, Label32, Label31, Label29},
                                 "Schema neuronului cu doua intrari", "schema-neuronului"));
}

void TForm2::CreateControls()
{
    // The same explanation as the single-input window, and an empty last line.
    Memo1 = ExplanationMemo(this, {24, 8, 161, 169}, OneNeuronExplanation() << "", MemoUse::Editable);

    Chart1 = new tk::Chart(this, 192, 8, 441, 177);
    Chart1->SetDescriber(diagrams::DescribeChart);
    Chart1->SetTitle("Functia de transfer a neuronului");
    Chart1->BottomAxis().SetMinMax(-15.05, 15.05);
    Chart1->BottomAxis().SetLabelIncrement(0);
    Chart1->LeftAxis().SetMinMax(-1, 1);
    Series1 = Chart1->AddLineSeries(QColor(255, 0, 0), 1, 2);
    Series2 = Chart1->AddLineSeries(QColor(0, 128, 0), 2, 0);

    // The diagram lies under the sliders and labels; it is created first so that
    // they sit above it.
    Image2 = new tk::Picture(this, 16, 224, 593, 249);
    Image2->SetDrawing(TwoInputSize(), DrawTwoInput, false);
    Image2->SetAccessibleName("Schema neuronului cu doua intrari");

    CreateSliders();

    ComboBox1 = FunctionList(this, 424, 224, 97, "Functia de activare");
    ComboBox1->ShowChosenItemFromItsStart();

    BitBtn1 = new tk::Button(this, 528, 448, 81, 25, "Inchide", tk::Button::Glyph::Ok);
}

void TForm2::CreateSliders()
{
    const SliderGroup groups[] = {
        // The input p1, its scale from top to bottom, its value and symbol.
        {.slider = {&TrackBar1, {48, 200, 25, 129}, 0, 50, 5, 12, "Marimea de intrare p1"},
         .scale = {{{&Label1, 32, 200, "0.0"}, {&Label2, 32, 258, "2.5"}, {&Label3, 32, 314, "5.0"}}},
         .value = {&Label16, 104, 272, Tenths},
         .symbol = LabelPlace{&Label20, 72, 272, "p1 = "}},
        // The input p2, likewise.
        {.slider = {&TrackBar2, {48, 336, 25, 129}, 0, 50, 5, 12, "Marimea de intrare p2"},
         .scale = {{{&Label6, 32, 336, "0.0"}, {&Label4, 32, 394, "2.5"}, {&Label5, 32, 450, "5.0"}}},
         .value = {&Label17, 104, 384, Tenths},
         .symbol = LabelPlace{&Label21, 72, 384, "p2 = "}},
        // The weight w1, its scale from left to right, its value and symbol.
        {.slider = {&TrackBar3, {128, 216, 105, 17}, -10, 10, 5, 12, "Ponderea conexiunii w1"},
         .scale = {{{&Label7, 131, 236, "-1"}, {&Label8, 179, 236, "0"}, {&Label9, 222, 236, "1"}}},
         .value = {&Label18, 208, 264, Tenths},
         .symbol = LabelPlace{&Label22, 176, 264, "w1 = "}},
        // The weight w2, likewise.
        {.slider = {&TrackBar4, {128, 432, 105, 17}, -10, 10, 5, 12, "Ponderea conexiunii w2"},
         .scale = {{{&Label10, 130, 454, "-1"}, {&Label11, 176, 454, "0"}, {&Label12, 222, 454, "1"}}},
         .value = {&Label19, 208, 392, Tenths},
         .symbol = LabelPlace{&Label23, 176, 392, "w2 = "}},
        // The threshold b, likewise.
        {.slider = {&TrackBar5, {288, 432, 97, 17}, -5, 5, 2, 12, "Pragul b"},
         .scale = {{{&Label13, 292, 454, "-5"}, {&Label15, 333, 454, "0"}, {&Label14, 376, 454, "5"}}},
         .value = {&Label26, 312, 408, Units},
         .symbol = LabelPlace{&Label27, 288, 408, "b = "}},
    };
    sliderValues_ = CreateSliderGroups(this, groups);
}

void TForm2::CreateLabels()
{
    Label24 = BoldLabel(this, 372, 313, "0");
    Label28 = BoldLabel(this, 584, 328, "0");
    Label25 = BoldLabel(this, 348, 313, "n = ");

    Label33 = CaptionLabel(this, 16, 184, "MARIMEA DE INTRARE 1", {161, 17});
    Label34 = CaptionLabel(this, 16, 472, "MARIMEA DE INTRARE 2", {161, 17});
    Label35 = CaptionLabel(this, 128, 318, "PONDERILE CONEXIUNILOR", {88, 26});
    Label32 = CaptionLabel(this, 288, 392, "PRAG");
    Label31 = CaptionLabel(this, 344, 344, "INTRAREA NETA", {64, 26});
    Label30 = CaptionLabel(this, 412, 200, "FUNCTIA DE ACTIVARE");
    Label29 = CaptionLabel(this, 560, 360, "MARIMEA DE IESIRE", {64, 26});
}

void TForm2::BindHandlers()
{
    // The sliders of the inputs, the weights and the threshold.
    TrackBar1->OnChange = [this] { TrackBar1Change(); };
    TrackBar2->OnChange = [this] { TrackBar2Change(); };
    TrackBar3->OnChange = [this] { TrackBar3Change(); };
    TrackBar4->OnChange = [this] { TrackBar4Change(); };
    TrackBar5->OnChange = [this] { TrackBar5Change(); };
    // The list, the window and its close button.
    ComboBox1->OnChange = [this] { ComboBox1Change(); };
    OnShow = [this] { FormShow(); };
    BitBtn1->OnClick = [this] { BitBtn1Click(); };
}

// Every slider event computes the one neuron anew.
void TForm2::TrackBar1Change() { sliderValues_.ShowThen(TrackBar1, this, &TForm2::IntrareNeta); }
void TForm2::TrackBar2Change() { sliderValues_.ShowThen(TrackBar2, this, &TForm2::IntrareNeta); }
void TForm2::TrackBar3Change() { sliderValues_.ShowThen(TrackBar3, this, &TForm2::IntrareNeta); }
void TForm2::TrackBar4Change() { sliderValues_.ShowThen(TrackBar4, this, &TForm2::IntrareNeta); }
void TForm2::TrackBar5Change() { sliderValues_.ShowThen(TrackBar5, this, &TForm2::IntrareNeta); }

void TForm2::IntrareNeta()
{
    InputP1 = tk::ParseNumber(Label16->Caption());
    InputP2 = tk::ParseNumber(Label17->Caption());
    WeightW1 = tk::ParseNumber(Label18->Caption());
    WeightW2 = tk::ParseNumber(Label19->Caption());
    ThresholdB = tk::ParseNumber(Label26->Caption());
    NetInputN = NetInput(InputP1, WeightW1, InputP2, WeightW2, ThresholdB);
    Label24->SetCaption(tk::FixedText(NetInputN, 4, 2));
    ComboBox1Change();
}

void TForm2::ComboBox1Change()
{
    const auto output = RefillTransferChart(*Chart1, *Series1, Series2, ComboBox1->ItemIndex(), CurveLimit, NetInputN);
    // With no function chosen the output label keeps its last text.
    if (output)
        Label28->SetCaption(tk::FixedText(*output, 8, 4));
}

void TForm2::FormShow() { ComboBox1->SetItemIndex(0); }

void TForm2::BitBtn1Click() { Close(); }

}  // namespace neuronlab
