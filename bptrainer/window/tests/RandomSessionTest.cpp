// Random user sessions on the trainer window: a seeded stream of option clicks,
// typed counts and rates (sound, odd and absurd), button presses, clicks
// anywhere, keys, resizes and restarts, with runs kept small. A model of what
// the user did follows each press of the two buttons: which refusal it must
// meet, whether it initialises, how many cycles it adds. After every action the
// window must agree with that model and with itself: the total is the sum of
// the runs completed since the last initialisation, the chart holds the points
// the display option calls for, the buttons follow the flags, every number the
// window wrote parses back, and nothing was reported but the refusals and the
// overflow of a diverging run.
//
// RANDOM_SESSION_SEED and RANDOM_SESSION_ACTIONS choose the session; a failure
// prints the command that replays it. Under memcheck (one command line, from
// the build directory):
//   RANDOM_SESSION_ACTIONS=2000 valgrind --error-exitcode=1 --leak-check=full
//     --errors-for-leak-kinds=definite bptrainer/window/tests/bptrainer_window_test --gtest_filter="*RandomSession*"

#include "testing/RandomSession.h"
#include "core/TrainingSet.h"
#include "core/uMat.h"
#include "testing/TestSupport.h"
#include "testing/WindowDriving.h"
#include "toolkit/LocaleNumbers.h"
#include "toolkit/numbers/NumberText.h"
#include "window/Unit1.h"

#include <QButtonGroup>
#include <QLocale>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>

using namespace bptrainer;

