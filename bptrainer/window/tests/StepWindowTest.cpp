// The window of one cycle step by step: its button in the trainer, the numbers it
// shows (those of the traced cycle, which the core tests hold against a run),
// "Executa ciclul" as a press of "Antrenare" with a count of 1, how it follows the
// trainer, the lines it shows instead of numbers, copying, and what a screen
// reader learns of it.

#include "TrainerWindowFixture.h"
#include "testing/RowName.h"
#include "testing/ScreenReader.h"
#include "testing/WindowDriving.h"

#include "core/CycleTrace.h"
#include "reference/ReferenceTraining.h"
#include "toolkit/LocaleNumbers.h"
#include "window/CycleTable.h"
#include "window/StepWindow.h"

#include <QAccessible>
#include <QAccessibleTableCellInterface>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QWindow>
#include <cstring>
#include <functional>
#include <map>
#include <optional>

using namespace bptrainer;

namespace {

class StepWindowTest : public TrainerWindowTest {
protected:
    StepWindow* Step() const { return form->Step; }
    CycleTableModel* Model() const { return form->Step->Model(); }
    QString Heading() const { return form->Step->Heading->Caption(); }

    // The fixed network on the exclusive or, thresholds used, initialised, the
    // rate typed, the window open.
    void OpenOnFixedNetwork(LearningMode mode, const QString& rate = "0.5")
    {
        InitFixed(LogicXor, mode);
        tk::testing::ReplaceText(form->Edit8, rate);
        tk::testing::Click(form->StepButton);
        tk::testing::ProcessEvents();
    }
    CycleTrace Expected(LearningMode mode, bool thresholds = true, double rate = 0.5) const
    {
        return TraceNextCycle(form->State, mode, thresholds, rate);
    }
    int Column(const QString& spoken) const
    {
        for (int c = 0; c < Model()->columnCount(); ++c)
            if (Model()->headerData(c, Qt::Horizontal, Qt::AccessibleTextRole).toString() == spoken)
                return c;
        ADD_FAILURE() << "no column " << spoken.toStdString();
        return -1;
    }
};

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// ---- The button in the trainer ------------------------------------------------------

// In the free room below the two action buttons and above " Rezultate ", covering
// nothing; enabled exactly when "Antrenare" is, at every step of a session.
TEST_F(StepWindowTest, ButtonLiesInTheFreeRoomAndFollowsAntrenare)
{
    const QRect button = form->StepButton->geometry();
    EXPECT_EQ(form->StepButton->text(), "Pas cu pas...");
    EXPECT_GE(button.top(), form->Button1->geometry().bottom());
    EXPECT_GE(button.top(), form->Button2->geometry().bottom());
    EXPECT_LT(button.bottom(), form->GroupBox1->geometry().top());
    for (QObject* child : form->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        const bool control = widget != nullptr && widget != form->StepButton && !widget->isWindow();
        EXPECT_FALSE(control && widget->geometry().intersects(button)) << child->metaObject()->className();
    }

    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"shown", [] {}},
        {"function", [&] { tk::testing::ChooseOption(form->RadioGroupFunctie, LogicXor); }},
        {"mode", [&] { tk::testing::ChooseOption(form->RadioGroupInvatare, Batch); }},
        {"thresholds", [&] { tk::testing::ChooseOption(form->RadioGroupPrag, 0); }},
        {"neurons", [&] { tk::testing::ChooseOption(form->RadioGrupNeuroni, 0); }},
        {"initialised", [&] { tk::testing::Click(form->Button1); }},
        {"trained", [&] { Train("0.5", "2"); }},
        {"random choice withdrawn", [&] { tk::testing::ChooseOption(form->RadioGrupNeuroni, 1); }},
    };
    for (const auto& [name, step] : steps) {
        step();
        EXPECT_EQ(form->StepButton->isEnabled(), form->Button2->isEnabled()) << name;
    }
    EXPECT_TRUE(form->StepButton->isEnabled());
    EXPECT_TRUE(dialogs.warnings.isEmpty());
}

