// Every text of the trainer window is shown whole: labels, option items, group
// captions, buttons, and each field with the longest text it shows in normal use
// (a thousand hidden neurons, a cycle count and total up to the largest 32-bit
// integer, outputs and targets, weights with two integer digits on the diagram);
// under the C and the Romanian locale (CTest runs it at scale factor 2 as well).
// The same for the progress window of a long run of the largest count the
// trainer accepts, and for the warning and error boxes with every text they
// show; these windows, made by the toolkit, are in the trainer's font too. The
// decision surface window draws its own texts: each must lie inside the view,
// clear of the map and of every other text. The lines of the window of one cycle
// step by step, in each of its states.

#include "testing/TextFit.h"
#include "core/Refusals.h"
#include "core/Training.h"
#include "core/TrainingSet.h"
#include "testing/RowName.h"
#include "testing/TestSupport.h"
#include "testing/UserLocales.h"
#include "testing/WindowDriving.h"
#include "toolkit/LocaleNumbers.h"
#include "window/StepWindow.h"
#include "window/SurfaceView.h"
#include "window/Unit1.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <chrono>
#include <cmath>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <iostream>
#include <limits>
#include <utility>

namespace {

using tk::testing::TextFit;

// The window font: a window the toolkit makes shows in it as the trainer does.
void ExpectTrainerFont(const QWidget* widget)
{
    SCOPED_TRACE(widget->metaObject()->className());
    EXPECT_EQ(QFontInfo(widget->font()).family(), "Liberation Sans Narrow");
    EXPECT_EQ(widget->font().pixelSize(), 11);
}

using TrainerWindowTextFit = tk::testing::UnderLocale;

TEST_P(TrainerWindowTextFit, EveryTextHasRoom)
{
    bptrainer::TForm1 form;
    bptrainer::Form1 = &form;
    form.Show();
    tk::testing::ProcessEvents();

    TextFit check(&form);
    const QString largestCount = QString::number(std::numeric_limits<std::int32_t>::max());
    // The count field narrows its letters once it shows a text.
    form.Edit6->SetText(QString::number(bptrainer::MaxHiddenCount));
    check.SetTexts(form.Edit6, {QString::number(bptrainer::MaxHiddenCount)});
    check.SetTexts(form.Edit8, {tk::GeneralText(0.5), tk::GeneralText(0.05), tk::GeneralText(0.001)});
    check.SetTexts(form.Edit7, {largestCount});
    check.SetTexts(form.Edit1, {largestCount});
    for (tk::Edit* target : {form.Edit2, form.Edit5, form.Edit3, form.Edit4})
        check.SetTexts(target, {tk::FixedText(0, 3, 1), tk::FixedText(1, 3, 1)});
    for (tk::Edit* output : {form.Edit9, form.Edit10, form.Edit11, form.Edit12})
        check.SetTexts(output, {tk::FixedText(0.0255, 5, 4), tk::FixedText(1, 5, 4)});
    for (tk::Label* parameter : {form.Label7, form.Label8, form.Label10, form.Label9, form.Label12, form.Label11,
                                 form.Label4, form.Label6, form.Label13})
        check.SetTexts(parameter, {tk::FixedText(-88.8888, 6, 4), tk::FixedText(0.9088, 6, 4)});

    EXPECT_THAT(tk::testing::Lines(check.Problems()), ::testing::IsEmpty());
    EXPECT_THAT(check.AllowedCuts(), ::testing::IsEmpty());
    bptrainer::Form1 = nullptr;
}

// The progress window while a run of 2147483647 cycles goes on: the count done
// and the time left as wide as they get.
TEST_P(TrainerWindowTextFit, ProgressWindowTextsHaveRoom)
{
    using namespace std::chrono_literals;
    bptrainer::TForm1 form;
    bptrainer::Form1 = &form;
    form.Show();
    tk::testing::ProcessEvents();
    tk::testing::ChooseOption(form.RadioGroupFunctie, bptrainer::LogicXor);
    tk::testing::ChooseOption(form.RadioGroupInvatare, bptrainer::Batch);
    tk::testing::ChooseOption(form.RadioGroupPrag, 0);
    tk::testing::ChooseOption(form.RadioGrupNeuroni, 0);
    tk::testing::Click(form.Button1);

    const QString largestCount = QString::number(std::numeric_limits<std::int32_t>::max());
    std::vector<std::string> problems;
    bool checked = false;
    tk::testing::FakeClock& clock = tk::testing::LongRunTime();
    clock.perReading = 1ms;
    clock.onReading = [&](std::chrono::nanoseconds) {
        QWidget* window = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->isVisible() && widget->windowTitle() == "Antrenare in curs")
                window = widget;
        if (window == nullptr || checked)
            return;
        checked = true;
        const QList<QLabel*> labels = window->findChildren<QLabel*>();
        ASSERT_EQ(labels.size(), 2);
        ExpectTrainerFont(window);
        for (const QWidget* part : window->findChildren<QWidget*>())
            ExpectTrainerFont(part);
        TextFit check(window);
        check.SetTexts(labels[0],
                       {QString("%1 din %1 cicluri").arg(largestCount), QString("0 din %1 cicluri").arg(largestCount)});
        check.SetTexts(labels[1], {"Timp ramas: 59 s", "Timp ramas: 59 min 59 s", "Timp ramas: 9999 h 59 min"});
        for (const QString& problem : check.Problems())
            problems.push_back(problem.toStdString());
        EXPECT_THAT(check.AllowedCuts(), ::testing::IsEmpty());
        tk::testing::PostKey(window->focusWidget(), Qt::Key_Escape);
    };
    tk::testing::ReplaceText(form.Edit8, tk::GeneralText(0.5));
    tk::testing::ReplaceText(form.Edit7, largestCount);
    tk::testing::Click(form.Button2);