namespace {

using tk::testing::Action;
using tk::testing::KeyStroke;
// Runs stay short: a longer cycle count is typed, and refused when it cannot
// run, but never trained.
constexpr int MaxCycles = 50;

// The texts of the refusals, as the window words them.
const QString MissingValues =
    "Pentru demararea procesului de antrenare trebuie precizate rata de invatare si numarul de cicluri de "
    "antrenare.";
const QString NegativeCycles = "Numarul de cicluri de antrenare nu poate fi negativ.";
// The upper bound comes from MaxHiddenCount, so this text follows that limit.
QString HiddenCountRefusal()
{
    return QString("Numarul de neuroni ascunsi trebuie sa fie un numar intreg intre 1 si %1.").arg(MaxHiddenCount);
}
// The cap quoted is the largest std::int32_t, the type of the cycle total.
QString TotalTooLarge()
{
    return QString("Numarul total de cicluri efectuate nu poate depasi %1. Apasati \"Initializare ponderi\" "
                   "pentru a incepe o noua numaratoare.")
        .arg(std::numeric_limits<std::int32_t>::max());
}
// The one error a run may end with: its learning rate drove a value beyond the
// floating-point range.
const QString Overflow = "Floating point overflow.";

// Turns a ParseError into no value, so the model can ask whether a text reads as a number without
// handling exceptions at each use.
std::optional<double> Number(const QString& text)
{
    try {
        return tk::ParseNumber(text);
    } catch (const tk::ParseError&) {
        return std::nullopt;
    }
}

// As Number, for whole numbers: a text that does not parse gives no value.
std::optional<std::int32_t> WholeNumber(const QString& text)
{
    try {
        return tk::ParseWholeNumber(text);
    } catch (const tk::ParseError&) {
        return std::nullopt;
    }
}

// The brackets and separators keep empty texts visible in a problem message: four empty outputs
// print as "[ |  |  | ]".
QString Join(const QStringList& texts) { return "[" + texts.join(" | ") + "]"; }

// Keys a user presses wherever the focus happens to be.
const std::vector<KeyStroke> FocusKeys = {
    {Qt::Key_Tab, Qt::NoModifier, "Tab"},
    {Qt::Key_Space, Qt::NoModifier, "Space"},
    {Qt::Key_Return, Qt::NoModifier, "Return"},
    {Qt::Key_Down, Qt::NoModifier, "Down"},
    {Qt::Key_Escape, Qt::NoModifier, "Escape"},
    {Qt::Key_3, Qt::NoModifier, "3"},
    {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
};

// The session drives one TForm1 at a time. For each press of Button1 or Button2 it keeps a
// prediction taken just before the handler runs and checks it just after. Between actions it keeps
// a running model: the total, the chart point count and Edit1's text. Each result is compared
// against that model and against the window's own flags and fields.
class BptrainerSession : public tk::testing::RandomSession {
public:
    explicit BptrainerSession(std::uint64_t seed) : RandomSession(seed) { Start(); }
    // The window goes first. The global Form1 is then cleared, so it never points at a destroyed
    // window.
    ~BptrainerSession() override
    {
        form_.reset();
        Form1 = nullptr;
    }

    // The program starts (again, after "Iesire"): a new window, the generator
    // from its first state.
    void Start()
    {
        // The watched fields belong to the window about to be destroyed, so the record of typing
        // is dropped before the reset.
        typed_.Forget();
        form_.reset();
        ResetRandomSeed();
        // Form1 is pointed at the new window, so code that reaches the window through the global
        // sees this one.
        form_ = std::make_unique<TForm1>();
        Form1 = form_.get();
        // Every field is watched, so a check can skip a field whose text the session typed rather
        // than the window wrote.
        for (tk::Edit* field : AllFields())
            typed_.Watch(field);
        WatchPresses();
        // A new window has a total of 0, an empty chart and an empty Edit1, and the model starts
        // the same.
        total_ = 0;
        points_ = 0;
        totalText_.clear();
        form_->Show();
        tk::testing::ProcessEvents();
    }

    // A count above MaxCycles is replaced only when it would actually train, that is, when the
    // total plus the count still fits in std::int32_t. With a total of 10, "100" is replaced by 0
    // to 50. "2147483647" is kept, because 10 + 2147483647 exceeds the maximum and the press will
    // be refused.
    Action Next() override
    {
        // A cycle count the next press would train for long is replaced first.
        if (const auto cycles = WholeNumber(form_->Edit7->Text());
            cycles && *cycles > MaxCycles &&
            std::int64_t{form_->State.TotalCycles} + *cycles <= std::numeric_limits<std::int32_t>::max())
            return TypeInto("cycles typing", "Edit7", form_->Edit7, QString::number(random_.Between(0, MaxCycles)),
                            true);

        // The weights add up to 111. Option clicks take 25, presses of Button2 take 20, and a
        // resize or "Iesire" takes 1 each, so restarts stay rare.
        switch (random_.Weighted({25, 5, 8, 10, 10, 4, 3, 10, 20, 4, 6, 4, 1, 1})) {
        case 0:
            return OptionClick();
        case 1:
            return OptionKey();
        case 2:
            return TypeInto("count typing", "Edit6", form_->Edit6, HiddenCountText(), true);
        case 3:
            return TypeInto("rate typing", "Edit8", form_->Edit8, RateText(), true);
        case 4:
            return TypeInto("cycles typing", "Edit7", form_->Edit7, CyclesText(), true);
        // Editing keys go to one of the three fields the handlers read.
        case 5: {
            const QString name = random_.Pick(std::vector<QString>{"Edit6", "Edit7", "Edit8"});
            return EditingKey("editing keys", name, FieldNamed(name));
        }
        case 6:
            return TypeIntoOtherField();
        case 7:
            return PressButton("Button1", form_->Button1);
        case 8:
            return PressButton("Button2", form_->Button2);
        case 9:
            return PressByKey();
        case 10:
            return ClickAnywhere(form_.get(), "Form1");
        case 11:
            return KeyToFocus(form_.get(), "Form1", FocusKeys);
        case 12: {
            // Sizes run from 200 x 150 to 1200 x 900, both smaller and larger than the window's
            // own.
            const QSize size(random_.Between(200, 1200), random_.Between(150, 900));
            return {"resizes", QString("resize to %1 x %2").arg(size.width()).arg(size.height()),
                    [this, size] { form_->resize(size); }};
        }
        default:
            // The click closes the window; Perform sees that the window is gone and starts the
            // program again.
            return {"Iesire", "BitBtn1 click", [this] { tk::testing::Click(form_->BitBtn1); }};
        }
    }

    // Runs an action; a window that closed ends the program, which starts again.
    void Perform(const Action& action) override
    {
        // Counts are taken before the action, so that only the dialogs this action raised are
        // judged.
        warningsBefore_ = Dialogs().warnings.size();
        errorsBefore_ = Dialogs().errors.size();
        beepsBefore_ = Dialogs().beeps;
        // These lists start empty and are filled during action.run() by the predictions the signal
        // handlers make.
        expectedWarnings_.clear();
        allowedErrors_.clear();
        problems_.clear();
        // The flags before the action are kept for the latch check in CheckFlags.
        flagsBefore_ = Flags();
        restarted_ = false;
        action.run();
        typed_.Stop();
        Count(action.kind);
        // Pending events are handled before the dialogs are counted and the window's visibility is
        // read.
        tk::testing::ProcessEvents();
        CheckDialogs();
        // A hidden window means the program ended; the restart is remembered so that flags falling
        // back to false are not reported.
        if (!form_->isVisible()) {
            Count("program ended and started again");
            Start();
            restarted_ = true;
        }
    }

    // The checks of CheckDialogs and of the two presses have already added to problems_ during
    // Perform; these add what must hold after any action.
    QStringList Problems() override
    {
        CheckFlags();
        CheckTotalAndChart();
        CheckFields();
        return problems_;
    }

private:
    static tk::testing::RecordedDialogs& Dialogs() { return tk::testing::Dialogs(); }
    void Problem(const QString& text) { problems_ << text; }

    // All twelve fields, in the order of their names.
    std::vector<tk::Edit*> AllFields() const
    {
        const TForm1& f = *form_;
        return {f.Edit1, f.Edit2, f.Edit3, f.Edit4,  f.Edit5,  f.Edit6,
                f.Edit7, f.Edit8, f.Edit9, f.Edit10, f.Edit11, f.Edit12};
    }
    // Both lists run in pattern order, 1 to 4. For the desired values this is Edit2, Edit5, Edit3,
    // Edit4, not the order of their names.
    std::vector<tk::Edit*> OutputFields() const { return {form_->Edit9, form_->Edit10, form_->Edit11, form_->Edit12}; }
    std::vector<tk::Edit*> TargetFields() const { return {form_->Edit2, form_->Edit5, form_->Edit3, form_->Edit4}; }
    // The six weights, then the three thresholds.
    QStringList DiagramCaptions() const
    {
        QStringList captions;
        // The same nine labels, in the order that CheckRun's indexes 0 to 5 (weights) and 6 to 8
        // (thresholds) assume.
        for (const tk::Label* label : {form_->Label7, form_->Label8, form_->Label10, form_->Label9, form_->Label12,
                                       form_->Label11, form_->Label4, form_->Label6, form_->Label13})
            captions << label->Caption();
        return captions;
    }
    QStringList Texts(const std::vector<tk::Edit*>& fields) const
    {
        QStringList texts;
        for (const tk::Edit* field : fields)
            texts << field->Text();
        return texts;
    }

    // ---- The model of the presses ----------------------------------------------

    struct FlagState {
        bool init = false, train = false, ready = false;
    };
    // InitAllowed, TrainAllowed, WeightsReady, read straight from the window.
    FlagState Flags() const { return {form_->InitAllowed, form_->TrainAllowed, form_->WeightsReady}; }

    // What a press of a button or a hidden-neuron choice must do, worked out from
    // what the window shows just before its handler runs.
    struct Press {
        // refused and refusal hold the warning the press must meet. cycles holds the count an
        // accepted run trains.
        bool refused = false;
        QString refusal;
        int cycles = 0;
        // The "Before" values and the dialog counts record the window as it stood when the button
        // went down.
        std::int32_t totalBefore = 0;
        int pointsBefore = 0;
        bool clearsChart = false;
        QStringList outputsBefore;
        QStringList labelsBefore;
        QString rateText, cyclesText, countText;
        int hiddenCount = 0;  // of the network it builds; 0: none
        qsizetype warnings = 0, errors = 0;
    };

    void WatchPresses()
    {
        TForm1* f = form_.get();
        // pressed comes before the handler (which runs on clicked), and only from
        // an enabled button; the slots on clicked run after the handler.
        QObject::connect(f->Button1, &QPushButton::pressed, f, [this] { press_ = PredictInitialisation(); });
        QObject::connect(f->Button1, &QPushButton::clicked, f, [this] { CheckInitialisation(); });
        QObject::connect(f->Button2, &QPushButton::pressed, f, [this] { press_ = PredictRun(); });
        QObject::connect(f->Button2, &QPushButton::clicked, f, [this] { CheckRun(); });
        // An item's toggled comes before its group's click handler, the group's
        // idToggled (connected later than the handler) after it.
        for (int i = 0; i < 2; ++i)
            QObject::connect(f->RadioGrupNeuroni->Item(i), &QAbstractButton::toggled, f, [this, i](bool on) {
                if (on)
                    choice_ = PredictHiddenChoice(i);
            });
        QObject::connect(f->RadioGrupNeuroni->findChild<QButtonGroup*>(), &QButtonGroup::idToggled, f,
                         [this](int id, bool on) {
                             if (on)
                                 CheckHiddenChoice(id);
                         });
    }

    // Captures what a refused press must leave unchanged, and where this press's dialogs begin.
    Press Snapshot() const
    {
        Press p;
        p.totalBefore = form_->State.TotalCycles;
        p.pointsBefore = form_->Series1->Count();
        p.outputsBefore = Texts(OutputFields());
        p.labelsBefore = DiagramCaptions();
        p.warnings = Dialogs().warnings.size();
        p.errors = Dialogs().errors.size();
        return p;
    }

    // The count of a random network, or the refusal its text meets.
    void PredictCount(Press& p) const
    {
        // A count that does not parse, or lies outside 1 to MaxHiddenCount, is refused. "abc", "0"
        // and "1001" are refused; "4" builds four hidden neurons.
        const auto count = WholeNumber(form_->Edit6->Text());
        if (!count || *count < 1 || *count > MaxHiddenCount) {
            p.refused = true;
            p.refusal = HiddenCountRefusal();
        } else {
            p.hiddenCount = *count;
        }
    }

    // Item 0 always builds two neurons with fixed weights. Item 1 takes the count from Edit6. With
    // no item chosen (index -1), the network already held is kept.
    Press PredictInitialisation()
    {
        Press p = Snapshot();
        p.countText = form_->Edit6->Text();
        switch (form_->RadioGrupNeuroni->ItemIndex()) {
        case 0:
            p.hiddenCount = 2;
            break;
        case 1:
            PredictCount(p);
            break;
        default:
            p.hiddenCount = form_->State.HiddenCount;  // the network stays
        }
        if (p.refused)
            expectedWarnings_ << p.refusal;
        return p;
    }

    // The prediction made when the button went down, which its click consumes.
    std::optional<Press> TakePress(const char* button)
    {
        // std::exchange empties press_, so a second click without a new press is reported instead
        // of reusing a stale prediction.
        if (!press_)
            Problem(QString("%1 clicked without being pressed").arg(button));
        return std::exchange(press_, std::nullopt);
    }

    // A refused initialisation must empty a count that is not a whole number, and leave the total,
    // the chart and the outputs as they were. An accepted one resets the model to zero and sets
    // WeightsReady. It must build the predicted count, empty the outputs, and write numeric weight
    // labels only for two hidden neurons, leaving them empty otherwise.
    void CheckInitialisation()
    {
        const auto pressed = TakePress("Button1");
        if (!pressed)
            return;
        const Press& p = *pressed;
        const TForm1& f = *form_;
        if (p.refused) {
            Count("initialisations refused");
            // Only a text that does not parse must be emptied; a whole number out of range may
            // stay.
            if (!WholeNumber(p.countText) && !f.Edit6->Text().isEmpty())
                Problem(QString("the count '%1' was not emptied").arg(f.Edit6->Text()));
            if (f.State.TotalCycles != p.totalBefore || f.Series1->Count() != p.pointsBefore ||
                Texts(OutputFields()) != p.outputsBefore)
                Problem("a refused initialisation changed the total, the chart or the outputs");
            return;
        }
        Count("initialisations");
        total_ = 0;
        points_ = 0;
        if (!f.WeightsReady)
            Problem("WeightsReady is not set after an initialisation");
        if (f.State.HiddenCount != p.hiddenCount)
            Problem(QString("the initialisation built %1 hidden neurons, not %2")
                        .arg(f.State.HiddenCount)
                        .arg(p.hiddenCount));
        if (Texts(OutputFields()) != QStringList(4, QString()))
            Problem("the outputs are not empty after an initialisation: " + Join(Texts(OutputFields())));
        const QStringList weights = {f.Label7->Caption(), f.Label8->Caption(),  f.Label10->Caption(),
                                     f.Label9->Caption(), f.Label12->Caption(), f.Label11->Caption()};
        for (const QString& weight : weights)
            if (f.State.HiddenCount == 2 ? !Number(weight) : !weight.isEmpty())
                Problem(QString("weight label '%1' after initialising %2 hidden neurons")
                            .arg(weight)
                            .arg(f.State.HiddenCount));
    }

    // The tests follow this order, so the first one met decides. Rate "abc" with cycles "-5" meets
    // MissingValues, not NegativeCycles. The sum is taken in std::int64_t so that it cannot
    // overflow: a total of 2147483000 plus 1000 is refused as too large.
    Press PredictRun()
    {
        Press p = Snapshot();
        // Under the first display option the chart holds only the next run's points.
        p.clearsChart = form_->RadioGroupEroare->ItemIndex() == 0;
        p.rateText = form_->Edit8->Text();
        p.cyclesText = form_->Edit7->Text();
        const auto rate = Number(p.rateText);
        const auto cycles = WholeNumber(p.cyclesText);
        p.refused = true;
        if (!rate || !cycles)
            p.refusal = MissingValues;
        else if (*cycles < 0)
            p.refusal = NegativeCycles;
        else if (std::int64_t{p.totalBefore} + *cycles > std::numeric_limits<std::int32_t>::max())
            p.refusal = TotalTooLarge();
        else
            p.refused = false;
        if (p.refused) {
            expectedWarnings_ << p.refusal;
        } else {
            p.cycles = *cycles;
            // An accepted run may still diverge, for example at rate 1e6, so the overflow error is
            // allowed for it.
            allowedErrors_ << Overflow;
        }
        return p;
    }

    void CheckRun()
    {
        const auto pressed = TakePress("Button2");
        if (!pressed)
            return;
        const Press& p = *pressed;
        const TForm1& f = *form_;
        // The count the chart starts from: 0 under the first display option, otherwise the points
        // already shown.
        const int base = p.clearsChart ? 0 : p.pointsBefore;
        const QStringList errors = Dialogs().errors.mid(p.errors);
        // A text that does not parse must be emptied, whichever refusal the press meets.
        const bool emptied = !Number(p.rateText) || !WholeNumber(p.cyclesText);
        if (p.refused || emptied) {
            if (!Number(p.rateText) && !f.Edit8->Text().isEmpty())
                Problem(QString("the rate '%1' was not emptied").arg(f.Edit8->Text()));
            if (!WholeNumber(p.cyclesText) && !f.Edit7->Text().isEmpty())
                Problem(QString("the cycle count '%1' was not emptied").arg(f.Edit7->Text()));
        }
        // A refused run must keep the total and the outputs. The chart must hold base points, so
        // under the first display option even a refused run leaves it empty.
        if (p.refused) {
            Count("runs refused: " + p.refusal.left(40));
            if (f.State.TotalCycles != p.totalBefore || f.Series1->Count() != base ||
                Texts(OutputFields()) != p.outputsBefore)
                Problem("a refused run changed the total, the chart or the outputs");
            points_ = base;
            return;
        }
        // The count is read rather than predicted, because a run that overflows stops after an
        // unknown number of cycles.
        points_ = f.Series1->Count();
        if (errors.isEmpty()) {
            Count("runs completed");
            Count("cycles trained", p.cycles);
            // Edit1 must then read the new total.
            total_ += p.cycles;
            totalText_ = tk::GeneralText(total_);
            // A completed run adds exactly its cycles. When the chart was cleared, its points lie
            // at the next whole cycles. With a total of 300 before and 7 cycles, they lie at x =
            // 301 to 307.
            if (points_ != base + p.cycles)
                Problem(QString("a run of %1 cycles left %2 points, not %3")
                            .arg(p.cycles)
                            .arg(points_)
                            .arg(base + p.cycles));
            else if (p.clearsChart)
                for (int i = 0; i < points_; ++i)
                    if (f.Series1->Points()[i].x() != p.totalBefore + 1 + i) {
                        Problem(QString("point %1 of the run lies at x = %2").arg(i).arg(f.Series1->Points()[i].x()));
                        break;
                    }
            // Each output written by a run must read as a number from 0 to 1.
            for (const tk::Edit* output : OutputFields()) {
                const auto value = Number(output->Text());
                if (!value || *value < 0 || *value > 1)
                    Problem(QString("after a run an output reads '%1'").arg(output->Text()));
            }
            // Two hidden neurons show their weights, and their thresholds or "0"
            // when none are used; other networks show no weight.
            const QStringList captions = DiagramCaptions();
            // The rules by case: without two hidden neurons, the weights are empty and the
            // thresholds are not checked. With two neurons and the second threshold option, the
            // thresholds read "0". Every other label must read as a number.
            const bool thresholds = f.RadioGroupPrag->ItemIndex() == 0;
            for (int i = 0; i < 9; ++i) {
                const bool shown = f.State.HiddenCount == 2;
                const bool threshold = i >= 6;
                const bool good = !shown                     ? (threshold || captions[i].isEmpty())
                                  : threshold && !thresholds ? captions[i] == "0"
                                                             : Number(captions[i]).has_value();
                if (!good) {
                    Problem(QString("after a run with %1 hidden neurons the diagram reads %2")
                                .arg(f.State.HiddenCount)
                                .arg(Join(captions)));
                    break;
                }
            }
        } else {
            // An overflow must keep the total, the outputs and the diagram. It may leave from 0 up
            // to all of the run's points after base.
            Count("runs ended by overflow");
            if (f.State.TotalCycles != p.totalBefore)
                Problem("a run that overflowed changed the total");
            if (points_ < base || points_ > base + p.cycles)
                Problem(QString("a run of %1 cycles that overflowed left %2 points, from %3")
                            .arg(p.cycles)
                            .arg(points_)
                            .arg(base));
            if (Texts(OutputFields()) != p.outputsBefore || DiagramCaptions() != p.labelsBefore)
                Problem("a run that overflowed rewrote the outputs or the diagram");
        }
    }

    // withdrawn: the item ends up unchosen again. refused: a warning comes with the withdrawal.
    // emptiesCount: Edit6 must end up empty.
    struct Choice {
        bool withdrawn = false;
        bool refused = false;
        int hiddenCount = 0;
        bool emptiesCount = false;
    };

    // Item 0 always gives two neurons. For item 1, a text that is not a whole number is emptied
    // and the choice withdrawn silently. A whole number out of range is withdrawn with a warning:
    // "abc" is silent, "0" warns.
    Choice PredictHiddenChoice(int item)
    {
        Choice c;
        const QString count = form_->Edit6->Text();
        c.emptiesCount = !WholeNumber(count);
        if (item == 0) {
            c.hiddenCount = 2;
            return c;
        }
        Press p;
        PredictCount(p);
        c.withdrawn = p.refused;
        c.refused = p.refused && !c.emptiesCount;  // an empty or emptied count is withdrawn silently
        if (c.refused)
            expectedWarnings_ << p.refusal;
        c.hiddenCount = p.hiddenCount;
        return c;
    }

    void CheckHiddenChoice(int item)
    {
        // The item's toggled signal must have left a prediction before the group reports the
        // choice.
        if (!choice_)
            return Problem("a hidden-neuron choice without its item being checked");
        const Choice c = *std::exchange(choice_, std::nullopt);
        const TForm1& f = *form_;
        if (c.emptiesCount && !f.Edit6->Text().isEmpty())
            Problem(QString("the count '%1' was not emptied").arg(f.Edit6->Text()));
        if (c.withdrawn) {
            Count("hidden-neuron choices withdrawn");
            // A withdrawn choice must leave no item chosen.
            if (f.RadioGrupNeuroni->ItemIndex() != -1)
                Problem(QString("hidden-neuron item %1 stays chosen without a valid count").arg(item));
            return;
        }
        Count("hidden-neuron choices");
        // An accepted choice keeps its item and builds the predicted count.
        if (f.RadioGrupNeuroni->ItemIndex() != item || f.State.HiddenCount != c.hiddenCount)
            Problem(QString("hidden-neuron item %1 left item %2 and %3 hidden neurons, not %4")
                        .arg(item)
                        .arg(f.RadioGrupNeuroni->ItemIndex())
                        .arg(f.State.HiddenCount)
                        .arg(c.hiddenCount));
    }

    // ---- What must hold after every action -------------------------------------

    void CheckDialogs()
    {
        // The warnings must be exactly the expected ones, in order, each with one beep. An error
        // counts only when a prediction allowed it.
        const auto& d = Dialogs();
        const QStringList warnings = d.warnings.mid(warningsBefore_);
        const QStringList errors = d.errors.mid(errorsBefore_);
        if (warnings != expectedWarnings_)
            Problem(QString("warnings %1, expected %2").arg(Join(warnings), Join(expectedWarnings_)));
        if (d.beeps - beepsBefore_ != warnings.size())
            Problem(QString("%1 beeps for %2 warnings").arg(d.beeps - beepsBefore_).arg(warnings.size()));
        for (const QString& error : errors)
            if (!allowedErrors_.contains(error))
                Problem(QString("error reported: '%1' (allowed %2)").arg(error, Join(allowedErrors_)));
    }

    void CheckFlags()
    {
        const TForm1& f = *form_;
        const FlagState now = Flags();
        // Button1 follows InitAllowed. Button2 needs both TrainAllowed and WeightsReady.
        if (f.Button1->isEnabled() != now.init)
            Problem(QString("Button1 enabled %1, InitAllowed %2").arg(f.Button1->isEnabled()).arg(now.init));
        if (f.Button2->isEnabled() != (now.train && now.ready))
            Problem(QString("Button2 enabled %1, TrainAllowed %2, WeightsReady %3")
                        .arg(f.Button2->isEnabled())
                        .arg(now.train)
                        .arg(now.ready));
        // The flags only latch on. Outside a restart, a flag that falls from true to false is a
        // problem.
        if (!restarted_ && ((flagsBefore_.init && !now.init) || (flagsBefore_.train && !now.train) ||
                            (flagsBefore_.ready && !now.ready)))
            Problem("a latched flag was cleared");
        // InitAllowed must be set once the hidden-neuron and threshold options are both chosen.
        // TrainAllowed must be set once the function and learning options are chosen as well.
        const bool neurons = f.RadioGrupNeuroni->ItemIndex() >= 0, thresholds = f.RadioGroupPrag->ItemIndex() >= 0;
        if (neurons && thresholds && !now.init)
            Problem("both the hidden-neuron and the threshold options are chosen, but InitAllowed is not set");
        if (neurons && thresholds && f.RadioGroupFunctie->ItemIndex() >= 0 && f.RadioGroupInvatare->ItemIndex() >= 0 &&
            !now.train)
            Problem("all four options are chosen, but TrainAllowed is not set");
        if (now.train && !now.init)
            Problem("TrainAllowed without InitAllowed");
    }

    void CheckTotalAndChart()
    {
        const TForm1& f = *form_;
        // The window's total must equal the sum of the runs completed since the last
        // initialisation.
        if (f.State.TotalCycles != total_)
            Problem(QString("TotalCycles is %1, the runs since the last initialisation add up to %2")
                        .arg(f.State.TotalCycles)
                        .arg(total_));
        // Edit1 is checked only while the session has not typed into it.
        if (!typed_.Typed(f.Edit1) && f.Edit1->Text() != totalText_)
            Problem(QString("Edit1 reads '%1', not '%2'").arg(f.Edit1->Text(), totalText_));
        if (f.Series1->Count() != points_)
            Problem(QString("the chart holds %1 points, not %2").arg(f.Series1->Count()).arg(points_));
        // Points lie at whole cycles from 1 up. The bound of total_ + MaxCycles leaves room for
        // the points of a run that overflowed, which the total does not count. Errors must be
        // finite and non-negative.
        for (const QPointF& p : f.Series1->Points())
            if (!std::isfinite(p.y()) || p.y() < 0 || p.x() < 1 || p.x() > total_ + MaxCycles ||
                p.x() != std::floor(p.x())) {
                Problem(QString("a chart point lies at (%1, %2)").arg(p.x()).arg(p.y()));
                break;
            }
        const auto& axis = const_cast<TForm1&>(f).Chart1->LeftAxis();
        // The error axis must run over a finite range whose minimum is not above its maximum.
        if (!(axis.Minimum() <= axis.Maximum()) || !std::isfinite(axis.Minimum()) || !std::isfinite(axis.Maximum()))
            Problem(QString("the error axis runs from %1 to %2").arg(axis.Minimum()).arg(axis.Maximum()));
    }

    void CheckFields()
    {
        const TForm1& f = *form_;
        for (const tk::Edit* output : OutputFields()) {
            // Outputs the session typed are skipped, as are empty ones.
            if (typed_.Typed(output) || output->Text().isEmpty())
                continue;
            const auto value = Number(output->Text());
            if (!value || *value < 0 || *value > 1)
                Problem(QString("an output reads '%1'").arg(output->Text()));
        }
        // The desired values of the function chosen, patterns 1 to 4.
        static const int tables[3][4] = {{0, 0, 0, 1}, {0, 1, 1, 1}, {0, 1, 1, 0}};
        // The rows hold the truth tables of AND, OR and XOR, for function items 0 to 2. With no
        // function chosen, the fields must be empty. Otherwise they hold the value with one
        // decimal, such as "1.0" in the locale's separator.
        const int function = f.RadioGroupFunctie->ItemIndex();
        const auto targets = TargetFields();
        for (int i = 0; i < 4; ++i) {
            if (typed_.Typed(targets[i]))
                continue;
            const QString expected = function < 0 ? QString() : tk::FixedText(tables[function][i], 3, 1);
            if (targets[i]->Text() != expected)
                Problem(QString("desired value %1 reads '%2', not '%3'").arg(i + 1).arg(targets[i]->Text(), expected));
        }
        // A label may be empty, but a caption the window wrote must parse as a number.
        for (const tk::Label* label :
             {f.Label7, f.Label8, f.Label10, f.Label9, f.Label12, f.Label11, f.Label4, f.Label6, f.Label13})
            if (!label->Caption().isEmpty() && !Number(label->Caption()))
                Problem(QString("a diagram label reads '%1'").arg(label->Caption()));
        // A count of 0 stands for no network built yet.
        if (f.State.HiddenCount < 0 || f.State.HiddenCount > MaxHiddenCount)
            Problem(QString("%1 hidden neurons").arg(f.State.HiddenCount));
    }

    // ---- Actions ------------------------------------------------------------------

    Action OptionClick()
    {
        struct Group {
            tk::RadioGroup* group;
            const char* name;
        };
        const std::vector<Group> groups = {{form_->RadioGroupFunctie, "RadioGroupFunctie"},
                                           {form_->RadioGrupNeuroni, "RadioGrupNeuroni"},
                                           {form_->RadioGroupInvatare, "RadioGroupInvatare"},
                                           {form_->RadioGroupPrag, "RadioGroupPrag"},
                                           {form_->RadioGroupEroare, "RadioGroupEroare"}};
        // The hidden-neuron group is picked most often (4 of 13), because its items run the count
        // checks.
        const Group& g = groups[random_.Weighted({3, 4, 2, 2, 2})];
        const int count = g.group->findChildren<QRadioButton*>().size();
        // Any item of the group, counted from its radio buttons.
        const int item = random_.Below(count);
        return {"option clicks", QString("%1 item %2 click").arg(g.name).arg(item),
                [radio = g.group->Item(item)] { tk::testing::ClickOptionItem(radio); }};
    }

    // Space or an arrow on an option item, as a keyboard user chooses.
    Action OptionKey()
    {
        const std::vector<tk::RadioGroup*> groups = {form_->RadioGroupFunctie, form_->RadioGrupNeuroni,
                                                     form_->RadioGroupInvatare, form_->RadioGroupPrag,
                                                     form_->RadioGroupEroare};
        tk::RadioGroup* group = random_.Pick(groups);
        const int item = random_.Below(group->findChildren<QRadioButton*>().size());
        const std::vector<std::pair<int, const char*>> keys = {
            {Qt::Key_Space, "Space"}, {Qt::Key_Down, "Down"}, {Qt::Key_Up, "Up"}, {Qt::Key_Right, "Right"}};
        const auto& key = random_.Pick(keys);
        return {"option keys", QString("%1 item %2 key %3").arg(group->title().trimmed()).arg(item).arg(key.second),
                [radio = group->Item(item), key = key.first] {
                    // The focus is put on the item first, so the key acts where a keyboard user
                    // would press it.
                    radio->setFocus();
                    tk::testing::PressKey(radio, key);
                }};
    }

    QString HiddenCountText()
    {
        // Of 80, 60 give a count from 1 to 6. The rest give the limit itself, fixed odd texts, or
        // random typing.
        switch (random_.Weighted({60, 2, 12, 6})) {
        case 0:
            return QString::number(random_.Between(1, 6));
        case 1:
            return QString::number(MaxHiddenCount);
        case 2:
            return random_.Pick(
                std::vector<QString>{"0", "-1", "1001", "abc", "", " 3", "2.0", "3e0", "+2", "99999999999", "\u0663"});
        default:
            return tk::testing::RandomTypedText(random_, tk::DecimalSeparator());
        }
    }

    QString RateText()
    {
        const QChar separator = tk::DecimalSeparator();
        switch (random_.Weighted({50, 10, 15, 10, 15})) {
        case 0:
            // Removing '-' keeps these rates non-negative.
            return tk::testing::RandomDecimalText(random_, separator, 5).remove('-');
        case 1:
            return tk::testing::RandomDecimalText(random_, separator, 50);
        case 2:
            // Large rates such as 1e6 can drive a run to overflow.
            return random_.Pick(std::vector<QString>{"1e6", "-1e6", "1e3", "1e300", "1e100", "0", "-0", "1E2"});
        case 3:
            return random_.Pick(std::vector<QString>{"", "nan", "inf", "-inf", "1e400", "abc",
                                                     QString("0%1%2").arg(separator == '.' ? ',' : '.').arg(5)});
        default:
            return tk::testing::RandomTypedText(random_, separator);
        }
    }

    QString CyclesText()
    {
        switch (random_.Weighted({70, 10, 10, 10})) {
        case 0:
            return QString::number(random_.Between(0, MaxCycles));
        case 1:
            return random_.Pick(std::vector<QString>{"-5", "-1", "", "abc", "1e1", "10.0", " 7", "2147483648"});
        case 2:
            // Refused unless the total is 0; Next() replaces it before a press then.
            return random_.Pick(std::vector<QString>{"2147483647", "2147483000", "100"});
        default:
            return tk::testing::RandomTypedText(random_, tk::DecimalSeparator());
        }
    }

    tk::Edit* FieldNamed(const QString& name) const
    {
        // Any name other than Edit6 or Edit7 gives Edit8.
        return name == "Edit6" ? form_->Edit6 : name == "Edit7" ? form_->Edit7 : form_->Edit8;
    }

    Action TypeIntoOtherField()
    {
        // These are fields the window writes: the total, the desired values and the outputs.
        // Typing into them marks them as typed, so the checks skip them.
        const std::vector<std::pair<tk::Edit*, const char*>> fields = {
            {form_->Edit1, "Edit1"},   {form_->Edit2, "Edit2"},   {form_->Edit5, "Edit5"},
            {form_->Edit3, "Edit3"},   {form_->Edit4, "Edit4"},   {form_->Edit9, "Edit9"},
            {form_->Edit10, "Edit10"}, {form_->Edit11, "Edit11"}, {form_->Edit12, "Edit12"}};
        const auto& field = random_.Pick(fields);
        return TypeInto("other typing", field.second, field.first,
                        tk::testing::RandomTypedText(random_, tk::DecimalSeparator()), false);
    }

    Action PressButton(const QString& name, tk::Button* button)
    {
        return {name + " clicks", name + " click", [button] { tk::testing::Click(button); }};
    }

    Action PressByKey()
    {
        // Button1 is chosen 40% of the time and Button2 60%. Either is pressed by Space or Return
        // after taking the focus.
        const bool first = random_.Percent(40);
        const bool space = random_.Percent(50);
        tk::Button* button = first ? form_->Button1 : form_->Button2;
        return {"button keys", QString("Button%1 key %2").arg(first ? 1 : 2).arg(space ? "Space" : "Return"),
                [button, space] {
                    button->setFocus();
                    tk::testing::PressKey(button, space ? Qt::Key_Space : Qt::Key_Return);
                }};
    }

    // The window Form1 points at, owned by the session.
    std::unique_ptr<TForm1> form_;

    // The model: the cycles of the runs completed since the last initialisation,
    // the points the chart must hold, and Edit1's text after the last run.
    std::int32_t total_ = 0;
    // points_ is set after each press of Button2 and reset to 0 by an initialisation or a restart.
    int points_ = 0;
    QString totalText_;

    // press_ is set when a button goes down and consumed by its click. choice_ is set when a
    // hidden-neuron item is toggled on and consumed by the group's idToggled.
    std::optional<Press> press_;
    std::optional<Choice> choice_;
    // expectedWarnings_ and allowedErrors_ are filled by the predictions during each action and
    // checked in CheckDialogs.
    QStringList expectedWarnings_;
    QStringList allowedErrors_;
    qsizetype warningsBefore_ = 0, errorsBefore_ = 0;
    int beepsBefore_ = 0;
    FlagState flagsBefore_;
    bool restarted_ = false;  // the last action ended the program, which started again
    QStringList problems_;
};

using tk::testing::Separator;

// Builds a new session, and so a new window, for each seed.
const tk::testing::SessionStart Start = [](std::uint64_t seed) { return std::make_unique<BptrainerSession>(seed); };

// One session runs under each decimal separator, the point here and the comma below.
TEST(BptrainerRandomSession, PointSeparator) { tk::testing::RunRandomSession("bptrainer", Separator::Point, Start); }

TEST(BptrainerRandomSession, CommaSeparator) { tk::testing::RunRandomSession("bptrainer", Separator::Comma, Start); }

}  // namespace
