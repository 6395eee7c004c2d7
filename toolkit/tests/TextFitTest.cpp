// The text-fit check finds each kind of cut text it looks for, and the controls
// keep their texts whole where the layouts give them little room: the window
// font, a field made for a text wider than itself, a list's items.

#include "testing/TextFit.h"
#include "testing/TestSupport.h"
#include "toolkit/Controls.h"
#include "toolkit/Dialogs.h"
#include "toolkit/Form.h"

#include <QApplication>
#include <QDialog>
#include <QFocusEvent>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionFrame>
#include <QTest>
#include <QToolTip>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using tk::testing::Lines;
using tk::testing::TextFit;

class TextFitCheck : public ::testing::Test {
protected:
    void SetUp() override { form.SetClientSize(300, 200); }
    // The controls are made before the form is shown, as in the programs.
    tk::Form form;
};

TEST_F(TextFitCheck, FindsNothingWhereEveryTextHasRoom)
{
    new tk::Label(&form, 8, 8, "Rata de invatare:");
    auto* field = new tk::Edit(&form, 144, 8, 81, 21);
    field->SetText("0.5");
    new tk::Button(&form, 8, 40, 113, 25, "Initializare ponderi");
    new tk::ComboBox(&form, 8, 80, 121, {"Identitate", "Tangent hiperbolic"});
    new tk::RadioGroup(&form, 140, 40, 150, 65, " Praguri ", {"Se folosesc praguri", "Nu se folosesc praguri"});
    form.Show();
    TextFit check(&form);
    check.SetTexts(field, {"2147483647"});
    EXPECT_THAT(Lines(check.Problems()), IsEmpty());
}

TEST_F(TextFitCheck, FindsTextsTooWideForTheirControls)
{
    auto* field = new tk::Edit(&form, 8, 8, 30, 21);
    auto* list = new tk::ComboBox(&form, 8, 40, 60, {"Identitate", "Tangent hiperbolic"});
    auto* button = new tk::Button(&form, 100, 70, 40, 25, "Initializare ponderi");
    auto* boxed = new tk::Label(&form, 8, 100, "MARIMEA DE IESIRE");
    boxed->SetWrapped(40, 13, true);  // two lines needed, one line high
    form.Show();
    TextFit check(&form);
    check.SetTexts(field, {"2147483647"});
    const QStringList problems = check.Problems();
    EXPECT_THAT(Lines(problems), SizeIs(4));
    for (const QWidget* control : std::initializer_list<const QWidget*>{field, list, button, boxed})
        EXPECT_EQ(problems.filter(QString("at (%1, %2)").arg(control->x()).arg(control->y())).size(), 1);
    EXPECT_THAT(problems.join('\n').toStdString(), HasSubstr("\"2147483647\""));
    EXPECT_THAT(problems.join('\n').toStdString(), HasSubstr("\"Tangent hiperbolic\""));
}

TEST_F(TextFitCheck, FindsTextsBeyondTheirFrameOrWindowOrUnderOtherControls)
{
    // An option running into its frame's right edge, a label beyond the window's,
    // a label under a field created after it, two labels on each other.
    new tk::RadioGroup(&form, 8, 0, 120, 50, "Optiuni", {"o optiune mult prea lunga pentru cadru"});
    new tk::Label(&form, 270, 60, "Numar cicluri");
    new tk::Label(&form, 8, 100, "Numar cicluri de antrenare:");
    new tk::Edit(&form, 60, 96, 81, 21);
    new tk::Label(&form, 8, 150, "Valori dorite");
    new tk::Label(&form, 40, 152, "Valori calculate");
    form.Show();
    const QString problems = TextFit(&form).Problems().join('\n');
    EXPECT_THAT(problems.toStdString(), HasSubstr("runs beyond its frame"));
    EXPECT_THAT(problems.toStdString(), HasSubstr("runs beyond the window"));
    EXPECT_THAT(problems.toStdString(), HasSubstr("\"Numar cicluri de antrenare:\" (")) << "under the field";
    EXPECT_THAT(problems.toStdString(), HasSubstr("lies under tk::Edit"));
    EXPECT_THAT(problems.toStdString(), HasSubstr("\"Valori dorite\" overlaps \"Valori calculate\""));
}

TEST_F(TextFitCheck, ListsAllowedCutsWithTheirReasonAndReportsAllowancesNotNeeded)
{
    auto* narrow = new tk::Edit(&form, 8, 8, 33, 15);
    narrow->SetText("0.622459331201855");
    auto* wide = new tk::Edit(&form, 8, 40, 150, 21);
    form.Show();
    TextFit check(&form);
    check.AllowCut(narrow, "shows the start of a long number");
    check.AllowCut(wide, "never cut");
    EXPECT_THAT(Lines(check.AllowedCuts()), ElementsAre(HasSubstr("allowed: shows the start of a long number")));
    EXPECT_THAT(Lines(check.Problems()), ElementsAre(HasSubstr("a cut is allowed but none was met (never cut)")));
}

TEST_F(TextFitCheck, MemoLinesMustFitWithoutWrapping)
{
    new tk::Memo(&form, 8, 8, 120, 60, {"scurt", "un rand mult prea lung pentru aceasta caseta de text"}, true);
    form.Show();
    EXPECT_THAT(Lines(TextFit(&form).Problems()), ElementsAre(HasSubstr("line \"un rand mult prea lung")));
}