    EXPECT_TRUE(checked);
    EXPECT_THAT(problems, ::testing::IsEmpty());
    EXPECT_GT(form.State.TotalCycles, 0);
    bptrainer::Form1 = nullptr;
}

// Every warning the trainer gives (its own and the refusals of its core) and the
// reports of errors a run can end in, each in its box.
TEST_P(TrainerWindowTextFit, WarningAndErrorBoxesShowTheirTextsWhole)
{
    bptrainer::TForm1 form;
    bptrainer::Form1 = &form;
    form.Show();
    tk::testing::ProcessEvents();
    tk::testing::RecordedDialogs& dialogs = tk::testing::Dialogs();
    tk::testing::ChooseOption(form.RadioGroupFunctie, bptrainer::LogicXor);
    tk::testing::ChooseOption(form.RadioGroupInvatare, bptrainer::Batch);
    tk::testing::ChooseOption(form.RadioGroupPrag, 0);
    tk::testing::ChooseOption(form.RadioGrupNeuroni, 0);
    tk::testing::Click(form.Button1);
    tk::testing::Click(form.Button2);  // no rate, no count
    tk::testing::ReplaceText(form.Edit8, tk::GeneralText(1e6));
    tk::testing::ReplaceText(form.Edit7, "10");
    tk::testing::Click(form.Button2);  // overflows
    ASSERT_EQ(dialogs.warnings.size(), 1);
    ASSERT_EQ(dialogs.errors.size(), 1);

    QStringList warnings = dialogs.warnings;
    warnings << QString::fromStdString(bptrainer::HiddenCountRefusal());
    bptrainer::TrainerState ready = form.State;
    bptrainer::TrainerState none;
    const std::pair<const bptrainer::TrainerState*, int> refused[] = {{&none, 1}, {&ready, -1}};
    for (const auto& [state, cycles] : refused)
        warnings << QString::fromStdString(*bptrainer::RunRefusal(*state, bptrainer::Batch, 0.5, cycles));
    ready.TotalCycles = std::numeric_limits<std::int32_t>::max();
    warnings << QString::fromStdString(*bptrainer::RunRefusal(ready, bptrainer::Batch, 0.5, 1));
    warnings << QString::fromStdString(*bptrainer::RunRefusal(form.State, bptrainer::Batch, HUGE_VAL, 1));
    warnings << QString::fromStdString(*bptrainer::RunRefusal(form.State, bptrainer::LearningMode(7), 0.5, 1));

    const auto check = [](std::unique_ptr<QMessageBox> box) {
        SCOPED_TRACE(box->text().toStdString());
        box->show();
        tk::testing::ProcessEvents();
        ExpectTrainerFont(box.get());
        for (const QWidget* part : box->findChildren<QWidget*>())
            ExpectTrainerFont(part);
        TextFit fit(box.get());
        EXPECT_THAT(fit.Problems(), ::testing::IsEmpty());
        EXPECT_THAT(fit.AllowedCuts(), ::testing::IsEmpty());
    };
    for (const QString& text : warnings)
        check(tk::WarningBox(text));
    for (const QString& text : dialogs.errors)
        check(tk::ErrorBox(text));
    bptrainer::Form1 = nullptr;
}