// A tool window of the trainer; pressed again while open, the button brings it
// forward without computing anything new; Escape and the close box hide it.
TEST_F(StepWindowTest, OpensAsAToolWindowAndClosesWithEscape)
{
    OpenOnFixedNetwork(PatternByPattern);
    ASSERT_TRUE(Step()->isVisible());
    EXPECT_EQ(Step()->Caption(), "Un ciclu pas cu pas");
    EXPECT_TRUE(Step()->isWindow());
    EXPECT_EQ(Step()->parentWidget(), form.get());
    EXPECT_TRUE(Step()->windowFlags().testFlag(Qt::Tool));
    EXPECT_EQ(Step()->Computations(), 1);

    tk::testing::Click(form->StepButton);
    EXPECT_TRUE(Step()->isVisible());
    EXPECT_EQ(Step()->Computations(), 1);

    tk::testing::PressKey(Step(), Qt::Key_Escape);
    EXPECT_FALSE(Step()->isVisible());
    tk::testing::Click(form->StepButton);
    ASSERT_TRUE(Step()->isVisible());
    // The close box: the window system asks the window to close.
    ASSERT_NE(Step()->windowHandle(), nullptr);
    Step()->windowHandle()->close();
    tk::testing::ProcessEvents();
    EXPECT_FALSE(Step()->isVisible());
}

// The first size shows every column of a pattern-by-pattern cycle of the fixed
// network and its first pattern whole, and fits a 1280 x 800 screen. (The tests'
// screen, 800 x 600, is narrower: there the window opens as large as the screen.)
TEST_F(StepWindowTest, FirstSizeShowsAWholePatternOfTheFixedNetwork)
{
    const QSize first = StepWindow::FirstClientSize;
    OpenOnFixedNetwork(PatternByPattern);
    EXPECT_TRUE(Step()->screen()->availableGeometry().contains(Step()->frameGeometry()));
    Step()->resize(first);
    tk::testing::ProcessEvents();
    CycleTableView* table = Step()->Table;
    EXPECT_EQ(table->horizontalScrollBar()->maximum(), 0);
    const int lastRowOfPattern1 = 3;  // its inputs, two hidden neurons, the output
    EXPECT_LE(table->rowViewportPosition(lastRowOfPattern1) + table->rowHeight(lastRowOfPattern1),
              table->viewport()->height());
    EXPECT_LE(Step()->frameGeometry().width(), 1280);
    EXPECT_LE(Step()->frameGeometry().height(), 800);
}

// ---- What it shows --------------------------------------------------------------------

struct ShownCase {
    const char* name;
    LearningMode mode;
    const char* heading;
};

class StepWindowShows : public StepWindowTest, public ::testing::WithParamInterface<ShownCase> {};

TEST_P(StepWindowShows, TheFixedNetworksFirstCycle)
{
    OpenOnFixedNetwork(GetParam().mode);
    EXPECT_EQ(Heading(), GetParam().heading);
    EXPECT_TRUE(Step()->Table->isVisible());
    EXPECT_EQ(Model()->rowCount(), GetParam().mode == Batch ? 4 : 16);
    EXPECT_TRUE(dialogs.beeps == 0 && dialogs.errors.isEmpty());

    // The first hidden neuron's net input of the first pattern, written out.
    EXPECT_EQ(Model()->ShortText(1, 0), "0.9088·0 + (-0.4214)·0 + 0.8281 = 0.8281");
    EXPECT_EQ(Model()->ShortText(0, 0), "Modelul 1: p1 = 0, p2 = 0, t = 0");
    EXPECT_EQ(Model()->RowHeader(3), "Neuronul de iesire");
}

INSTANTIATE_TEST_SUITE_P(XorRateHalf, StepWindowShows,
                         ::testing::Values(ShownCase{"PatternByPattern", PatternByPattern, "Ciclul 1: eroarea 1.07706"},
                                           ShownCase{"Batch", Batch, "Ciclul 1: eroarea 1.00549"}),
                         tk::testing::RowName);

