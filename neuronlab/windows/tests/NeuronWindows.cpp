/*
 * Builds the test-side descriptions of the three neuron windows by pairing each form's own
 * controls with the captions, sizes, slider scales, memo texts and tab orders the tests expect.
 * ViewOf reads a created form's members into a WindowView. Sliders names the sliders by position,
 * and OneNeuron fills the NeuronView used by the single-neuron windows; the network window builds
 * its two hidden neurons with a lambda and adjusts its output neuron afterwards. Create makes a
 * form and its view together, and the window tables hand out one Create per window so each test
 * row gets a window of its own. Sigmoid is the reference the tests compare curve points and
 * outputs against.
 */
#include "NeuronWindows.h"

#include "toolkit/LocaleNumbers.h"
#include "windows/neuroni1.h"
#include "windows/neuroni2.h"
#include "windows/neuroni3.h"

#include <cmath>
#include <utility>

namespace neuronlab {

namespace {

using S = SliderScale;

// The explanation of the two windows that show one neuron.
const QStringList OneNeuronLines = QString("Modificati marimea de intrare, \n"
                                           "valorile ponderilor si pragului. \n"
                                           "Alegeti functia de activare a \n"
                                           "neuronului. Veti observa, \n"
                                           "numeric si grafic, modificarea \n"
                                           "marimii nete de intrare in neuron \n"
                                           "(linia verde si valoarea n). \n"
                                           "\n"
                                           "In functie de marimea neta si \n"
                                           "functia de activare folosite, \n"
                                           "marimea de iesire din neuron va \n"
                                           "avea diferite valori. ")
                                       .split('\n');

// The sliders TrackBar1, TrackBar2, ... of a window, in this order.
std::vector<SliderView> Sliders(std::vector<SliderView> sliders)
{
    // Names come from the position in the list, not from the widget, so index 0 becomes
    // "TrackBar1"; each ViewOf lists its sliders in member order so the two agree.
    for (std::size_t i = 0; i < sliders.size(); ++i)
        sliders[i].name = QString("TrackBar%1").arg(i + 1);
    return sliders;
}

// The neuron of a window that shows one: its output and net input in labels
// (with eight digits and four decimals, four digits and two decimals), the curve
// sampled up to `limit`, the bottom axis over the curve's span.
NeuronView OneNeuron(const QString& name, tk::ComboBox* list, tk::Chart* chart, tk::LineSeries* curve,
                     tk::LineSeries* marker, int limit, double bottom, std::vector<tk::TrackBar*> sliders,
                     tk::Label* net, tk::Label* output, const double* netInput)
{
    // The output lambda captures the label pointer and the net-input lambda captures the address
    // of the form's member, so each call reads the current value rather than a copy taken here.
    // Both stay valid only while the form lives. The defaults are a net input with four digits and
    // two decimals, an output with eight digits and four decimals, a left axis of -1..1 before any
    // event, and a bottom axis symmetric about zero.
    return {.name = name,
            .list = list,
            .chart = chart,
            .curve = curve,
            .marker = marker,
            .limit = limit,
            .bottomAxis = {-bottom, bottom},
            .leftAxisAtStart = {-1, 1},
            .sliders = std::move(sliders),
            .fields = {},
            .netLabel = net,
            .netPrecision = 4,
            .netDecimals = 2,
            .outputText = [output] { return output->Caption(); },
            .netInput = [netInput] { return *netInput; },
            .outputLabel = output,
            .outputPrecision = 8,
            .outputDecimals = 4};
}

template <class Form>
TestWindow Create()
{
    auto form = std::make_unique<Form>();
    // The view is taken from the form before the unique_ptr moves into the TestWindow; moving the
    // pointer leaves the form object where it is, so every control pointer in the view still
    // points into it.
    WindowView view = ViewOf(*form);
    return {std::move(form), std::move(view)};
}

}  // namespace

WindowView ViewOf(TForm1& f)
{
    // In the single-input window the input and weight scale in tenths and the threshold in units,
    // the curve runs from -10 to 10 on a bottom axis of ±10.05, the memo is read-only, and a click
    // on Label15 recomputes. Its tab order starts at the function list.
    return {
        .form = &f,
        .name = "Form1",
        .caption = "Principiul de functionare al neuronului cu o intrare",
        .clientSize = {658, 401},
        .sliders = Sliders({{f.TrackBar1, f.Label16, S::Tenths},
                            {f.TrackBar2, f.Label17, S::Tenths},
                            {f.TrackBar3, f.Label18, S::Units}}),
        .neurons = {OneNeuron("Form1.Chart1", f.ComboBox1, f.Chart1, f.Series1, f.Series2, 10, 10.05,
                              {f.TrackBar1, f.TrackBar2, f.TrackBar3}, f.Label19, f.Label24, &f.NetInputN)},
        .fields = {},
        .memo = f.Memo1,
        .memoLines = OneNeuronLines,
        .memoReadOnly = true,
        .clickableLabels = {f.Label15},
        .closeButton = f.BitBtn1,
        .tabOrder = {f.ComboBox1, f.TrackBar1, f.TrackBar2, f.TrackBar3, f.Memo1, f.BitBtn1},
        .cuts = {},
    };
}

WindowView ViewOf(TForm2& f)
{
    // The two-input window has four tenths sliders (two inputs, two weights) and a threshold in
    // units, and its curve reaches ±15. Its memo repeats the single-input text with one more empty
    // line and is editable, and its tab order puts the sliders before the list.
    return {
        .form = &f,
        .name = "Form2",
        .caption = "Principiul de functionare al neuronului cu doua intrari",
        .clientSize = {640, 491},
        .sliders = Sliders({{f.TrackBar1, f.Label16, S::Tenths},
                            {f.TrackBar2, f.Label17, S::Tenths},
                            {f.TrackBar3, f.Label18, S::Tenths},
                            {f.TrackBar4, f.Label19, S::Tenths},
                            {f.TrackBar5, f.Label26, S::Units}}),
        .neurons = {OneNeuron("Form2.Chart1", f.ComboBox1, f.Chart1, f.Series1, f.Series2, 15, 15.05,
                              {f.TrackBar1, f.TrackBar2, f.TrackBar3, f.TrackBar4, f.TrackBar5}, f.Label24, f.Label28,
                              &f.NetInputN)},
        .fields = {},
        .memo = f.Memo1,
        .memoLines = OneNeuronLines + QStringList{""},
        .memoReadOnly = false,
        .clickableLabels = {},
        .closeButton = f.BitBtn1,
        .tabOrder = {f.TrackBar1, f.TrackBar2, f.TrackBar3, f.TrackBar4, f.TrackBar5, f.ComboBox1, f.Memo1, f.BitBtn1},
        .cuts = {},
    };
}

WindowView ViewOf(TForm3& f)
{
    // The same reason is given for both hidden-output fields in the cuts list below.
    const QString hiddenOutputCut = "the layout makes the hidden-output field narrower than a general number text: "
                                    "it shows the start of the text";
    // The hidden neurons show their outputs in the fields, as general number
    // texts, and their net inputs nowhere.
    auto hidden = [&f](int which) {
        // Any value other than 1 selects the second hidden neuron.
        const bool first = which == 1;
        const double* output = first ? &f.HiddenOut1 : &f.HiddenOut2;
        const double* net = first ? &f.HiddenNet1 : &f.HiddenNet2;
        // Both hidden neurons are driven by TrackBar1, the shared input, plus a weight and a
        // threshold of their own: TrackBar2 and TrackBar4 for the first, TrackBar3 and TrackBar5
        // for the second. The zero precisions mean a general number text, since the output shows
        // in a field and the net input in no label.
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
            .netPrecision = 0,
            .netDecimals = 0,
            .outputText = [output] { return tk::GeneralText(*output); },
            .netInput = [net] { return *net; },
            .outputLabel = nullptr,
            .outputPrecision = 0,
            .outputDecimals = 0};
    };
    // Passing 25 makes the bottom axis ±25 here, and the maximum raised below leaves it at
    // -25..25.5.
    NeuronView output = OneNeuron("Form3.Chart3", f.ComboBox3, f.Chart3, f.Series3, f.Series4, 25, 25,
                                  {f.TrackBar6, f.TrackBar7, f.TrackBar8}, f.Label31, f.Label30, &f.OutputNet);
    // The output neuron's chart reaches a little further right, its axis is fixed
    // from the start, its net input and output have six digits and four
    // decimals, and the hidden outputs' fields feed it.
    output.bottomAxis.maximum = 25.5;
    output.leftAxisAtStart = {-1.05, 1.05};
    output.fields = {f.Edit1, f.Edit2};
    output.netPrecision = 6;
    output.netDecimals = 4;
    // The output keeps the four decimals set by OneNeuron.
    output.outputPrecision = 6;
    // The neurons are listed in chart order, Chart1 to Chart3. Edit1 and Edit2 appear both as
    // window fields and as the output neuron's fields, because they are open to typing and also
    // refill its chart.
    return {
        .form = &f,
        .name = "Form3",
        .caption = "O retea neuronala simpla",
        .clientSize = {785, 496},
        .sliders = Sliders({{f.TrackBar1, f.Label22, S::Tenths},
                            {f.TrackBar2, f.Label23, S::Tenths},
                            {f.TrackBar3, f.Label24, S::Tenths},
                            {f.TrackBar4, f.Label25, S::Units},
                            {f.TrackBar5, f.Label26, S::Units},
                            {f.TrackBar6, f.Label27, S::Tenths},
                            {f.TrackBar7, f.Label28, S::Tenths},
                            {f.TrackBar8, f.Label29, S::Units}}),
        .neurons = {hidden(1), hidden(2), output},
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
        .cuts = {{f.Edit1, hiddenOutputCut},
                 {f.Edit2, hiddenOutputCut},
                 {f.Label1, "the layout puts this scale mark under the input slider, which covers it"}},
    };
}

std::vector<WindowCase> AllNeuronWindows()
{
    // Each name becomes the row's suffix in test names, so it must be unique within the table.
    return {{"SingleInput", Create<TForm1>}, {"TwoInputs", Create<TForm2>}, {"Network", Create<TForm3>}};
}

// The one-neuron test indexes this list by position, with 0 for the single-input window and 1 for
// the two-input window, so the order matters.
std::vector<WindowCase> OneNeuronWindows() { return {{"SingleInput", Create<TForm1>}, {"TwoInputs", Create<TForm2>}}; }

// At 0 this gives 1/(1+1) = 0.5, the "0.5000" the windows show for a zero net input under the
// sigmoid.
double Sigmoid(double x) { return 1 / (1 + std::exp(-x)); }

}  // namespace neuronlab
