/*
 * Builds and refreshes the step window. The constructor places the four labels, a table over a
 * CycleTableModel and the run button, shows the no-rate message and attaches the picture menu.
 * TrainerChanged only marks the trace stale while the window is hidden; Open and the show event
 * recompute a stale trace. Recompute asks the source for the trainer's current state, parses the
 * rate, checks the mode and traces the next cycle. Every failure goes through ShowUnavailable,
 * which empties the table and hides every label but the heading, whose caption then gives the
 * reason.
 */
#include "window/StepWindow.h"

#include "core/CycleTrace.h"
#include "toolkit/LocaleNumbers.h"
#include "toolkit/numbers/NumberText.h"
#include "window/CycleTable.h"
#include "window/PictureMenus.h"

#include <QHeaderView>
#include <algorithm>

namespace bptrainer {

namespace {

const QString NoRate = "Scrieti o rata de invatare (un numar) in campul \"Rata de invatare:\" al ferestrei de "
                       "antrenare pentru a vedea ciclul urmator.";
const QString NoMode = "Alegeti tipul de invatare pentru a vedea ciclul urmator.";
const QString OutOfRange = "Ciclul urmator nu poate fi calculat: o valoare ar depasi domeniul numerelor.";

const QString PatternOrder = "Modelele trec pe rand: fiecare isi foloseste ponderile si pragurile lasate de modelul "
                             "dinainte (coloanele \"dupa\").";
const QString BatchOrder = "Cele patru modele trec prin aceeasi retea; cresterile aduna gradientii celor patru modele "
                           "(Σ), apoi ponderile si pragurile se schimba o data.";
const QString StepRules =
    "Ascuns: n = w1·p1 + w2·p2 + b,  a = σ(n) = 1 / (1 + e^(−n)),  δ = a·(1 − a)·w·δ (w spre iesire, δ al iesirii).   "
    "Iesire: n = Σ w·a + b,  δ = (t − a)·a·(1 − a).   ";
const QString PatternRules = StepRules + "Δw = r·δ·intrarea,  Δb = r·δ.";
const QString BatchRules = StepRules + "Δw = r·Σ δ·intrarea,  Δb = r·Σ δ.";

QString ModeText(LearningMode mode)
{
    return mode == Batch ? QString("Adaptare in bloc") : QString("Adaptare model cu model");
}

constexpr int Margin = 8;
constexpr int ButtonWidth = 121;
constexpr int ButtonHeight = 25;

}  // namespace

StepWindow::StepWindow(QWidget* owner, std::function<StepSource()> source)
    : ToolWindow(owner, "Un ciclu pas cu pas"), source_(std::move(source))
{
    SetClientSize(FirstClientSize.width(), FirstClientSize.height());

    Heading = new tk::Label(this, Margin, 6);
    Heading->SetBold(true);
    Settings = new tk::Label(this, Margin, 24);
    Order = new tk::Label(this, Margin, 42);
    Formulas = new tk::Label(this, Margin, 56);

    model_ = new CycleTableModel(this);
    Table = new CycleTableView(this);
    Table->SetModel(model_);
    Table->setAccessibleName("Valorile ciclului");

    RunButton = new tk::Button(this, Margin, 0, ButtonWidth, ButtonHeight, "Executa ciclul");
    RunButton->SetBold(true);
    RunButton->OnClick = [this] { OnRunCycle(); };

    SetTabOrder({Table, RunButton});
    Arrange();
    // stale_ starts true, so the first show or Open replaces this message with a real trace or the
    // right reason.
    ShowUnavailable(NoRate);
    pictures_ = StepPictureMenu(*this);
}

void StepWindow::Open()
{
    // Computed before it shows, so that the keyboard goes to the table when there
    // is one.
    if (stale_)
        Recompute();
    OpenWithFocus(model_->rowCount() > 0 ? static_cast<QWidget*>(Table) : RunButton);
}

void StepWindow::TrainerChanged()
{
    stale_ = true;
    if (isVisible())
        Recompute();
}

void StepWindow::Recompute()
{
    const StepSource source = source_();
    // Cleared before any early return, so a failed parse or a refusal is not tried again until the
    // trainer reports a change.
    stale_ = false;
    // The button follows canRun even when no numbers can be shown.
    RunButton->SetEnabled(source.canRun);

    double rate = 0;
    try {
        rate = tk::ParseNumber(source.rateText);
    } catch (const tk::ParseError&) {
        ShowUnavailable(NoRate);
        return;
    }
    // The mode arrives as an int, -1 before one is chosen; only the two LearningMode values pass,
    // which is what makes the cast below valid.
    if (source.mode != PatternByPattern && source.mode != Batch) {
        ShowUnavailable(NoMode);
        return;
    }
    // Without a network the trace gets a default TrainerState, and whatever TraceNextCycle reports
    // for it is shown like any other outcome.
    TrainerState none;
    const auto mode = static_cast<LearningMode>(source.mode);
    CycleTrace trace =
        TraceNextCycle(source.state != nullptr ? *source.state : none, mode, source.thresholdsUsed, rate);
    // Counts every trace attempted, refused and out-of-range ones included.
    ++computations_;
    switch (trace.Outcome) {
    case CycleTrace::Result::Refused:
        ShowUnavailable(QString::fromStdString(trace.Refusal));
        return;
    case CycleTrace::Result::OutOfRange:
        ShowUnavailable(OutOfRange);
        return;
    case CycleTrace::Result::Traced:
        break;
    }

    // Rounded once and used in both the heading and the accessible description, so the two always
    // agree.
    const QString error = tk::RoundedText(trace.CycleError, 6);
    Heading->SetCaption(QString("Ciclul %1: eroarea %2").arg(trace.Cycle).arg(error));
    Settings->SetCaption(QString("%1,  %2,  rata de invatare r = %3")
                             .arg(ModeText(mode))
                             .arg(source.thresholdsUsed ? "se folosesc praguri" : "nu se folosesc praguri (b = 0)")
                             .arg(tk::GeneralText(rate)));
    Order->SetCaption(mode == Batch ? BatchOrder : PatternOrder);
    Formulas->SetCaption(mode == Batch ? BatchRules : PatternRules);
    setAccessibleDescription(
        QString("Ciclul %1, %2, eroarea %3").arg(trace.Cycle).arg(ModeText(mode).toLower(), error));
    // Read before SetTrace fills the model: only a table that was empty, at the first trace or
    // after ShowUnavailable, is scrolled back to its top.
    const bool refit = model_->rowCount() == 0;
    model_->SetTrace(std::move(trace));
    Table->FitToModel();
    if (refit)
        Table->scrollToTop();
    Settings->show();
    Order->show();
    Formulas->show();
    Table->show();
}

void StepWindow::ShowUnavailable(const QString& why)
{
    // Leaves rowCount at zero, which Open reads to send the keyboard to the button instead of the
    // table.
    model_->Clear();
    Table->FitToModel();
    Table->hide();
    Settings->hide();
    Order->hide();
    Formulas->hide();
    Heading->SetCaption(why);
    setAccessibleDescription(why);
}

void StepWindow::Arrange()
{
    // The button sits Margin above the bottom edge; the table starts at 76, below the labels at 6,
    // 24, 42 and 56, and ends Margin above the button. At a height of 470, for example, the
    // button's top is 437 and the table is 353 high.
    const int buttonTop = height() - Margin - ButtonHeight;
    RunButton->move(Margin, buttonTop);
    const int tableTop = 76;
    Table->setGeometry(Margin, tableTop, width() - 2 * Margin, buttonTop - Margin - tableTop);
}

void StepWindow::resizeEvent(QResizeEvent* event)
{
    ToolWindow::resizeEvent(event);
    Arrange();
}

void StepWindow::showEvent(QShowEvent* event)
{
    // Never so narrow that a line is cut. Measured when the window first shows,
    // not with the trainer's window at start: long lines cost a millisecond.
    if (!minimumSet_) {
        minimumSet_ = true;
        // Only these six lines are measured: the order and rule lines in the Formulas font, the
        // two long messages in the Heading font. The widest of them, plus both margins, becomes
        // the minimum width.
        int widest = 0;
        for (const QString& line : {PatternOrder, BatchOrder, PatternRules, BatchRules})
            widest = std::max(widest, Formulas->fontMetrics().horizontalAdvance(line));
        for (const QString& line : {NoRate, OutOfRange})
            widest = std::max(widest, Heading->fontMetrics().horizontalAdvance(line));
        setMinimumSize(widest + 2 * Margin, 260);
    }
    ToolWindow::showEvent(event);
    // Runs after the base class shows the window, so a window shown by any path, not only through
    // Open, displays a current trace.
    if (stale_)
        Recompute();
}

}  // namespace bptrainer