// Every cell of every neuron, five of them here, is the traced value: six digits
// shown, the full value (which reads back to the same double) as its tooltip and
// its text for screen readers, in both modes, with and without thresholds.
TEST_F(StepWindowTest, EveryCellIsTheTracedValue)
{
    ChooseOptions(LogicXor, PatternByPattern, 0, 1);
    tk::testing::ReplaceText(form->Edit6, "5");
    tk::testing::ChooseOption(form->RadioGrupNeuroni, 1);
    tk::testing::Click(form->Button1);
    Train("0.5", "3");
    tk::testing::Click(form->StepButton);

    for (const LearningMode mode : {PatternByPattern, Batch}) {
        for (const int thresholds : {0, 1}) {
            tk::testing::ChooseOption(form->RadioGroupInvatare, mode);
            tk::testing::ChooseOption(form->RadioGroupPrag, thresholds);
            const CycleTrace trace = Expected(mode, thresholds == 0);
            SCOPED_TRACE(QString("mode %1, thresholds option %2").arg(mode).arg(thresholds).toStdString());
            ASSERT_EQ(Model()->rowCount(), static_cast<int>(trace.Updates.size()) * 7);
            const QString sum = mode == Batch ? "Σ " : "";
            // Column (spoken header without its pattern) -> value of hidden neuron i
            // or of the output neuron (i = -1), pattern column j of update u.
            using Value = std::function<std::optional<double>(const TracedUpdate&, int i, int j)>;
            const std::map<QString, Value> values = {
                {mode == Batch ? "a = σ(n)" : "Iesirea a = σ(n)",
                 [](const TracedUpdate& u, int i, int j) { return i < 0 ? u.Outputs(0, j) : u.HiddenOutputs(i, j); }},
                {mode == Batch ? "t − a" : "Eroarea t − a",
                 [](const TracedUpdate& u, int i, int j) -> std::optional<double> {
                     if (i < 0)
                         return u.Errors(0, j);
                     return std::nullopt;
                 }},
                {mode == Batch ? "δ" : "Gradientul local δ",
                 [](const TracedUpdate& u, int i, int j) { return i < 0 ? u.OutputDelta(0, j) : u.HiddenDelta(i, j); }},
                {"Δw1 = r·" + sum + "δ·p1",
                 [](const TracedUpdate& u, int i, int) -> std::optional<double> {
                     if (i < 0)
                         return std::nullopt;
                     return u.DeltaW1(i, 0);
                 }},
                {"Δw2 = r·" + sum + "δ·p2",
                 [](const TracedUpdate& u, int i, int) -> std::optional<double> {
                     if (i < 0)
                         return std::nullopt;
                     return u.DeltaW1(i, 1);
                 }},
                {"Δb = r·" + sum + "δ",
                 [](const TracedUpdate& u, int i, int) { return i < 0 ? u.DeltaB2(0, 0) : u.DeltaB1(i, 0); }},
                {"w spre iesire",
                 [](const TracedUpdate& u, int i, int) -> std::optional<double> {
                     if (i < 0)
                         return std::nullopt;
                     return u.Before.W2(0, i);
                 }},
                {"Δw spre iesire = r·" + sum + "δ·a",
                 [](const TracedUpdate& u, int i, int) -> std::optional<double> {
                     if (i < 0)
                         return std::nullopt;
                     return u.DeltaW2(0, i);
                 }},
                {"w1 dupa",
                 [](const TracedUpdate& u, int i, int) -> std::optional<double> {
                     if (i < 0)
                         return std::nullopt;
                     return u.After.W1(i, 0);
                 }},
                {"w2 dupa",
                 [](const TracedUpdate& u, int i, int) -> std::optional<double> {
                     if (i < 0)
                         return std::nullopt;
                     return u.After.W1(i, 1);
                 }},
                {"b dupa",
                 [](const TracedUpdate& u, int i, int) { return i < 0 ? u.After.B2(0, 0) : u.After.B1(i, 0); }},
                {"w spre iesire dupa",
                 [](const TracedUpdate& u, int i, int) -> std::optional<double> {
                     if (i < 0)
                         return std::nullopt;
                     return u.After.W2(0, i);
                 }},
            };
            int numbers = 0;
            for (int row = 0; row < Model()->rowCount(); ++row) {
                const TracedUpdate& u = trace.Updates[row / 7];
                const int within = row % 7;
                if (within == 0)
                    continue;  // the patterns' inputs and targets
                const int i = within == 6 ? -1 : within - 1;
                for (int column = 0; column < Model()->columnCount(); ++column) {
                    QString header = Model()->headerData(column, Qt::Horizontal, Qt::AccessibleTextRole).toString();
                    int j = 0;
                    if (header.startsWith("Modelul ")) {
                        j = header.mid(8, 1).toInt() - 1;
                        header = header.mid(11);
                    }
                    const QString shown = Model()->ShortText(row, column);
                    const QString full = Model()->data(Model()->index(row, column), Qt::ToolTipRole).toString();
                    EXPECT_EQ(Model()->data(Model()->index(row, column), Qt::AccessibleTextRole).toString(), full);
                    if (header.startsWith("n = ") || header.startsWith("Intrarea neta")) {
                        // The formula ends in the net input the run computed.
                        const double n = i < 0 ? u.OutputNet(0, j) : u.HiddenNet(i, j);
                        EXPECT_TRUE(shown.endsWith(" = " + tk::RoundedText(n, 6))) << shown.toStdString();
                        EXPECT_TRUE(SameBits(tk::ParseNumber(full.section(" = ", -1)), n)) << full.toStdString();
                        ++numbers;
                        continue;
                    }
                    const auto value = values.find(header);
                    ASSERT_NE(value, values.end()) << header.toStdString();
                    const std::optional<double> expected = value->second(u, i, j);
                    if (!expected) {
                        EXPECT_EQ(shown, "") << header.toStdString();
                        continue;
                    }
                    EXPECT_EQ(shown, tk::RoundedText(*expected, 6)) << header.toStdString() << " row " << row;
                    EXPECT_TRUE(SameBits(tk::ParseNumber(full), *expected) || (*expected == 0 && full == "0"))
                        << header.toStdString() << " row " << row << ": " << full.toStdString();
                    ++numbers;
                }
            }
            EXPECT_GT(numbers, 5 * 10);
        }
    }
}

