// Showing, hiding and closing forms, the main form ending the program, and the
// keyboard rules of a form (Enter, Escape, tab order).

#include "toolkit/Form.h"
#include "testing/RowName.h"
#include "testing/TestSupport.h"
#include "toolkit/Application.h"
#include "toolkit/Controls.h"
#include "toolkit/FontConfigurationAhead.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace {

using tk::Button;
using tk::Form;

// Show() runs OnShow after the form is already visible, and centres it on the screen's available
// area only on the first showing; the 2-pixel tolerance allows for rounding when halving odd
// sizes.
TEST(Form, ShowingAHiddenFormRunsItsShowEventAndCentresItOnlyTheFirstTime)
{
    Form form;
    form.SetClientSize(300, 200);
    int shown = 0;
    bool visibleInHandler = false;
    form.OnShow = [&] {
        ++shown;
        visibleInHandler = form.isVisible();
    };

    form.Show();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(visibleInHandler);
    const QRect screen = form.screen()->availableGeometry();
    EXPECT_NEAR(form.frameGeometry().center().x(), screen.center().x(), 2);
    EXPECT_NEAR(form.frameGeometry().center().y(), screen.center().y(), 2);

    form.Show();  // already visible: only brought to the front
    EXPECT_EQ(shown, 1);

    // The form is moved before it is closed, so the last check proves that the second Show() keeps
    // the moved place instead of centring again, while OnShow still runs a second time.
    form.move(10, 20);
    const QPoint moved = form.pos();
    form.Close();
    EXPECT_FALSE(form.isVisible());
    form.Show();
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(form.pos(), moved);
}

// close() is QWidget's own close, as the window manager's close box calls it; a form that is not
// the main form only hides, and the close is accepted.
TEST(Form, CloseBoxHidesASecondaryForm)
{
    Form form;
    form.Show();
    EXPECT_TRUE(form.close());  // the window manager's close box
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(form.IsMainForm());
}

// The outer geometry places the frame at 199,112 with size 751×561; the client area may be smaller
// than that by at most 14 pixels across and 32 down for the frame.
TEST(Form, FixedPlaceIsKeptOnShowing)
{
    Form form;
    form.SetOuterGeometry(199, 112, 751, 561);
    form.Show();
    EXPECT_EQ(form.pos(), QPoint(199, 112));
    EXPECT_GE(form.width(), 737);
    EXPECT_GE(form.height(), 529);
}

// A fixed border pins both the minimum and the maximum size to the client size set before it, so
// the form cannot be resized.
TEST(Form, FixedBorderKeepsTheClientSize)
{
    Form form;
    form.SetClientSize(658, 401);
    form.SetBorder(Form::Border::Fixed);
    EXPECT_EQ(form.minimumSize(), QSize(658, 401));
    EXPECT_EQ(form.maximumSize(), QSize(658, 401));
}

// An exception from OnShow goes to the dialog sink as one error, and the showing is not undone.
TEST(Form, ShowEventErrorIsReportedAndTheFormStillShows)
{
    Form form;
    form.OnShow = [] { throw std::runtime_error("show failed"); };
    form.Show();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(tk::testing::Dialogs().errors, QStringList{"show failed"});
}

// The main form's close ends the event loop that Application::Run started,
// whether it is closed by code or by the window manager.
class MainForm : public ::testing::TestWithParam<bool> {};

// The parameter chooses between the close box (true) and Close() (false); either way Run returns
// exit code 0.
TEST_P(MainForm, ClosingItEndsTheProgram)
{
    const bool byCloseBox = GetParam();
    tk::testing::TestApplication application;
    Form main;
    Form secondary;
    // The form created first after the test application becomes the main form; the one created
    // after it does not.
    EXPECT_EQ(tk::Application::MainForm(), &main);
    EXPECT_TRUE(main.IsMainForm());
    EXPECT_FALSE(secondary.IsMainForm());

    bool secondaryClosed = false;
    const int exitCode = application.Run([&] {
        secondary.Show();
        secondary.Close();  // only hides
        secondaryClosed = !secondary.isVisible();
        // The secondary form is shown again so that it is still visible when the main form closes,
        // and the run still ends.
        secondary.Show();
        if (byCloseBox)
            main.close();
        else
            main.Close();
    });
    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(secondaryClosed);
}

