// Random user sessions on neuronlab: a seeded stream of clicks, keys, drags,
// wheel turns, list choices and typing over the start menu and the three
// neuron windows, as a student who tries everything. After every action the
// windows must still agree with themselves: each value label shows its slider,
// every number text parses back, each net input is the one of the values shown,
// each transfer chart holds no point or all 2L + 1 of its curve (and the marker
// stands at the net input), and nothing was reported.
//
// RANDOM_SESSION_SEED and RANDOM_SESSION_ACTIONS choose the session; a failure
// prints the command that replays it. Under memcheck (one command line, from
// the build directory):
//   RANDOM_SESSION_ACTIONS=2000 valgrind --error-exitcode=1 --leak-check=full
//     --errors-for-leak-kinds=definite neuronlab/windows/tests/neuronlab_windows_test --gtest_filter="*RandomSession*"

#include "testing/RandomSession.h"
#include "NeuronWindows.h"
#include "core/NeuronMath.h"
#include "testing/TestSupport.h"
#include "testing/WindowDriving.h"
#include "toolkit/LocaleNumbers.h"
#include "toolkit/numbers/NumberText.h"
#include "windows/ProgramWindows.h"
#include "windows/Unit1.h"
#include "windows/neuroni1.h"
#include "windows/neuroni2.h"
#include "windows/neuroni3.h"

#include <QApplication>
#include <QLocale>
#include <QSet>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

using namespace neuronlab;