// Without thresholds every threshold and its increment shows as 0.
TEST_F(StepWindowTest, ThresholdsNotUsedShowAsZero)
{
    OpenOnFixedNetwork(PatternByPattern);
    tk::testing::ChooseOption(form->RadioGroupPrag, 1);
    for (int row = 1; row < Model()->rowCount(); ++row) {
        if (row % 4 == 0)
            continue;
        EXPECT_EQ(Model()->ShortText(row, Column("Δb = r·δ")), "0");
        EXPECT_EQ(Model()->ShortText(row, Column("b dupa")), "0");
    }
    EXPECT_EQ(Model()->ShortText(1, 0), "0.9088·0 + (-0.4214)·0 + 0 = 0");
    EXPECT_TRUE(Step()->Settings->Caption().contains("nu se folosesc praguri"));
    EXPECT_EQ(Heading(), "Ciclul 1: eroarea " + tk::RoundedText(1.069037, 6));
}

// ---- "Executa ciclul" ------------------------------------------------------------------

// One cycle exactly as a press of "Antrenare" with a count of 1 runs it, in a
// second trainer: the same total, chart point, outputs, weights and network, the
// count field neither read nor changed; the window then shows the next cycle.
TEST_F(StepWindowTest, ExecutaCiclulRunsOneCycleAsAntrenare)
{
    TForm1 other;
    other.Show();
    tk::testing::ChooseOption(other.RadioGroupFunctie, LogicXor);
    tk::testing::ChooseOption(other.RadioGroupInvatare, PatternByPattern);
    tk::testing::ChooseOption(other.RadioGroupPrag, 0);
    tk::testing::ChooseOption(other.RadioGrupNeuroni, 0);
    tk::testing::Click(other.Button1);

    OpenOnFixedNetwork(PatternByPattern);
    tk::testing::ReplaceText(form->Edit7, "abc");  // not a count: never read
    for (int press = 1; press <= 2; ++press) {
        tk::testing::Click(Step()->RunButton);
        tk::testing::ProcessEvents();
        tk::testing::ReplaceText(other.Edit8, "0.5");
        tk::testing::ReplaceText(other.Edit7, "1");
        tk::testing::Click(other.Button2);
        tk::testing::ProcessEvents();

        EXPECT_EQ(form->Edit1->Text(), QString::number(press));
        EXPECT_EQ(form->Edit7->Text(), "abc");
        EXPECT_TRUE(SameBits(form->State, other.State));
        EXPECT_EQ(tk::testing::Points(form->Series1), tk::testing::Points(other.Series1));
        EXPECT_EQ(OutputTexts(), tk::testing::Texts({other.Edit9, other.Edit10, other.Edit11, other.Edit12}));
        EXPECT_EQ(WeightCaptions(), tk::testing::Captions({other.Label7, other.Label8, other.Label10, other.Label9,
                                                           other.Label12, other.Label11}));
    }
    // "Pe numarul de cicluri de antrenare": the chart shows the last press's point.
    EXPECT_EQ(PointXs(), (std::vector<double>{2}));
    EXPECT_EQ(Heading(), "Ciclul 3: eroarea " + tk::RoundedText(1.074880, 6));
    EXPECT_TRUE(dialogs.warnings.isEmpty() && dialogs.errors.isEmpty() && dialogs.beeps == 0);
}

