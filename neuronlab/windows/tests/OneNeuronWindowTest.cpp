// The two windows that show one neuron, the single-input and the two-input
// window, driven as a user does: sliders by keys, the function list by keys
// and typing, the close button. Each test runs on both windows (and, where the
// function matters, for each function in question) from their descriptions.

#include "NeuronWindows.h"
#include "testing/RowName.h"
#include "testing/TestSupport.h"
#include "testing/WindowDriving.h"
#include "windows/neuroni2.h"

#include <QLocale>
#include <cmath>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <tuple>

using namespace neuronlab;
using namespace tk::testing;
using ::testing::Each;
using ::testing::ElementsAreArray;
using ::testing::Eq;

namespace {

// What differs between the two windows beyond their descriptions.
struct OneNeuronCase {
    WindowCase window;
    // Sliders by their place in the window's description: the (first) input,
    // its weight and the threshold.
    int input;
    int weight;
    int threshold;
    // The first event of a session: a slider moved to a position, and its text.
    int firstSlider;
    int firstPosition;
    const char* firstText;
    // Every slider at its maximum: the value texts, the net input and the
    // identity's output; and the identity curve's vertical bound.
    QStringList valuesAtMaximum;
    const char* netAtMaximum;
    const char* identityAtMaximum;
    double identityBound;
    bool labelRecomputes;  // the window has a label whose click recomputes
};

std::vector<OneNeuronCase> OneNeuronCases()
{
    const auto windows = OneNeuronWindows();
    return {{windows[0], 0, 1, 2, 1, 5, "0.5", {"5", "1", "5"}, "10.00", "10.0000", 10.05, true},
            {windows[1], 0, 2, 4, 2, -10, "-1", {"5", "5", "1", "1", "5"}, "15.00", "15.0000", 15.05, false}};
}

class OneNeuronWindow {
protected:
    void Open(const OneNeuronCase& c)
    {
        QLocale::setDefault(QLocale::c());
        window_ = c.window.create();
        window_.form->Show();
        ProcessEvents();
    }
    void Close() { QLocale::setDefault(QLocale::system()); }