// The window font is the narrow face the layouts need, installed with the programs.
TEST(WindowFont, IsLiberationSansNarrowElevenPixelsHigh)
{
    const QFont font = tk::DefaultFormFont();
    EXPECT_EQ(QFontInfo(font).family(), "Liberation Sans Narrow");
    EXPECT_EQ(font.pixelSize(), 11);
    QFont bold = font;
    bold.setBold(true);
    EXPECT_EQ(QFontInfo(bold).family(), "Liberation Sans Narrow");
    EXPECT_TRUE(QFontInfo(bold).bold());
}

// A window that sets no font of its own shows in the forms' font too: the
// message boxes with their text and button, menus, tooltips, any dialog.
TEST(WindowFont, IsTheFontOfEveryDialogAndMenu)
{
    const auto expectFormFont = [](const QWidget* widget) {
        SCOPED_TRACE(widget->metaObject()->className());
        EXPECT_EQ(QFontInfo(widget->font()).family(), "Liberation Sans Narrow");
        EXPECT_EQ(widget->font().pixelSize(), 11);
    };
    const QString text = "Pentru demararea procesului de antrenare trebuie precizate rata de invatare si numarul de "
                         "cicluri de antrenare.";
    for (const bool warning : {true, false}) {
        const std::unique_ptr<QMessageBox> box = warning ? tk::WarningBox(text) : tk::ErrorBox(text);
        box->show();
        tk::testing::ProcessEvents();
        expectFormFont(box.get());
        for (const QLabel* label : box->findChildren<QLabel*>())
            expectFormFont(label);
        const QList<QPushButton*> buttons = box->findChildren<QPushButton*>();
        ASSERT_EQ(buttons.size(), 1);
        expectFormFont(buttons.front());
        EXPECT_THAT(Lines(TextFit(box.get()).Problems()), IsEmpty());
    }
    QMenu menu;
    menu.addAction("Copiaza");
    expectFormFont(&menu);
    QDialog dialog;
    expectFormFont(&dialog);
    EXPECT_EQ(QToolTip::font(), tk::DefaultFormFont());
}

// The trainer's 19-pixel hidden-neuron count must show "1000" whole.
TEST(EditWidestText, KeepsTheWidestTextWholeAndLeavesFieldsThatHaveRoom)
{
    tk::Form form;
    auto* narrow = new tk::Edit(&form, 38, 42, 19, 21);
    auto* wide = new tk::Edit(&form, 38, 80, 81, 21);
    narrow->SetWidestText("1000");
    wide->SetWidestText("1000");
    narrow->SetText("1000");
    wide->SetText("1000");
    form.Show();
    EXPECT_THAT(Lines(TextFit(&form).Problems()), IsEmpty());
    EXPECT_EQ(wide->font(), form.font());
    EXPECT_EQ(narrow->font().pixelSize(), form.font().pixelSize()) << "as high as the other fields' texts";
}

// The letters are narrowed when the field first shows a text or a cursor: an
// empty field without the focus keeps the form's until then, whichever comes
// first, and a field given the focus is narrowed before its cursor is drawn.
TEST(EditWidestText, NarrowsWhenTheFieldFirstShowsATextOrACursor)
{
    tk::Form form;
    form.SetClientSize(200, 100);
    auto* filled = new tk::Edit(&form, 0, 0, 19, 21);
    filled->SetText("7");
    filled->SetWidestText("1000");
    EXPECT_NE(filled->font(), form.font()) << "a field with a text is narrowed at once";

    auto* typedInto = new tk::Edit(&form, 0, 30, 19, 21);
    auto* focused = new tk::Edit(&form, 0, 60, 19, 21);
    for (tk::Edit* edit : {typedInto, focused})
        edit->SetWidestText("1000");
    form.Show();
    tk::testing::ProcessEvents();
    EXPECT_EQ(typedInto->font(), form.font());
    EXPECT_EQ(focused->font(), form.font());

    QTest::keyClicks(typedInto, "1000");  // not through SetText
    EXPECT_EQ(typedInto->font(), filled->font());
    QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(focused, &focusIn);
    EXPECT_EQ(focused->font(), filled->font());
    EXPECT_EQ(focused->text(), "");
    EXPECT_THAT(Lines(TextFit(&form).Problems()), IsEmpty());
}

// A field that tells the room its text has.
class MeasuredEdit : public tk::Edit {
public:
    using tk::Edit::Edit;
    int Room()
    {
        QStyleOptionFrame option;
        initStyleOption(&option);
        return style()->subElementRect(QStyle::SE_LineEditContents, &option, this).width();
    }
};

// The stretch chosen is the one that trying every stretch from the normal width
// down to half of it finds first: the widest that keeps the text whole, or the
// narrowest tried when none does. Fields from roomy to far too narrow.
TEST(EditWidestText, ChoosesTheWidestStretchThatFits)
{
    tk::Form form;
    for (const QString widest : {"1000", "100000", "0.123456789"}) {
        for (int width = 8; width <= 70; width += 3) {
            SCOPED_TRACE(widest.toStdString() + " in " + std::to_string(width) + " pixels");
            auto* edit = new MeasuredEdit(&form, 0, 0, width, 21);
            const QFont unchanged = edit->font();
            edit->SetWidestText(widest);
            edit->SetText(widest);
            const int room = edit->Room();
            if (QFontMetrics(unchanged, edit).horizontalAdvance(widest) <= room) {
                EXPECT_EQ(edit->font(), unchanged);
                continue;
            }
            QFont tried;
            for (int stretch = QFont::Unstretched; stretch > QFont::UltraCondensed; --stretch) {
                tried.setStretch(stretch);
                if (QFontMetrics(tried.resolve(unchanged), edit).horizontalAdvance(widest) <= room)
                    break;
            }
            EXPECT_EQ(edit->font().stretch(), tried.stretch());
        }
    }
}

}  // namespace