INSTANTIATE_TEST_SUITE_P(ByCodeOrCloseBox, MainForm, ::testing::Bool(),
                         tk::testing::RowNameBy([](bool byCloseBox) { return byCloseBox ? "ByCloseBox" : "ByCode"; }));

// The font thread ends whether or not it was asked to ready Qt's fonts, and
// readies them while this thread measures texts too.
TEST(FontConfigurationAhead, EndsToldOrNotAndSharesQtsFonts)
{
    { tk::FontConfigurationAhead never(true); }

    // The width is measured before the font thread exists; each of the 50 later measurements,
    // taken while that thread readies the same families and size, must give the same width.
    const QFont font = tk::DefaultFormFont();
    const int width = QFontMetrics(font).horizontalAdvance("Sample text 1000");
    tk::FontConfigurationAhead told(true);
    told.ReadyQtFonts(font.families(), font.pixelSize());
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(QFontMetrics(font).horizontalAdvance("Sample text 1000"), width);
    told.Finish();
    EXPECT_TRUE(QFontDatabase::families().contains(QFontInfo(font).family()));
}

TEST(Form, FormsCreatedWithoutAnApplicationAreNoMainForm)
{
    Form form;
    EXPECT_FALSE(form.IsMainForm());
    EXPECT_EQ(tk::Application::MainForm(), nullptr);
}

// Enter presses the default button, or the button that has the focus; Escape
// does nothing.
class FormKeys : public ::testing::Test {
protected:
    // Controls of several kinds that could consume Enter themselves, each placed on the form, with
    // ok made the default button in SetUp.
    Form form;
    tk::TrackBar slider{&form, 8, 8, 100, 20, Qt::Horizontal};
    tk::ComboBox list{&form, 8, 40, 100, {"a", "b"}};
    tk::Edit field{&form, 8, 70, 60, 21};
    tk::Memo memo{&form, 8, 100, 100, 50, {"x"}, false};
    Button other{&form, 120, 8, 80, 25, "Other"};
    Button ok{&form, 120, 40, 80, 25, "OK", Button::Glyph::Ok};
    int okPressed = 0;
    int otherPressed = 0;

    void SetUp() override
    {
        form.SetClientSize(220, 160);
        form.SetDefaultButton(&ok);
        ok.OnClick = [this] { ++okPressed; };
        other.OnClick = [this] { ++otherPressed; };
        form.Show();
    }
};

TEST_F(FormKeys, EnterInAControlPressesTheDefaultButton)
{
    // Both Return and the keypad's Enter count; sending to the combo box's line edit checks that
    // an editable list neither takes the key nor adds an item, so count stays 2.
    QTest::keyClick(&slider, Qt::Key_Return);
    QTest::keyClick(list.lineEdit(), Qt::Key_Return);
    QTest::keyClick(&field, Qt::Key_Enter);
    EXPECT_EQ(okPressed, 3);
    EXPECT_EQ(otherPressed, 0);
    EXPECT_EQ(list.count(), 2);
}

TEST_F(FormKeys, EnterOnAFocusedButtonPressesThatButton)
{
    QTest::keyClick(&other, Qt::Key_Return);
    EXPECT_EQ(otherPressed, 1);
    EXPECT_EQ(okPressed, 0);
}

TEST_F(FormKeys, EnterInAnEditableMemoStartsANewLine)
{
    // The cursor goes to the end so that Return adds an empty line after "x" instead of splitting
    // it.
    memo.moveCursor(QTextCursor::End);
    QTest::keyClick(&memo, Qt::Key_Return);
    EXPECT_EQ(memo.Lines(), (QStringList{"x", ""}));
    EXPECT_EQ(okPressed, 0);
}

TEST_F(FormKeys, EscapeDoesNothing)
{
    // Escape is sent both to a control and to the form itself.
    QTest::keyClick(&slider, Qt::Key_Escape);
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(okPressed + otherPressed, 0);
}

TEST(Form, TabOrderStartsAtItsFirstControl)
{
    Form form;
    tk::Edit first{&form, 8, 8, 60, 21};
    tk::Edit second{&form, 8, 40, 60, 21};
    Button third{&form, 8, 70, 80, 25, "x"};
    // The tab order given here is the reverse of the order of creation, so focus on showing proves
    // it comes from SetTabOrder.
    form.SetTabOrder({&third, &second, &first});
    form.Show();
    // The focus widget is only checked once the window is active, since focus is not given before
    // then.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));

    EXPECT_EQ(QApplication::focusWidget(), &third);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &second);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &first);
}

}  // namespace