// The point each press adds is the one the window announced; with "Pe numarul de
// cicluri total efectuat" the curve grows by one point per press.
TEST_F(StepWindowTest, EachPressAddsThePointTheWindowAnnounced)
{
    struct Announced {
        LearningMode mode;
        const char* errors[3];
    };
    for (const Announced& c : {Announced{PatternByPattern, {"1.07706", "1.07571", "1.07488"}},
                               Announced{Batch, {"1.00549", "1.00351", "1.00244"}}}) {
        SetUp();
        OpenOnFixedNetwork(c.mode);
        tk::testing::ChooseOption(form->RadioGroupEroare, 1);
        for (int press = 0; press < 3; ++press) {
            EXPECT_EQ(Heading(), QString("Ciclul %1: eroarea %2").arg(press + 1).arg(c.errors[press]));
            const double announced = Model()->Trace().CycleError;
            tk::testing::Click(Step()->RunButton);
            const auto points = tk::testing::Points(form->Series1);
            ASSERT_EQ(points.size(), static_cast<std::size_t>(press + 1));
            EXPECT_EQ(points.back(), QPointF(press + 1, announced));
        }
        TearDown();
    }
}

// A rate that does not parse: one line in the window, no beep while typing; the
// press then meets the refusal "Antrenare" meets, and the rate field is emptied.
TEST_F(StepWindowTest, UnparsableRateShowsOneLineAndThePressIsRefused)
{
    OpenOnFixedNetwork(PatternByPattern, "abc");
    EXPECT_EQ(Heading(), "Scrieti o rata de invatare (un numar) in campul \"Rata de invatare:\" al ferestrei de "
                         "antrenare pentru a vedea ciclul urmator.");
    EXPECT_FALSE(Step()->Table->isVisible());
    EXPECT_FALSE(Step()->Settings->isVisible());
    EXPECT_EQ(dialogs.beeps, 0);
    EXPECT_TRUE(dialogs.warnings.isEmpty());

    tk::testing::ReplaceText(form->Edit7, "5");
    tk::testing::Click(Step()->RunButton);
    EXPECT_EQ(dialogs.beeps, 1);
    ASSERT_EQ(dialogs.warnings.size(), 1);
    EXPECT_TRUE(dialogs.warnings[0].startsWith("Pentru demararea procesului de antrenare"));
    EXPECT_EQ(form->Edit8->Text(), "");
    EXPECT_EQ(form->Edit7->Text(), "5");
    EXPECT_EQ(form->State.TotalCycles, 0);
    EXPECT_TRUE(tk::testing::Points(form->Series1).empty());

    tk::testing::ReplaceText(form->Edit8, "0.5");
    EXPECT_EQ(Heading(), "Ciclul 1: eroarea 1.07706");
    EXPECT_TRUE(Step()->Table->isVisible());
}

// A rate that would overflow: one line instead of numbers; the press reports the
// error as "Antrenare" does, and the window follows the network it left.
TEST_F(StepWindowTest, OverflowingCycleShowsOneLineAndThePressReportsIt)
{
    OpenOnFixedNetwork(PatternByPattern, "100000");
    EXPECT_EQ(Heading(), "Ciclul urmator nu poate fi calculat: o valoare ar depasi domeniul numerelor.");
    EXPECT_TRUE(dialogs.errors.isEmpty());

    tk::testing::Click(Step()->RunButton);
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_TRUE(dialogs.errors[0].contains("Floating point overflow.")) << dialogs.errors[0].toStdString();
    EXPECT_EQ(form->State.TotalCycles, 0);
    // The cycles after it start from what the interrupted cycle left.
    const int computed = Step()->Computations();
    tk::testing::ReplaceText(form->Edit8, "0.001");
    EXPECT_GT(Step()->Computations(), computed);
    const CycleTrace expected = Expected(PatternByPattern, true, 0.001);
    if (expected.Outcome == CycleTrace::Result::Traced)
        EXPECT_TRUE(SameBits(Model()->Trace().CycleError, expected.CycleError));
    else
        EXPECT_TRUE(Heading().startsWith("Ciclul urmator nu poate fi calculat")) << Heading().toStdString();
}