    const WindowView& View() const { return window_.view; }
    const NeuronView& Neuron() const { return window_.view.neurons.front(); }
    tk::TrackBar* Slider(int index) const { return window_.view.sliders.at(index).slider; }
    tk::Label* Value(int index) const { return window_.view.sliders.at(index).value; }
    QString Output() const { return Neuron().outputText(); }
    QString Net() const { return Neuron().netLabel->Caption(); }
    QStringList Values() const
    {
        QStringList texts;
        for (const SliderView& s : window_.view.sliders)
            texts << s.value->Caption();
        return texts;
    }
    std::vector<double> Curve(int limit) const { return Integers(-limit, limit); }

private:
    TestWindow window_;
};

std::string CaseName(const OneNeuronCase& c) { return c.window.name; }

// ---- One row per window ----------------------------------------------------------

class OneNeuron : public OneNeuronWindow, public ::testing::TestWithParam<OneNeuronCase> {
protected:
    void SetUp() override { Open(GetParam()); }
    void TearDown() override { Close(); }
};

TEST_P(OneNeuron, FirstMoveDrawsTheIdentityLineWithTheMarkerAtZero)
{
    const OneNeuronCase& c = GetParam();
    const NeuronView& n = Neuron();
    ASSERT_EQ(n.list->Text(), "Identitate");
    ASSERT_EQ(Points(n.curve).size(), 0u);

    MoveSlider(Slider(c.firstSlider), c.firstPosition);

    EXPECT_EQ(Value(c.firstSlider)->Caption(), c.firstText);
    EXPECT_EQ(Net(), "0.00");
    EXPECT_EQ(Output(), "0.0000");
    const auto curve = Points(n.curve);
    EXPECT_THAT(Abscissas(curve), ElementsAreArray(Curve(n.limit)));
    EXPECT_THAT(Ordinates(curve), ElementsAreArray(Curve(n.limit)));
    const auto marker = Points(n.marker);
    EXPECT_THAT(Abscissas(marker), Each(Eq(0.0)));
    EXPECT_THAT(Ordinates(marker), ElementsAreArray(Curve(n.limit)));
    EXPECT_EQ(n.chart->LeftAxis().Minimum(), -c.identityBound);
    EXPECT_EQ(n.chart->LeftAxis().Maximum(), c.identityBound);
    EXPECT_EQ(n.curve->Color(), QColor(255, 0, 0));
    EXPECT_EQ(n.marker->Color(), QColor(0, 128, 0));

    // A list choice refills from the last net input and leaves the net-input text.
    n.netLabel->SetCaption("untouched");
    ChooseItem(n.list, LogisticSigmoid);
    EXPECT_EQ(Net(), "untouched");
    EXPECT_EQ(Output(), "0.5000");
    EXPECT_EQ(n.chart->LeftAxis().Minimum(), -0.05);
    EXPECT_EQ(n.chart->LeftAxis().Maximum(), 1.05);
    EXPECT_DOUBLE_EQ(Points(n.curve).front().y(), Sigmoid(-n.limit));
    const auto sigmoidMarker = Points(n.marker);
    EXPECT_THAT(Abscissas(sigmoidMarker), Each(Eq(0.0)));
    EXPECT_DOUBLE_EQ(sigmoidMarker.front().y(), Sigmoid(-n.limit));
    EXPECT_DOUBLE_EQ(sigmoidMarker.back().y(), Sigmoid(n.limit));
}

// 2.5 * -0.4 + 1 is -2^-54 in extended precision: shown as 0.00, without a minus sign.
TEST_P(OneNeuron, NetInputKeepsItsExtendedPrecisionButShowsNoMinusSign)
{
    const OneNeuronCase& c = GetParam();
    MoveSlider(Slider(c.input), 25);
    MoveSlider(Slider(c.weight), -4);
    MoveSlider(Slider(c.threshold), 1);

    EXPECT_EQ(Value(c.input)->Caption(), "2.5");
    EXPECT_EQ(Value(c.weight)->Caption(), "-0.4");
    EXPECT_EQ(Value(c.threshold)->Caption(), "1");
    EXPECT_EQ(Neuron().netInput(), -std::ldexp(1.0, -54));
    EXPECT_EQ(Net(), "0.00");
    EXPECT_EQ(Output(), "0.0000");
    EXPECT_THAT(Abscissas(Points(Neuron().marker)), Each(Eq(-std::ldexp(1.0, -54))));
}

TEST_P(OneNeuron, SlidersStepByOneAndPageByTwo)
{
    const OneNeuronCase& c = GetParam();
    PressKey(Slider(c.weight), Qt::Key_Right);
    EXPECT_EQ(Value(c.weight)->Caption(), "0.1");
    PressKey(Slider(c.weight), Qt::Key_PageDown);
    EXPECT_EQ(Slider(c.weight)->Position(), 3);
    EXPECT_EQ(Value(c.weight)->Caption(), "0.3");
    PressKey(Slider(c.threshold), Qt::Key_Home);
    EXPECT_EQ(Value(c.threshold)->Caption(), "-5");
    EXPECT_EQ(Net(), "-5.00");
}

TEST_P(OneNeuron, TextsFollowTheLocaleDecimalSeparator)
{
    const OneNeuronCase& c = GetParam();
    QLocale::setDefault(QLocale(QLocale::Romanian, QLocale::Romania));
    MoveSlider(Slider(c.input), 25);
    MoveSlider(Slider(c.weight), 3);
    ChooseItem(Neuron().list, LogisticSigmoid);

    EXPECT_EQ(Value(c.input)->Caption(), "2,5");
    EXPECT_EQ(Value(c.weight)->Caption(), "0,3");
    EXPECT_EQ(Net(), "0,75");
    EXPECT_EQ(Output(), "0,6792");
}

INSTANTIATE_TEST_SUITE_P(Windows, OneNeuron, ::testing::ValuesIn(OneNeuronCases()), tk::testing::RowNameBy(CaseName));

// ---- One row per window and function ----------------------------------------------

struct FunctionCase {
    const char* name;
    int kind;
};

const FunctionCase IdentityCase{"Identity", Identity};
const FunctionCase TangentCase{"HyperbolicTangent", HyperbolicTangent};
const FunctionCase SigmoidCase{"LogisticSigmoid", LogisticSigmoid};

using WindowAndFunction = std::tuple<OneNeuronCase, FunctionCase>;

// Both windows with each of `functions`.
auto WindowsWith(std::initializer_list<FunctionCase> functions)
{
    return ::testing::Combine(::testing::ValuesIn(OneNeuronCases()), ::testing::ValuesIn(std::vector(functions)));
}

// A row's name: "SingleInput_Sigmoid".
const auto WindowAndFunctionName = tk::testing::RowNameBy(
    [](const WindowAndFunction& row) { return CaseName(std::get<0>(row)) + "_" + std::get<1>(row).name; });

class OneNeuronWithFunction : public OneNeuronWindow, public ::testing::TestWithParam<WindowAndFunction> {
protected:
    void SetUp() override { Open(Case()); }
    void TearDown() override { Close(); }
    const OneNeuronCase& Case() const { return std::get<0>(GetParam()); }
    int Kind() const { return std::get<1>(GetParam()).kind; }
};

// Every slider at its maximum: the net input reaches the end of the curve.
class OneNeuronAtMaximum : public OneNeuronWithFunction {};

TEST_P(OneNeuronAtMaximum, MarkerLiesOnTheRightEndOfTheCurve)
{
    const OneNeuronCase& c = Case();
    ChooseItem(Neuron().list, Kind());
    for (const SliderView& s : View().sliders)
        PressKey(s.slider, Qt::Key_End);

    EXPECT_EQ(Slider(c.input)->Position(), 50);
    EXPECT_EQ(Values(), c.valuesAtMaximum);
    EXPECT_EQ(Net(), c.netAtMaximum);
    EXPECT_EQ(Output(), Kind() == Identity ? c.identityAtMaximum : "1.0000");
    EXPECT_THAT(Abscissas(Points(Neuron().marker)), Each(Eq(double(Neuron().limit))));
    EXPECT_EQ(Points(Neuron().curve).back().x(), Neuron().limit);
}

INSTANTIATE_TEST_SUITE_P(Functions, OneNeuronAtMaximum, WindowsWith({IdentityCase, TangentCase, SigmoidCase}),
                         WindowAndFunctionName);

// After typing into the list no function is chosen: the chart empties, its
// axis and the output stay, and slider events still compute the net input.
class OneNeuronTypedList : public OneNeuronWithFunction {};

TEST_P(OneNeuronTypedList, EmptiesTheChartAndKeepsOutputAndAxis)
{
    const OneNeuronCase& c = Case();
    const NeuronView& n = Neuron();
    MoveSlider(Slider(c.threshold), 2);
    ChooseItem(n.list, Kind());
    ASSERT_EQ(Output(), Kind() == Identity ? "2.0000" : "0.8808");
    const double bottom = n.chart->LeftAxis().Minimum();
    const double top = n.chart->LeftAxis().Maximum();
    ASSERT_EQ(top, Kind() == Identity ? c.identityBound : 1.05);

    TypeIntoList(n.list, "x");
    EXPECT_EQ(n.list->ItemIndex(), -1);
    EXPECT_EQ(Points(n.curve).size(), 0u);
    EXPECT_EQ(Points(n.marker).size(), 0u);
    EXPECT_EQ(n.chart->LeftAxis().Minimum(), bottom);
    EXPECT_EQ(n.chart->LeftAxis().Maximum(), top);
    EXPECT_EQ(Output(), Kind() == Identity ? "2.0000" : "0.8808");

    MoveSlider(Slider(c.threshold), 3);
    EXPECT_EQ(Net(), "3.00");
    EXPECT_EQ(Output(), Kind() == Identity ? "2.0000" : "0.8808");
    EXPECT_EQ(Points(n.curve).size(), 0u);
    EXPECT_TRUE(Dialogs().errors.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Functions, OneNeuronTypedList, WindowsWith({IdentityCase, SigmoidCase}),
                         WindowAndFunctionName);

// Closing keeps sliders, texts and chart; reopening selects "Identitate" over
// the chart of the former function, until the next event redraws.
class OneNeuronReopened : public OneNeuronWithFunction {};

TEST_P(OneNeuronReopened, ShowsTheFormerChartUntilTheNextEvent)
{
    const OneNeuronCase& c = Case();
    const NeuronView& n = Neuron();
    MoveSlider(Slider(c.input), 10);
    MoveSlider(Slider(c.weight), 10);
    ChooseItem(n.list, Kind());
    const auto curve = Points(n.curve);
    const QString output = Kind() == HyperbolicTangent ? "0.7616" : "0.7311";
    ASSERT_EQ(Output(), output);

    Click(View().closeButton);
    EXPECT_FALSE(View().form->isVisible());
    View().form->Show();

    EXPECT_TRUE(View().form->isVisible());
    EXPECT_EQ(n.list->Text(), "Identitate");
    EXPECT_EQ(Points(n.curve), curve);
    EXPECT_EQ(n.chart->LeftAxis().Maximum(), 1.05);
    EXPECT_EQ(Net(), "1.00");
    EXPECT_EQ(Output(), output);
    EXPECT_EQ(Slider(c.input)->Position(), 10);

    // The next slider event redraws for the function now in the list.
    PressKey(Slider(c.weight), Qt::Key_Left);
    EXPECT_THAT(Ordinates(Points(n.curve)), ElementsAreArray(Curve(n.limit)));
    EXPECT_EQ(Net(), "0.90");
    EXPECT_EQ(Output(), "0.9000");
}

INSTANTIATE_TEST_SUITE_P(Functions, OneNeuronReopened, WindowsWith({TangentCase, SigmoidCase}), WindowAndFunctionName);

// An event that changes no position, or a click on the label that recomputes,
// recomputes everything from the slider positions: the same texts and points.
struct RepeatCase {
    OneNeuronCase window;
    FunctionCase function;
    bool labelClick;  // the click on the window's label instead of the slider key
};

std::vector<RepeatCase> RepeatCases()
{
    std::vector<RepeatCase> cases;
    for (const OneNeuronCase& window : OneNeuronCases())
        for (const FunctionCase& function : {TangentCase, SigmoidCase}) {
            cases.push_back({window, function, false});
            if (window.labelRecomputes)
                cases.push_back({window, function, true});
        }
    return cases;
}

class OneNeuronRepeatedEvent : public OneNeuronWindow, public ::testing::TestWithParam<RepeatCase> {
protected:
    void SetUp() override { Open(GetParam().window); }
    void TearDown() override { Close(); }
};

TEST_P(OneNeuronRepeatedEvent, RedrawsTheSame)
{
    const RepeatCase& c = GetParam();
    const NeuronView& n = Neuron();
    ASSERT_EQ(View().clickableLabels.size(), c.window.labelRecomputes ? 1u : 0u);
    PressKey(Slider(c.window.input), Qt::Key_End);
    MoveSlider(Slider(c.window.weight), -3);
    ChooseItem(n.list, c.function.kind);
    const QStringList texts = Values() << Net() << Output();
    const auto curve = Points(n.curve);
    const auto marker = Points(n.marker);

    // Drop the points first, so that only a rerun of the computation restores them.
    n.curve->Clear();
    n.marker->Clear();
    if (c.labelClick)
        Click(View().clickableLabels.front());
    else
        PressKey(Slider(c.window.input), Qt::Key_End);

    EXPECT_EQ(Values() << Net() << Output(), texts);
    EXPECT_EQ(Points(n.curve), curve);
    EXPECT_EQ(Points(n.marker), marker);
}

INSTANTIATE_TEST_SUITE_P(Events, OneNeuronRepeatedEvent, ::testing::ValuesIn(RepeatCases()),
                         tk::testing::RowNameBy([](const RepeatCase& c) {
                             return CaseName(c.window) + "_" + c.function.name +
                                    (c.labelClick ? "_LabelClick" : "_SliderKey");
                         }));

// ---- The two-input window alone --------------------------------------------------

class TwoInputWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale::c());
        form.Show();
    }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    TForm2 form;
};

TEST_F(TwoInputWindow, EachSliderFeedsItsOwnTerm)
{
    MoveSlider(form.TrackBar1, 20);  // p1 = 2
    MoveSlider(form.TrackBar3, 5);   // w1 = 0.5
    EXPECT_EQ(form.Label24->Caption(), "1.00");
    MoveSlider(form.TrackBar2, 30);  // p2 = 3
    MoveSlider(form.TrackBar4, -2);  // w2 = -0.2
    EXPECT_EQ(form.Label24->Caption(), "0.40");
    MoveSlider(form.TrackBar5, -3);  // b = -3
    EXPECT_EQ(
        Captions({form.Label16, form.Label17, form.Label18, form.Label19, form.Label26, form.Label24, form.Label28}),
        QStringList({"2", "3", "0.5", "-0.2", "-3", "-2.60", "-2.6000"}));
    ChooseItem(form.ComboBox1, HyperbolicTangent);
    EXPECT_EQ(form.Label28->Caption(), "-0.9890");
    EXPECT_EQ(form.Chart1->LeftAxis().Minimum(), -1.05);
    EXPECT_THAT(Abscissas(Points(form.Series2)), Each(Eq(form.NetInputN)));
}

}  // namespace
