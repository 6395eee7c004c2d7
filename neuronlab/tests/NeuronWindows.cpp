/*
 * Describes each of the three neuron windows as a WindowView: its sliders with their scale labels
 * and scales, each neuron's chart settings, the memo text, the clickable labels, the close button
 * and the tab order. A test takes a WindowCase whose factory creates the form and builds its view,
 * so one parameterized test can run the same checks over every window. The view reads current
 * values through closures that hold pointers into the form, so the form must outlive the view;
 * TestWindow keeps both together. OneNeuronWindows leaves out the network window.
 */
#include "NeuronWindows.h"

#include "LocaleNumbers.h"
#include "neuroni1.h"
#include "neuroni2.h"
#include "neuroni3.h"

#include <cmath>

namespace neuronlab {

namespace {

using S = SliderScale;

// The explanation of the two windows that show one neuron.
const QStringList OneNeuronLines = {
    "Modificati marimea de intrare, ",  "valorile ponderilor si pragului. ",
    "Alegeti functia de activare a ",   "neuronului. Veti observa, ",
    "numeric si grafic, modificarea ",  "marimii nete de intrare in neuron ",
    "(linia verde si valoarea n). ",    "",
    "In functie de marimea neta si ",   "functia de activare folosite, ",
    "marimea de iesire din neuron va ", "avea diferite valori. ",
};

// The closure keeps only the label pointer and reads the caption each time it is called, so it
// sees later changes but needs the label to still exist.
std::function<QString()> CaptionOf(const tk::Label* label)
{
    return [label] { return label->Caption(); };
}

// Formats the double at each call, for the hidden neurons of the network, whose outputs have no
// label of their own.
std::function<QString()> GeneralTextOf(const double* value)
{
    return [value] { return tk::GeneralText(*value); };
}

// Like GeneralTextOf, this reads through the pointer at call time, so a test sees the value left
// by the last event, not the value at view creation.
std::function<double()> ValueOf(const double* value)
{
    return [value] { return *value; };
}

// The view is built before the unique_ptr is moved into the TestWindow; moving the pointer leaves
// the form where it is, so the addresses in the view stay valid.
template <class Form>
TestWindow Create()
{
    auto form = std::make_unique<Form>();
    WindowView view = ViewOf(*form);
    return {std::move(form), std::move(view)};
}

}  // namespace

// One neuron charted over the integers -10 to 10, with the bottom axis padded by 0.05 on each
// side; the threshold slider TrackBar3 uses whole units, the input and weight sliders tenths.
WindowView ViewOf(TForm1& f)
{
    return {
        .form = &f,
        .name = "Form1",
        .caption = "Principiul de functionare al neuronului cu o intrare",
        .clientSize = {658, 401},
        .sliders = {{f.TrackBar1, f.Label16, S::Tenths, "TrackBar1"},
                    {f.TrackBar2, f.Label17, S::Tenths, "TrackBar2"},
                    {f.TrackBar3, f.Label18, S::Units, "TrackBar3"}},
        .neurons = {{.name = "Form1.Chart1",
                     .list = f.ComboBox1,
                     .chart = f.Chart1,
                     .curve = f.Series1,
                     .marker = f.Series2,
                     .limit = 10,
                     .bottomAxis = {-10.05, 10.05},
                     .leftAxisAtStart = {-1, 1},
                     .sliders = {f.TrackBar1, f.TrackBar2, f.TrackBar3},
                     .fields = {},
                     .netLabel = f.Label19,
                     .outputText = CaptionOf(f.Label24),
                     .netInput = ValueOf(&f.NetInputN),
                     .outputPrecision = 8,
                     .outputDecimals = 4}},
        .fields = {},
        .memo = f.Memo1,
        .memoLines = OneNeuronLines,
        .memoReadOnly = true,
        .clickableLabels = {f.Label15},
        .closeButton = f.BitBtn1,
        .tabOrder = {f.ComboBox1, f.TrackBar1, f.TrackBar2, f.TrackBar3, f.Memo1, f.BitBtn1},
    };
}

// Compared with Form1, this window charts up to 15, its memo has one more empty line (13 lines)
// and can be edited, and it has no clickable scale label.
WindowView ViewOf(TForm2& f)
{
    return {
        .form = &f,
        .name = "Form2",
        .caption = "Principiul de functionare al neuronului cu doua intrari",
        .clientSize = {640, 491},
        .sliders = {{f.TrackBar1, f.Label16, S::Tenths, "TrackBar1"},
                    {f.TrackBar2, f.Label17, S::Tenths, "TrackBar2"},
                    {f.TrackBar3, f.Label18, S::Tenths, "TrackBar3"},
                    {f.TrackBar4, f.Label19, S::Tenths, "TrackBar4"},
                    {f.TrackBar5, f.Label26, S::Units, "TrackBar5"}},
        .neurons = {{.name = "Form2.Chart1",
                     .list = f.ComboBox1,
                     .chart = f.Chart1,
                     .curve = f.Series1,
                     .marker = f.Series2,
                     .limit = 15,
                     .bottomAxis = {-15.05, 15.05},
                     .leftAxisAtStart = {-1, 1},
                     .sliders = {f.TrackBar1, f.TrackBar2, f.TrackBar3, f.TrackBar4, f.TrackBar5},
                     .fields = {},
                     .netLabel = f.Label24,
                     .outputText = CaptionOf(f.Label28),
                     .netInput = ValueOf(&f.NetInputN),
                     .outputPrecision = 8,
                     .outputDecimals = 4}},
        .fields = {},
        .memo = f.Memo1,
        .memoLines = OneNeuronLines + QStringList{""},
        .memoReadOnly = false,
        .clickableLabels = {},
        .closeButton = f.BitBtn1,
        .tabOrder = {f.TrackBar1, f.TrackBar2, f.TrackBar3, f.TrackBar4, f.TrackBar5, f.ComboBox1, f.Memo1, f.BitBtn1},
    };
}

// Three neurons: two hidden ones, built by the lambda, and the output neuron, whose inputs are the
// two edit fields besides its own three sliders.
WindowView ViewOf(TForm3& f)
{
    // The hidden neurons show their outputs in the fields, as general number
    // texts, and their net inputs nowhere.
    auto hidden = [&f](int which) {
        // Any value other than 1 selects the second hidden neuron; both share the input slider
        // TrackBar1 and differ in their weight and threshold sliders.
        const bool first = which == 1;
        return NeuronView{
            .name = first ? "Form3.Chart1" : "Form3.Chart2",
            .list = first ? f.ComboBox1 : f.ComboBox2,
            .chart = first ? f.Chart1 : f.Chart2,
            .curve = first ? f.Series1 : f.Series2,
            .marker = nullptr,
            .limit = 10,
            .bottomAxis = {-10, 10},
            .leftAxisAtStart = {-1.05, 1.05},
            .sliders = {f.TrackBar1, first ? f.TrackBar2 : f.TrackBar3, first ? f.TrackBar4 : f.TrackBar5},
            .fields = {},
            .netLabel = nullptr,
            .outputText = GeneralTextOf(first ? &f.HiddenOut1 : &f.HiddenOut2),
            .netInput = ValueOf(first ? &f.HiddenNet1 : &f.HiddenNet2),
            .outputPrecision = 0,
            .outputDecimals = 0};
    };
    // The output neuron's bottom axis runs from -25 to 25.5, not symmetric, and its output is
    // shown with 6 significant digits and 4 decimals; the memo ends with two empty lines.
    return {
        .form = &f,
        .name = "Form3",
        .caption = "O retea neuronala simpla",
        .clientSize = {785, 496},
        .sliders = {{f.TrackBar1, f.Label22, S::Tenths, "TrackBar1"},
                    {f.TrackBar2, f.Label23, S::Tenths, "TrackBar2"},
                    {f.TrackBar3, f.Label24, S::Tenths, "TrackBar3"},
                    {f.TrackBar4, f.Label25, S::Units, "TrackBar4"},
                    {f.TrackBar5, f.Label26, S::Units, "TrackBar5"},
                    {f.TrackBar6, f.Label27, S::Tenths, "TrackBar6"},
                    {f.TrackBar7, f.Label28, S::Tenths, "TrackBar7"},
                    {f.TrackBar8, f.Label29, S::Units, "TrackBar8"}},
        .neurons = {hidden(1),
                    hidden(2),
                    {.name = "Form3.Chart3",
                     .list = f.ComboBox3,
                     .chart = f.Chart3,
                     .curve = f.Series3,
                     .marker = f.Series4,
                     .limit = 25,
                     .bottomAxis = {-25, 25.5},
                     .leftAxisAtStart = {-1.05, 1.05},
                     .sliders = {f.TrackBar6, f.TrackBar7, f.TrackBar8},
                     .fields = {f.Edit1, f.Edit2},
                     .netLabel = f.Label31,
                     .outputText = CaptionOf(f.Label30),
                     .netInput = ValueOf(&f.OutputNet),
                     .outputPrecision = 6,
                     .outputDecimals = 4}},
        .fields = {f.Edit1, f.Edit2},
        .memo = f.Memo1,
        .memoLines = {"Modificati marimea de intrare, valorile ponderilor si ",
                      "pragurilor. Alegeti functiile de activare ale neuronilor de pe ",
                      "ambele straturi. Veti observa, numeric si grafic, modificarea ",
                      "marimii nete de intrare in neuronul de pe ultimul strat (linia ",
                      "verde), precum si reprezentarea grafica a functiilor de activare", "folosite. ",
                      "In functie de valorile introduse si functiile de activare alese, ",
                      "marimea de iesire din retea va avea diferite valori. ", "", ""},
        .memoReadOnly = false,
        .clickableLabels = {},
        .closeButton = f.BitBtn1,
        .tabOrder = {f.ComboBox1, f.ComboBox2, f.ComboBox3, f.TrackBar1, f.TrackBar2, f.TrackBar3, f.TrackBar4,
                     f.TrackBar5, f.TrackBar6, f.TrackBar7, f.TrackBar8, f.Memo1, f.Edit1, f.Edit2, f.BitBtn1},
    };
}

// Only this list includes the network window, for checks that hold for all three forms.
std::vector<WindowCase> AllNeuronWindows()
{
    return {{"SingleInput", Create<TForm1>}, {"TwoInputs", Create<TForm2>}, {"Network", Create<TForm3>}};
}

// These two windows each show a single neuron with a marker line and a net-input label.
std::vector<WindowCase> OneNeuronWindows() { return {{"SingleInput", Create<TForm1>}, {"TwoInputs", Create<TForm2>}}; }

// Gives each instantiated test the case name, for example "Network".
std::string WindowCaseName(const ::testing::TestParamInfo<WindowCase>& info) { return info.param.name; }

// Logistic function, for example Sigmoid(0) = 0.5 and Sigmoid(2) ≈ 0.8808.
double Sigmoid(double x) { return 1 / (1 + std::exp(-x)); }

}  // namespace neuronlab