// ---- Following the trainer -------------------------------------------------------------

// Open, the window follows every change the next cycle depends on; closed, it
// computes nothing until it opens again.
TEST_F(StepWindowTest, FollowsTheTrainerWhileOpenAndComputesNothingClosed)
{
    OpenOnFixedNetwork(PatternByPattern);
    const auto shows = [&](LearningMode mode, bool thresholds, double rate) {
        const CycleTrace expected = Expected(mode, thresholds, rate);
        const CycleTrace& shown = Model()->Trace();
        return shown.Mode == mode && shown.ThresholdsUsed == thresholds && shown.Cycle == expected.Cycle &&
               SameBits(shown.CycleError, expected.CycleError) &&
               Model()->rowCount() == static_cast<int>(expected.Updates.size()) * (form->State.HiddenCount + 2);
    };
    EXPECT_TRUE(shows(PatternByPattern, true, 0.5));
    tk::testing::ReplaceText(form->Edit8, "0.3");
    EXPECT_TRUE(shows(PatternByPattern, true, 0.3));
    tk::testing::ChooseOption(form->RadioGroupInvatare, Batch);
    EXPECT_TRUE(shows(Batch, true, 0.3));
    tk::testing::ChooseOption(form->RadioGroupPrag, 1);
    EXPECT_TRUE(shows(Batch, false, 0.3));
    tk::testing::ChooseOption(form->RadioGroupFunctie, LogicAnd);
    EXPECT_TRUE(shows(Batch, false, 0.3));
    tk::testing::ReplaceText(form->Edit6, "3");
    tk::testing::ChooseOption(form->RadioGrupNeuroni, 1);
    EXPECT_EQ(Model()->rowCount(), 5);
    EXPECT_TRUE(shows(Batch, false, 0.3));
    Train("0.3", "4");
    EXPECT_TRUE(shows(Batch, false, 0.3));
    EXPECT_EQ(Model()->Trace().Cycle, 5);
    tk::testing::Click(form->Button1);
    EXPECT_EQ(Model()->Trace().Cycle, 1);  // although Edit1 still shows 4
    EXPECT_EQ(form->Edit1->Text(), "4");
    EXPECT_TRUE(shows(Batch, false, 0.3));

    Step()->Close();
    const int computed = Step()->Computations();
    tk::testing::ReplaceText(form->Edit8, "0.5");
    tk::testing::ChooseOption(form->RadioGroupInvatare, PatternByPattern);
    tk::testing::ChooseOption(form->RadioGroupPrag, 0);
    Train("0.5", "2");
    tk::testing::Click(form->Button1);
    EXPECT_EQ(Step()->Computations(), computed);
    tk::testing::Click(form->StepButton);
    EXPECT_EQ(Step()->Computations(), computed + 1);
    EXPECT_TRUE(shows(PatternByPattern, true, 0.5));
}

// A long run is shown when it ends, not at every turn of the event loop.
TEST_F(StepWindowTest, LongRunIsShownWhenItEnds)
{
    using namespace std::chrono_literals;
    OpenOnFixedNetwork(Batch);
    tk::testing::ReplaceText(form->Edit7, "3000");
    const int before = Step()->Computations();
    int duringRun = -1;
    tk::testing::LongRunTime().perReading = 1ms;
    tk::testing::LongRunTime().onReading = [&](std::chrono::nanoseconds) { duringRun = Step()->Computations(); };
    tk::testing::Click(form->Button2);
    tk::testing::ProcessEvents();
    ASSERT_EQ(form->State.TotalCycles, 3000);
    EXPECT_EQ(duringRun, before);
    EXPECT_EQ(Step()->Computations(), before + 1);
    EXPECT_EQ(Model()->Trace().Cycle, 3001);
}

// ---- Keyboard, copying, screen readers ---------------------------------------------------