// The texts of the surface view, before a network exists and with one, at the
// window's first size and at its smallest.
std::vector<std::string> SurfaceTextProblems(const bptrainer::DecisionSurfaceView& view)
{
    std::vector<std::string> problems;
    const QFontMetricsF metrics(view.font());
    const std::vector<bptrainer::DecisionSurfaceView::ViewText> texts = view.Texts();
    const QRectF inside = QRectF(view.rect());
    const auto where = [&](const QString& text) {
        return QString("%1 x %2: \"%3\"").arg(view.width()).arg(view.height()).arg(text).toStdString();
    };
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const auto& placed = texts[i];
        using Way = bptrainer::DecisionSurfaceView::ViewText::Way;
        if (placed.way == Way::Wrapped) {
            const QRectF needed = metrics.boundingRect(placed.box, Qt::AlignCenter | Qt::TextWordWrap, placed.text);
            if (!placed.box.contains(needed) || !inside.contains(placed.box))
                problems.push_back(where(placed.text) + " does not fit its box");
            continue;
        }
        if (!inside.contains(placed.box))
            problems.push_back(where(placed.text) + " leaves the view");
        if (placed.box.intersects(view.PlotRect()))
            problems.push_back(where(placed.text) + " lies on the map");
        for (std::size_t j = 0; j < i; ++j)
            if (texts[j].way != Way::Wrapped && placed.box.intersects(texts[j].box))
                problems.push_back(where(placed.text) + " overlaps \"" + texts[j].text.toStdString() + "\"");
    }
    return problems;
}

TEST_P(TrainerWindowTextFit, SurfaceWindowTextsHaveRoom)
{
    bptrainer::TForm1 form;
    bptrainer::Form1 = &form;
    form.Show();
    tk::testing::ProcessEvents();
    tk::testing::Click(form.SurfaceButton);
    tk::testing::ProcessEvents();
    const bptrainer::DecisionSurfaceView& view = *form.Surface->View();

    const auto checkAtBothSizes = [&] {
        const QSize first = form.Surface->size();
        for (const QSize size : {first, form.Surface->minimumSize()}) {
            form.Surface->resize(size);
            tk::testing::ProcessEvents();
            EXPECT_THAT(SurfaceTextProblems(view), ::testing::IsEmpty());
            TextFit check(form.Surface);
            EXPECT_THAT(check.Problems(), ::testing::IsEmpty());
        }
        form.Surface->resize(first);
    };
    ASSERT_FALSE(view.HasSurface());
    checkAtBothSizes();

    tk::testing::ChooseOption(form.RadioGroupFunctie, bptrainer::LogicXor);
    tk::testing::ChooseOption(form.RadioGroupInvatare, bptrainer::Batch);
    tk::testing::ChooseOption(form.RadioGroupPrag, 0);
    tk::testing::ChooseOption(form.RadioGrupNeuroni, 0);
    ASSERT_TRUE(view.HasSurface());
    checkAtBothSizes();
    bptrainer::Form1 = nullptr;
}

// The step window's lines, in each of its states (a cycle of either mode, a rate
// that does not parse, an overflow), at its first size and at its smallest.
TEST_P(TrainerWindowTextFit, StepWindowTextsHaveRoom)
{
    bptrainer::TForm1 form;
    bptrainer::Form1 = &form;
    form.Show();
    tk::testing::ProcessEvents();
    tk::testing::ChooseOption(form.RadioGroupFunctie, bptrainer::LogicXor);
    tk::testing::ChooseOption(form.RadioGroupInvatare, bptrainer::PatternByPattern);
    tk::testing::ChooseOption(form.RadioGroupPrag, 1);
    tk::testing::ChooseOption(form.RadioGrupNeuroni, 0);
    tk::testing::Click(form.Button1);
    tk::testing::Click(form.StepButton);
    bptrainer::StepWindow& window = *form.Step;

    const std::vector<std::pair<const char*, std::function<void()>>> states = {
        {"pattern by pattern", [&] { tk::testing::ReplaceText(form.Edit8, tk::GeneralText(0.05)); }},
        {"batch", [&] { tk::testing::ChooseOption(form.RadioGroupInvatare, bptrainer::Batch); }},
        {"no rate", [&] { tk::testing::ReplaceText(form.Edit8, "x"); }},
        {"overflow", [&] { tk::testing::ReplaceText(form.Edit8, tk::GeneralText(1e5)); }},
    };
    const QSize first = window.size();
    for (const auto& [name, state] : states) {
        state();
        for (const QSize size : {first, window.minimumSize()}) {
            window.resize(size);
            tk::testing::ProcessEvents();
            TextFit check(&window);
            EXPECT_THAT(tk::testing::Lines(check.Problems()), ::testing::IsEmpty())
                << name << ", " << size.width() << " x " << size.height();
        }
        window.resize(first);
    }
    bptrainer::Form1 = nullptr;
}

INSTANTIATE_TEST_SUITE_P(Locales, TrainerWindowTextFit, ::testing::ValuesIn(tk::testing::PointAndCommaLocales()),
                         tk::testing::RowName);

}  // namespace