namespace {

using tk::testing::Action;
using tk::testing::KeyStroke;

// Keys a user presses wherever the focus happens to be.
const std::vector<KeyStroke> FocusKeys = {
    {Qt::Key_Tab, Qt::NoModifier, "Tab"},       {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
    {Qt::Key_Space, Qt::NoModifier, "Space"},   {Qt::Key_Up, Qt::NoModifier, "Up"},
    {Qt::Key_Down, Qt::NoModifier, "Down"},     {Qt::Key_Right, Qt::NoModifier, "Right"},
    {Qt::Key_End, Qt::NoModifier, "End"},       {Qt::Key_Return, Qt::NoModifier, "Return"},
    {Qt::Key_Escape, Qt::NoModifier, "Escape"}, {Qt::Key_5, Qt::NoModifier, "5"},
    {Qt::Key_Minus, Qt::NoModifier, "-"},
};

// ---- The windows as a user sees them -------------------------------------------

// The three neuron windows of the running program, and the lists of a window.
std::vector<WindowView> DemoWindows() { return {ViewOf(*Form1), ViewOf(*Form2), ViewOf(*Form3)}; }

// Collects each neuron's list in the window's neuron order, so index i here is the list that
// action descriptions name "ComboBox" i + 1.
std::vector<tk::ComboBox*> Lists(const WindowView& window)
{
    std::vector<tk::ComboBox*> lists;
    for (const NeuronView& neuron : window.neurons)
        lists.push_back(neuron.list);
    return lists;
}

// A transfer chart and what refills it. Every event that refills it reads the
// function from its list, so after such an event the chart shows the curve of
// the list's function (none for a typed text) and the neuron's output is that
// function's value at its net input. Showing the window selects "Identitate"
// without a refill, so the chart may show another function until its next event.
struct ChartWatch {
    // A copy of the neuron's view; FreshChart reads its list, curve, chart, limit and output
    // through it.
    NeuronView neuron;
    // The window holding the chart; Perform compares it with the windows that were hidden before
    // an action, to clear the flag when the window is shown.
    tk::Form* form;
    bool fresh = false;  // refilled since the window was last shown
};

using ChartWatches = std::vector<std::unique_ptr<ChartWatch>>;

// Builds one watch per neuron of the three windows, each marked fresh by the events that refill
// its chart.
ChartWatches WatchCharts()
{
    ChartWatches watches;
    for (const WindowView& window : DemoWindows())
        for (const NeuronView& neuron : window.neurons) {
            // Each watch lives on the heap, so the pointer the lambdas capture stays valid when
            // the vector grows and moves its unique_ptrs.
            watches.push_back(std::make_unique<ChartWatch>(ChartWatch{neuron, window.form}));
            ChartWatch* w = watches.back().get();
            auto refilled = [w] { w->fresh = true; };
            for (tk::TrackBar* slider : neuron.sliders)
                QObject::connect(slider, &QAbstractSlider::actionTriggered, slider, refilled);
            // activated fires only when the user picks an item, not when the program sets the
            // index, which matches the refills the struct comment describes.
            QObject::connect(neuron.list, &QComboBox::activated, neuron.list, refilled);
            // textEdited, unlike textChanged, ignores text set by the program, so only the user's
            // typing marks the chart fresh.
            QObject::connect(neuron.list->lineEdit(), &QLineEdit::textEdited, neuron.list, refilled);
            // A hidden output's field runs the output neuron whenever its text changes.
            for (tk::Edit* field : neuron.fields)
                QObject::connect(field, &QLineEdit::textChanged, field, refilled);
        }
    return watches;
}

// ---- What must hold after every action -----------------------------------------

class Checks {
public:
    // Holds references only: the checks must run while the session's tracker and chart watches are
    // alive, as Problems guarantees by building a new Checks for each call.
    Checks(const tk::testing::TypedTextTracker& typed, const ChartWatches& charts) : typed_(typed), charts_(charts) {}

    // Runs every check in a fixed order and returns the collected messages; an empty list means
    // every rule held after the last action.
    QStringList operator()()
    {
        problems_.clear();
        const auto& dialogs = tk::testing::Dialogs();
        if (!dialogs.errors.isEmpty() || !dialogs.warnings.isEmpty() || dialogs.beeps != 0)
            Problem(QString("something was reported: errors [%1], warnings [%2], %3 beeps")
                        .arg(dialogs.errors.join(" | "), dialogs.warnings.join(" | "))
                        .arg(dialogs.beeps));
        for (const WindowView& window : DemoWindows())
            for (const SliderView& view : window.sliders)
                SliderLabel(window.name, view);
        SingleInput(*Form1);
        TwoInputs(*Form2);
        Network(*Form3);
        // Only charts refilled since their window was shown are compared with their list, since a
        // shown window may still display an older function.
        for (const auto& watch : charts_)
            if (watch->fresh)
                FreshChart(watch->neuron);
        return problems_;
    }

private:
    void Problem(const QString& text) { problems_ << text; }

    // Rebuilds the label text from the slider's position and scale with the current decimal
    // separator; in the drag test below, Form2's TrackBar3 at 10 reads "1".
    void SliderLabel(const QString& window, const SliderView& view)
    {
        const QString expected =
            QString::fromStdString(SliderText(view.slider->Position(), view.scale, tk::DecimalSeparator().toLatin1()));
        if (view.value->Caption() != expected)
            Problem(QString("%1.%2 at %3 but its label reads '%4', not '%5'")
                        .arg(window, view.name)
                        .arg(view.slider->Position())
                        .arg(view.value->Caption(), expected));
    }

    // Parses what the user sees; on failure it records the problem and returns NaN, which then
    // makes any Equal it feeds report as well, since NaN compares unequal to everything.
    double Value(const QString& name, const tk::Label* label)
    {
        try {
            return tk::ParseNumber(label->Caption());
        } catch (const tk::ParseError&) {
            Problem(QString("%1 reads '%2', which does not parse").arg(name, label->Caption()));
            return std::nan("");
        }
    }

    // A label that shows `value` in fixed notation; the design text "0" stands
    // until the first computation.
    void FixedLabel(const QString& name, const tk::Label* label, double value, int precision, int decimals)
    {
        const QString expected = tk::FixedText(value, precision, decimals);
        const QString caption = label->Caption();
        // A caption of "0" passes only when the expected text is what zero itself formats to, i.e.
        // while the value is still zero.
        if (caption != expected && !(caption == "0" && expected == tk::FixedText(0, precision, decimals)))
            Problem(QString("%1 reads '%2' for %3, not '%4'").arg(name, caption).arg(value, 0, 'g', 17).arg(expected));
        // Parsed again only to report a caption that does not read back as a number; the value is
        // not needed.
        Value(name, label);
    }

    void Bounded(const QString& name, double value, double limit)
    {
        // isfinite rejects NaN and infinities first; the bound itself is inclusive, so a value of
        // exactly limit passes.
        if (!std::isfinite(value) || std::fabs(value) > limit)
            Problem(QString("%1 is %2, outside +-%3").arg(name).arg(value, 0, 'g', 17).arg(limit));
    }

    // A transfer chart: no point, or the 2L + 1 curve points at the integers
    // -L .. L inside the vertical range, and as many marker points, all at the
    // net input and beside the curve's values.
    void TransferChart(const QString& name, const tk::Chart* chart, const tk::LineSeries* curve,
                       const tk::LineSeries* marker, int limit, double net)
    {
        const int count = curve->Count();
        // Counts are checked before any point is read, and each failure returns, so the loop below
        // never indexes past either series.
        if (count != 0 && count != 2 * limit + 1) {
            Problem(QString("%1 curve holds %2 points, not 0 or %3").arg(name).arg(count).arg(2 * limit + 1));
            return;
        }
        if (marker != nullptr && marker->Count() != count) {
            Problem(QString("%1 marker holds %2 points, the curve %3").arg(name).arg(marker->Count()).arg(count));
            return;
        }
        // LeftAxis is reached through a non-const pointer, the chart being passed in as const.
        const auto& axis = const_cast<tk::Chart*>(chart)->LeftAxis();
        // Written as a negated comparison so that NaN bounds fail too, not only a reversed or
        // empty range.
        if (!(axis.Minimum() < axis.Maximum()))
            Problem(QString("%1 vertical axis runs from %2 to %3").arg(name).arg(axis.Minimum()).arg(axis.Maximum()));
        for (int i = 0; i < count; ++i) {
            const QPointF p = curve->Points()[i];
            // Points must sit exactly on the integers from -limit up: with limit 10, point 0 is at
            // x = -10, point 20 at x = 10, 21 points in all.
            if (p.x() != i - limit || !std::isfinite(p.y()) || p.y() < axis.Minimum() || p.y() > axis.Maximum()) {
                Problem(QString("%1 curve point %2 is (%3, %4), axis %5 .. %6")
                            .arg(name)
                            .arg(i)
                            .arg(p.x())
                            .arg(p.y())
                            .arg(axis.Minimum())
                            .arg(axis.Maximum()));
                // Stops at the first bad point so one broken chart yields one message, not up to
                // 2L + 1.
                return;
            }
            // The marker draws a vertical line at the net input: its point i shares the curve's y
            // at i but has x equal to net.
            if (marker != nullptr && (marker->Points()[i].x() != net || marker->Points()[i].y() != p.y())) {
                Problem(QString("%1 marker point %2 is (%3, %4), the net input %5")
                            .arg(name)
                            .arg(i)
                            .arg(marker->Points()[i].x(), 0, 'g', 17)
                            .arg(marker->Points()[i].y())
                            .arg(net, 0, 'g', 17));
                return;
            }
        }
    }

    void Equal(const QString& name, double actual, double expected)
    {
        // Exact comparison: the windows are expected to compute the same double from the same
        // displayed values; 17 significant digits in the message show any differing bit.
        if (actual != expected)
            Problem(QString("%1 is %2, the values shown give %3")
                        .arg(name)
                        .arg(actual, 0, 'g', 17)
                        .arg(expected, 0, 'g', 17));
    }

    // Inputs, weight and bias are read back from the labels rather than from the sliders, so the
    // net input is checked against what the window shows; this window's output and chart use the
    // limit 10.
    void SingleInput(const TForm1& f)
    {
        const double p = Value("Form1.Label16", f.Label16);
        const double w = Value("Form1.Label17", f.Label17);
        const double b = Value("Form1.Label18", f.Label18);
        Equal("Form1.NetInputN", f.NetInputN, NetInput(p, w, b));
        FixedLabel("Form1.Label19", f.Label19, f.NetInputN, 4, 2);
        Bounded("Form1.Label24", Value("Form1.Label24", f.Label24), 10);
        TransferChart("Form1.Chart1", f.Chart1, f.Series1, f.Series2, 10, f.NetInputN);
    }

    // The labels are read in screen order, but NetInput takes each input followed by its weight,
    // then the bias; this window's limit is 15.
    void TwoInputs(const TForm2& f)
    {
        const double p1 = Value("Form2.Label16", f.Label16);
        const double p2 = Value("Form2.Label17", f.Label17);
        const double w1 = Value("Form2.Label18", f.Label18);
        const double w2 = Value("Form2.Label19", f.Label19);
        const double b = Value("Form2.Label26", f.Label26);
        Equal("Form2.NetInputN", f.NetInputN, NetInput(p1, w1, p2, w2, b));
        FixedLabel("Form2.Label24", f.Label24, f.NetInputN, 4, 2);
        Bounded("Form2.Label28", Value("Form2.Label28", f.Label28), 15);
        TransferChart("Form2.Chart1", f.Chart1, f.Series1, f.Series2, 15, f.NetInputN);
    }

    // The hidden charts have no marker, so the net value passed for them is never read; the output
    // chart uses limit 25 and is checked against OutputNet.
    void Network(const TForm3& f)
    {
        const double p = Value("Form3.Label22", f.Label22);
        Equal("Form3.HiddenNet1", f.HiddenNet1,
              NetInput(p, Value("Form3.Label23", f.Label23), Value("Form3.Label25", f.Label25)));
        Equal("Form3.HiddenNet2", f.HiddenNet2,
              NetInput(p, Value("Form3.Label24", f.Label24), Value("Form3.Label26", f.Label26)));
        Bounded("Form3.HiddenOut1", f.HiddenOut1, 10);
        Bounded("Form3.HiddenOut2", f.HiddenOut2, 10);
        Bounded("Form3.NetworkOut", f.NetworkOut, 25);
        // The output neuron reruns when a hidden output's text changes, so its net
        // input may lag a hidden output whose change the 15-digit text does not show.
        const double outputNet = NetInput(f.HiddenOut1, Value("Form3.Label27", f.Label27), f.HiddenOut2,
                                          Value("Form3.Label28", f.Label28), Value("Form3.Label29", f.Label29));
        // A relative tolerance: for an expected net input of 3 the difference may reach 4e-12;
        // only beyond it is the exact Equal called, which then reports.
        if (!(std::fabs(f.OutputNet - outputNet) <= 1e-12 * (1 + std::fabs(outputNet))))
            Equal("Form3.OutputNet", f.OutputNet, outputNet);
        FixedLabel("Form3.Label31", f.Label31, f.OutputNet, 6, 4);
        FixedLabel("Form3.Label30", f.Label30, f.NetworkOut, 6, 4);
        HiddenOutputField("Form3.Edit1", f.Edit1, f.HiddenOut1);
        HiddenOutputField("Form3.Edit2", f.Edit2, f.HiddenOut2);
        TransferChart("Form3.Chart1", f.Chart1, f.Series1, nullptr, 10, 0);
        TransferChart("Form3.Chart2", f.Chart2, f.Series2, nullptr, 10, 0);
        TransferChart("Form3.Chart3", f.Chart3, f.Series3, f.Series4, 25, f.OutputNet);
    }

    // A hidden output's field shows its value, unless the user typed into it
    // since the program last wrote it.
    void HiddenOutputField(const QString& name, const tk::Edit* field, double value)
    {
        // Text the user typed since the program last wrote the field is left alone; only the
        // program's own text must match the value.
        if (typed_.Typed(field))
            return;
        // Checked in order: the text must equal the general form of the value, and only then is it
        // required to parse as a number.
        if (field->Text() != tk::GeneralText(value))
            Problem(QString("%1 reads '%2' for %3").arg(name, field->Text()).arg(value, 0, 'g', 17));
        else if (!tk::testing::ParsesAsNumber(field->Text()))
            Problem(QString("%1 reads '%2', which does not parse").arg(name, field->Text()));
    }

    // A chart refilled since its window was shown shows its list's function.
    void FreshChart(const NeuronView& w)
    {
        // An index below zero means the list holds typed text matching no item, so the chart must
        // then be empty.
        const int kind = w.list->ItemIndex();
        if (kind < 0) {
            if (w.curve->Count() != 0)
                Problem(QString("%1 holds %2 points with no function chosen").arg(w.name).arg(w.curve->Count()));
            return;
        }
        const auto expected = TransferCurve(kind, w.limit);
        if (w.curve->Count() != static_cast<int>(expected.size())) {
            Problem(QString("%1 holds %2 points after a refill for '%3'")
                        .arg(w.name)
                        .arg(w.curve->Count())
                        .arg(w.list->Text()));
            return;
        }
        // Only y values are compared here; the x positions of non-empty curves are already checked
        // by TransferChart for every form chart.
        for (std::size_t i = 0; i < expected.size(); ++i)
            if (w.curve->Points()[i].y() != expected[i].y) {
                Problem(QString("%1 shows another curve than '%2' (point %3 at %4)")
                            .arg(w.name, w.list->Text())
                            .arg(i)
                            .arg(w.curve->Points()[i].y()));
                return;
            }
        // The vertical axis must equal the function's range exactly, not merely contain the curve
        // as TransferChart requires.
        const AxisRange range = VerticalRange(kind, w.limit);
        auto& axis = w.chart->LeftAxis();
        if (axis.Minimum() != range.minimum || axis.Maximum() != range.maximum)
            Problem(QString("%1 vertical axis runs from %2 to %3 for '%4'")
                        .arg(w.name)
                        .arg(axis.Minimum())
                        .arg(axis.Maximum())
                        .arg(w.list->Text()));
        // The output is recomputed from the list's function at the neuron's net input; a precision
        // of 0 selects general text, any other value fixed text with the neuron's decimals.
        const double output = Transfer(kind, w.netInput());
        const QString expectedText = w.outputPrecision == 0
                                         ? tk::GeneralText(output)
                                         : tk::FixedText(output, w.outputPrecision, w.outputDecimals);
        if (w.outputText() != expectedText)
            Problem(QString("%1: the output reads '%2', '%3' at the net input %4 gives '%5'")
                        .arg(w.name, w.outputText(), w.list->Text())
                        .arg(w.netInput(), 0, 'g', 17)
                        .arg(expectedText));
    }

    const tk::testing::TypedTextTracker& typed_;
    const ChartWatches& charts_;
    QStringList problems_;
};

// ---- The session ---------------------------------------------------------------

class NeuronlabSession : public tk::testing::RandomSession {
public:
    // Starting in the constructor means the first Next already sees a running program.
    explicit NeuronlabSession(std::uint64_t seed) : RandomSession(seed) { Start(); }
    // Destroys the windows explicitly, before charts_ and the base class's members are destroyed.
    ~NeuronlabSession() override { windows_.reset(); }

    // The program starts again (after "Iesire" or a click that hit it).
    void Start()
    {
        // The old state goes first: typed fields are forgotten and the old windows destroyed
        // before new ones exist, so Form0 through Form3 then name only the new set that
        // DemoWindows reads.
        typed_.Forget();
        windows_.reset();
        charts_.clear();
        windows_ = std::make_unique<ProgramWindows>();
        // Every field of every neuron window is watched for typing, so HiddenOutputField can tell
        // user text from program text.
        for (const WindowView& window : DemoWindows())
            for (tk::Edit* field : window.fields)
                typed_.Watch(field);
        // New watches, all not fresh, since no refill has happened in the new windows yet.
        charts_ = WatchCharts();
        // Only the start menu is shown; neuron windows open through its buttons.
        Form0->Show();
        tk::testing::ProcessEvents();
    }

    Action Next() override
    {
        std::vector<WindowView> visible;
        for (const WindowView& window : DemoWindows())
            if (window.form->isVisible())
                visible.push_back(window);
        // With no neuron window open, only the start menu can be used; otherwise 8 in 100 actions
        // still go to it.
        if (visible.empty() || random_.Percent(8))
            return MenuAction();
        return WindowAction(random_.Pick(visible));
    }

    // Runs an action; a start menu that closed ends the program, which starts again.
    void Perform(const Action& action) override
    {
        // Windows hidden before the action are recorded so that one the action shows has its
        // watches cleared afterwards.
        QSet<tk::Form*> hidden;
        for (const WindowView& window : DemoWindows())
            if (!window.form->isVisible())
                hidden << window.form;
        action.run();
        for (const auto& watch : charts_)
            if (hidden.contains(watch->form) && watch->form->isVisible())
                watch->fresh = false;  // shown: "Identitate" selected, nothing refilled
        typed_.Stop();
        tk::testing::ProcessEvents();
        // Counts actions by kind for the session's summary.
        Count(action.kind);
        // A hidden start menu means the program ended (through "Iesire" or a click that reached
        // it), so a new program is started before the next action.
        if (!Form0->isVisible()) {
            Count("program ended and started again");
            Start();
        }
    }

    // A fresh Checks is built each time over the current tracker and watches, which Start may have
    // replaced.
    QStringList Problems() override { return Checks(typed_, charts_)(); }

private:
    Action MenuAction()
    {
        const std::vector<tk::Button*> buttons = {Form0->BitBtn1, Form0->BitBtn2, Form0->BitBtn3};
        // Picks one of the first three start buttons; the fourth, "Iesire", is only reached
        // through the rarest weighted case.
        const int which = random_.Below(3);
        tk::Button* button = buttons[which];
        const QString name = QString("Form0.BitBtn%1").arg(which + 1);
        // The weights 12:4:2:1 make button clicks the most common menu action and leaving the
        // program the rarest.
        switch (random_.Weighted({12, 4, 2, 1})) {
        case 0:
            return {"menu clicks", name + " click", [button] { tk::testing::Click(button); }};
        case 1: {
            // Return and Space are chosen half the time each, both pressed on the button itself.
            const int key = random_.Percent(50) ? Qt::Key_Return : Qt::Key_Space;
            return {"menu keys", QString("%1 key %2").arg(name).arg(key == Qt::Key_Return ? "Return" : "Space"),
                    [button, key] { tk::testing::PressKey(button, key); }};
        }
        case 2:
            return ClickAnywhere(Form0, "Form0");
        default:
            return {"Iesire", "Form0.BitBtn4 click", [] { tk::testing::Click(Form0->BitBtn4); }};
        }
    }

    Action WindowAction(const WindowView& w)
    {
        // A window without fields or clickable labels gets weight 0 for field typing and label
        // clicks, so those cases, and the front() below, are only reached when the list is not
        // empty.
        const bool hasFields = !w.fields.empty();
        const bool hasLabels = !w.clickableLabels.empty();
        switch (random_.Weighted({30, 8, 5, 5, 8, 6, 3, 8, 1, hasFields ? 6 : 0, 2, 6, 5, 1, hasLabels ? 2 : 0})) {
        case 0:
            return SliderKeys(w);
        case 1:
            return SliderDrag(w);
        case 2: {
            const SliderView& s = random_.Pick(w.sliders);
            const QPoint at = tk::testing::RandomPointIn(random_, s.slider);
            return {"slider clicks", QString("%1.%2 click at (%3, %4)").arg(w.name, s.name).arg(at.x()).arg(at.y()),
                    [slider = s.slider, at] { tk::testing::ClickAt(slider, at); }};
        }
        case 3: {
            const SliderView& s = random_.Pick(w.sliders);
            // Wheel turns are never zero notches, so each one can move the slider.
            const int notches = random_.Pick(std::vector<int>{-3, -2, -1, 1, 2, 3});
            return {"wheel turns", QString("%1.%2 wheel %3").arg(w.name, s.name).arg(notches),
                    [slider = s.slider, notches] { tk::testing::TurnWheel(slider, notches); }};
        }
        case 4:
            return ListKey(w);
        case 5:
            return ListPopup(w);
        case 6: {
            // The list is chosen first so its number in the description matches the one the action
            // turns.
            const int i = random_.Below(static_cast<int>(Lists(w).size()));
            const int notches = random_.Pick(std::vector<int>{-2, -1, 1, 2});
            return {"wheel turns", QString("%1.ComboBox%2 wheel %3").arg(w.name).arg(i + 1).arg(notches),
                    [list = Lists(w)[i], notches] { tk::testing::TurnWheel(list, notches); }};
        }
        case 7:
            return ListTyping(w);
        case 8: {
            const int i = random_.Below(static_cast<int>(Lists(w).size()));
            return {"Enter in a list", QString("%1.ComboBox%2 key Return").arg(w.name).arg(i + 1),
                    [list = Lists(w)[i]] { tk::testing::PressKey(list, Qt::Key_Return); }};
        }
        case 9:
            return FieldTyping(w);
        case 10: {
            const QString text = tk::testing::RandomTypedText(random_, tk::DecimalSeparator());
            // The typed text is followed by Return in the memo.
            return {"memo typing", QString("%1.Memo1 types '%2'").arg(w.name, text), [memo = w.memo, text] {
                        tk::testing::TypeText(memo, text);
                        tk::testing::PressKey(memo, Qt::Key_Return);
                    }};
        }
        case 11:
            return ClickAnywhere(w.form, w.name);
        case 12:
            return KeyToFocus(w.form, w.name, FocusKeys);
        case 13:
            return {"close button", w.name + ".BitBtn1 click",
                    [button = w.closeButton] { tk::testing::Click(button); }};
        default:
            return {"label clicks", w.name + ".Label15 click",
                    [label = w.clickableLabels.front()] { tk::testing::Click(label); }};
        }
    }

    Action SliderKeys(const WindowView& w)
    {
        struct Key {
            int key;
            const char* name;
        };
        // Static so the table is built once for the whole session.
        static const std::vector<Key> keys = {
            {Qt::Key_Left, "Left"},     {Qt::Key_Right, "Right"},       {Qt::Key_Up, "Up"},     {Qt::Key_Down, "Down"},
            {Qt::Key_PageUp, "PageUp"}, {Qt::Key_PageDown, "PageDown"}, {Qt::Key_Home, "Home"}, {Qt::Key_End, "End"},
        };
        const SliderView& s = random_.Pick(w.sliders);
        const Key& key = random_.Pick(keys);
        // Each key is pressed one to three times in one action, and the description records the
        // count so a replay repeats it.
        const int times = random_.Between(1, 3);
        return {"slider keys", QString("%1.%2 key %3 x%4").arg(w.name, s.name, key.name).arg(times),
                [slider = s.slider, key = key.key, times] {
                    for (int i = 0; i < times; ++i)
                        tk::testing::PressKey(slider, key);
                }};
    }

    Action SliderDrag(const WindowView& w)
    {
        const SliderView& s = random_.Pick(w.sliders);
        std::vector<QPoint> path;
        QStringList points;
        // A drag passes through one to four random points; the description lists each point so a
        // replay can repeat the same path.
        for (int i = random_.Between(1, 4); i > 0; --i) {
            path.push_back(tk::testing::RandomPointIn(random_, s.slider, 30));
            points << QString("(%1, %2)").arg(path.back().x()).arg(path.back().y());
        }
        return {"slider drags", QString("%1.%2 drag through %3").arg(w.name, s.name, points.join(" ")),
                [slider = s.slider, path] { tk::testing::DragSliderHandle(slider, path); }};
    }

    Action ListKey(const WindowView& w)
    {
        struct Key {
            int key;
            const char* name;
        };
        static const std::vector<Key> keys = {
            {Qt::Key_Up, "Up"},   {Qt::Key_Down, "Down"},     {Qt::Key_Home, "Home"},
            {Qt::Key_End, "End"}, {Qt::Key_PageUp, "PageUp"}, {Qt::Key_PageDown, "PageDown"},
        };
        const int i = random_.Below(static_cast<int>(Lists(w).size()));
        const Key& key = random_.Pick(keys);
        return {"list keys", QString("%1.ComboBox%2 key %3").arg(w.name).arg(i + 1).arg(key.name),
                [list = Lists(w)[i], key = key.key] { tk::testing::PressKey(list, key); }};
    }

    Action ListPopup(const WindowView& w)
    {
        const int i = random_.Below(static_cast<int>(Lists(w).size()));
        const int item = random_.Below(3);
        // The weights 5:3:1 pick how the popup is used; the ways array below must stay in the
        // order of PopupWay's values, as it is indexed by the cast.
        const auto way = static_cast<tk::testing::PopupWay>(random_.Weighted({5, 3, 1}));
        static const char* const ways[] = {"click", "keys", "Escape"};
        return {"list popups",
                QString("%1.ComboBox%2 popup item %3 by %4").arg(w.name).arg(i + 1).arg(item).arg(ways[int(way)]),
                [list = Lists(w)[i], item, way] { tk::testing::ChooseInPopup(list, item, way); }};
    }

    Action ListTyping(const WindowView& w)
    {
        const int i = random_.Below(static_cast<int>(Lists(w).size()));
        QLineEdit* field = Lists(w)[i]->lineEdit();
        return Typing(QString("%1.ComboBox%2").arg(w.name).arg(i + 1), field, "list typing");
    }

    Action FieldTyping(const WindowView& w)
    {
        const int i = random_.Below(static_cast<int>(w.fields.size()));
        return Typing(QString("%1.Edit%2").arg(w.name).arg(i + 1), w.fields[i], "field typing");
    }

    Action Typing(const QString& name, QLineEdit* field, const QString& kind)
    {
        // About a third of typing actions press an editing key; the rest type random text with the
        // current decimal separator, replacing the text or adding to it half the time each.
        if (random_.Percent(35))
            return EditingKey(kind, name, field);
        const QString text = tk::testing::RandomTypedText(random_, tk::DecimalSeparator());
        const bool replace = random_.Percent(50);
        return TypeInto(kind, name, field, text, replace);
    }

    std::unique_ptr<ProgramWindows> windows_;
    ChartWatches charts_;
};

// ---- The tests -----------------------------------------------------------------

using tk::testing::Separator;

// Each run builds a new session from its seed, so a printed seed replays the same actions.
const tk::testing::SessionStart Start = [](std::uint64_t seed) { return std::make_unique<NeuronlabSession>(seed); };

// The same session runs once with a point and once with a comma as decimal separator, so parsing
// and formatting are exercised both ways.
TEST(NeuronlabRandomSession, PointSeparator) { tk::testing::RunRandomSession("neuronlab", Separator::Point, Start); }

TEST(NeuronlabRandomSession, CommaSeparator) { tk::testing::RunRandomSession("neuronlab", Separator::Comma, Start); }

// The session's drags must move sliders, or its drag actions would test nothing.
TEST(NeuronlabRandomSession, DraggingAHandleMovesTheSliderAndFiresItsEvent)
{
    // The C locale fixes the separator for the texts checked below; the system locale is restored
    // after the windows' scope ends.
    QLocale::setDefault(QLocale::c());
    {
        ProgramWindows windows;
        Form0->Show();
        tk::testing::Click(Form0->BitBtn2);
        tk::TrackBar* slider = Form2->TrackBar3;  // horizontal, -10 .. 10
        // A point 20 pixels past the right end drags the handle to its maximum, 10, whose label
        // reads "1".
        tk::testing::DragSliderHandle(slider, {QPoint(slider->width() + 20, slider->height() / 2)});
        EXPECT_EQ(slider->Position(), 10);
        EXPECT_EQ(Form2->Label18->Caption(), "1");
        tk::TrackBar* input = Form2->TrackBar1;  // vertical, 0 at the top
        // Dragging to the vertical middle of the input slider must land strictly between 10 and
        // 40.
        tk::testing::DragSliderHandle(input, {QPoint(input->width() / 2, input->height() / 2)});
        EXPECT_GT(input->Position(), 10);
        EXPECT_LT(input->Position(), 40);
        // 31 points is 2 * 15 + 1, the full curve of this window, so the drag also fired the event
        // that refills the chart.
        EXPECT_EQ(Form2->Series1->Count(), 31);
    }
    QLocale::setDefault(QLocale::system());
}

}  // namespace