// Tab walks the table and the button, arrows move through the cells, Ctrl+C
// copies the whole cycle: a header row, a line per row, full values in the user's
// separator, the error last.
TEST_F(StepWindowTest, KeyboardWalksTheTableAndCopiesTheCycle)
{
    QLocale::setDefault(QLocale(QLocale::Romanian, QLocale::Romania));
    OpenOnFixedNetwork(PatternByPattern, "0,5");
    ASSERT_TRUE(QTest::qWaitForWindowActive(Step()));
    tk::testing::ProcessEvents();
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(Step()->Table));
    Step()->Table->setCurrentIndex(Model()->index(1, 0));
    tk::testing::PressKeyOnFocus(Qt::Key_Right);
    tk::testing::PressKeyOnFocus(Qt::Key_Down);
    EXPECT_EQ(Step()->Table->currentIndex(), Model()->index(2, 1));
    tk::testing::PressKeyOnFocus(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(Step()->RunButton));
    tk::testing::PressKeyOnFocus(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(Step()->Table));

    QApplication::clipboard()->clear();
    tk::testing::PressKeyOnFocus(Qt::Key_C, Qt::ControlModifier);
    const QString copied = QApplication::clipboard()->text();
    EXPECT_EQ(copied, Model()->CopyText());
    ASSERT_TRUE(copied.endsWith('\n'));
    const QStringList lines = copied.chopped(1).split('\n');
    ASSERT_EQ(lines.size(), 1 + Model()->rowCount() + 1);
    EXPECT_TRUE(lines[0].startsWith("\tIntrarea neta n = w·p + w·p + b\tIesirea a = σ(n)\t")) << lines[0].toStdString();
    const QStringList hidden = lines[2].split('\t');
    ASSERT_EQ(hidden.size(), 1 + Model()->columnCount());
    EXPECT_EQ(hidden[0], "Modelul 1, neuronul ascuns 1");
    const double a = Model()->Trace().Updates[0].HiddenOutputs(0, 0);
    EXPECT_EQ(hidden[2], tk::ShortestText(a));
    EXPECT_TRUE(hidden[2].startsWith("0,69595")) << hidden[2].toStdString();
    EXPECT_TRUE(SameBits(tk::ParseNumber(hidden[2]), a));
    EXPECT_EQ(lines.back(), "Eroarea ciclului Σ(t − a)²\t" + tk::ShortestText(Model()->Trace().CycleError));

    tk::testing::PressKeyOnFocus(Qt::Key_Escape);
    EXPECT_FALSE(Step()->isVisible());
}

// Each cell reaches a screen reader with its full value and its row and column
// headers; the window says the cycle, the mode and the error.
TEST_F(StepWindowTest, ScreenReaderHearsEveryCellWithItsHeaders)
{
    OpenOnFixedNetwork(PatternByPattern);
    EXPECT_EQ(tk::testing::AccessibleDescription(Step()), "Ciclul 1, adaptare model cu model, eroarea 1.07706");
    QAccessibleInterface* table = tk::testing::Accessible(Step()->Table);
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->tableInterface(), nullptr);
    EXPECT_EQ(table->text(QAccessible::Name), "Valorile ciclului");
    EXPECT_EQ(table->tableInterface()->rowCount(), Model()->rowCount());

    const int row = 5;  // pattern 2, hidden neuron 1
    const int column = Column("Gradientul local δ");
    QAccessibleInterface* cell = table->tableInterface()->cellAt(row, column);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text(QAccessible::Name), tk::ShortestText(Model()->Trace().Updates[1].HiddenDelta(0, 0)));
    QAccessibleTableCellInterface* where = cell->tableCellInterface();
    ASSERT_NE(where, nullptr);
    // Qt makes the header cells anew for the caller, who hands them to the
    // accessibility cache to be deleted.
    const QList<QAccessibleInterface*> rowHeaders = where->rowHeaderCells();
    const QList<QAccessibleInterface*> columnHeaders = where->columnHeaderCells();
    ASSERT_EQ(rowHeaders.size(), 1);
    EXPECT_EQ(rowHeaders[0]->text(QAccessible::Name), "Modelul 2, neuronul ascuns 1");
    ASSERT_EQ(columnHeaders.size(), 1);
    EXPECT_EQ(columnHeaders[0]->text(QAccessible::Name), "Gradientul local δ");
    for (QAccessibleInterface* header : rowHeaders + columnHeaders)
        QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(header));

    tk::testing::ChooseOption(form->RadioGroupInvatare, Batch);
    EXPECT_EQ(tk::testing::AccessibleDescription(Step()), "Ciclul 1, adaptare in bloc, eroarea 1.00549");
    tk::testing::ReplaceText(form->Edit8, "");
    EXPECT_TRUE(tk::testing::AccessibleDescription(Step()).startsWith("Scrieti o rata de invatare"));
}

}  // namespace
