// The start menu opening the demonstration windows, as a user clicks and types.

#include "core/NeuronMath.h"
#include "testing/RowName.h"
#include "testing/TestSupport.h"
#include "testing/WindowDriving.h"
#include "toolkit/Application.h"
#include "windows/ProgramWindows.h"
#include "windows/Unit1.h"
#include "windows/neuroni1.h"
#include "windows/neuroni2.h"
#include "windows/neuroni3.h"

#include <QApplication>
#include <QLocale>
#include <QTest>
#include <gtest/gtest.h>
#include <string>

using namespace neuronlab;

using namespace tk::testing;

namespace {

// Each test owns the four windows as members; SetUp points the global Form0 to Form3 at them and
// TearDown clears those globals again before the members are destroyed, so no global is left
// pointing at a destroyed window.
class StartMenu : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Under the C locale the compared texts are the same on every machine; TearDown restores
        // the system locale for the tests that follow.
        QLocale::setDefault(QLocale::c());
        Form0 = &menu;
        Form1 = &single;
        Form2 = &twoInputs;
        Form3 = &network;
        // Only the menu is shown, so every other window starts hidden, as the first checks below
        // expect.
        menu.Show();
    }
    void TearDown() override
    {
        Form0 = nullptr;
        Form1 = nullptr;
        Form2 = nullptr;
        Form3 = nullptr;
        QLocale::setDefault(QLocale::system());
    }

    TForm0 menu;
    TForm1 single;
    TForm2 twoInputs;
    TForm3 network;
};

TEST_F(StartMenu, EachButtonShowsItsWindowBesideTheMenu)
{
    EXPECT_EQ(menu.Caption(), "RNA - Introducere");
    EXPECT_FALSE(single.isVisible());

    // All three buttons are clicked in turn, and the menu must stay open beside the windows they
    // open.
    Click(menu.BitBtn1);
    Click(menu.BitBtn2);
    Click(menu.BitBtn3);

    EXPECT_TRUE(menu.isVisible());
    for (tk::Form* window : std::initializer_list<tk::Form*>{&single, &twoInputs, &network})
        EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(single.ComboBox1->Text(), "Identitate");
    EXPECT_EQ(twoInputs.ComboBox1->Text(), "Identitate");
    EXPECT_EQ(network.ComboBox3->Text(), "Identitate");
}

TEST_F(StartMenu, SecondClickOnlyBringsTheOpenWindowToTheFront)
{
    Click(menu.BitBtn1);
    // The slider and the function are changed first, so that a second run of the window's show
    // handler would be visible in the list, the output label or the curve.
    MoveSlider(single.TrackBar2, 4);
    ChooseItem(single.ComboBox1, LogisticSigmoid);
    const QString output = single.Label24->Caption();
    const auto curve = Points(single.Series1);
    // Opening the two-input window takes activation away from the single-input one, so the next
    // click has to bring it back to the front.
    Click(menu.BitBtn2);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&twoInputs));

    Click(menu.BitBtn1);

    EXPECT_TRUE(QTest::qWaitForWindowActive(&single));

    // No show handler ran: the list still holds the chosen function.
    EXPECT_EQ(single.ComboBox1->Text(), "Sigmoid logistic");
    EXPECT_EQ(single.Label24->Caption(), output);
    EXPECT_EQ(Points(single.Series1), curve);
    EXPECT_TRUE(single.isVisible());
    EXPECT_TRUE(twoInputs.isVisible());
}

TEST_F(StartMenu, ReopenedNetworkWindowKeepsItsStateWithIdentityInItsLists)
{
    Click(menu.BitBtn3);
    // The slider and both lists are changed before the window is closed; after reopening, the
    // slider, its label and the curve must keep their values while all three lists show
    // "Identitate" again.
    PressKey(network.TrackBar1, Qt::Key_End);
    ChooseItem(network.ComboBox1, LogisticSigmoid);
    ChooseItem(network.ComboBox3, HyperbolicTangent);
    const auto curve = Points(network.Series1);
    // Clicking this button on the network window hides it, and the assertion below relies on that.
    Click(network.BitBtn1);
    EXPECT_FALSE(network.isVisible());

    Click(menu.BitBtn3);

    EXPECT_TRUE(network.isVisible());
    EXPECT_EQ(network.ComboBox1->Text(), "Identitate");
    EXPECT_EQ(network.ComboBox2->Text(), "Identitate");
    EXPECT_EQ(network.ComboBox3->Text(), "Identitate");
    EXPECT_EQ(network.TrackBar1->Position(), 50);
    EXPECT_EQ(network.Label22->Caption(), "5");
    EXPECT_EQ(Points(network.Series1), curve);
}

TEST_F(StartMenu, EnterPressesTheFocusedButtonAndEscapeDoesNothing)
{
    // Activation comes first, because focus and key presses reach only the active window; the
    // first button must hold the focus.
    QApplication::setActiveWindow(&menu);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&menu));
    ASSERT_EQ(QApplication::focusWidget(), menu.BitBtn1);

    // Escape must leave the menu open and open nothing.
    PressKeyOnFocus(Qt::Key_Escape);
    EXPECT_TRUE(menu.isVisible());

    PressKeyOnFocus(Qt::Key_Return);
    EXPECT_TRUE(single.isVisible());
    EXPECT_FALSE(twoInputs.isVisible());

    // Focus is moved by hand, so that Return presses the second button and not the first.
    menu.BitBtn2->setFocus();
    PressKey(menu.BitBtn2, Qt::Key_Return);
    EXPECT_TRUE(twoInputs.isVisible());
    EXPECT_TRUE(menu.isVisible());
}

// A whole run: the menu is the main window and shows first, the demonstration
// windows wait hidden, and closing the menu (by "Iesire" or by its close box)
// ends the event loop with a demonstration window still open.
class ProgramRun : public ::testing::TestWithParam<bool> {};

TEST_P(ProgramRun, StartsOnTheMenuAndEndsWhenTheMenuCloses)
{
    // The parameter is true when the run is ended by the close box and false when it is ended by
    // the exit button.
    const bool byCloseBox = GetParam();
    tk::testing::TestApplication application;
    // Constructing ProgramWindows must make the menu the application's main form.
    const ProgramWindows windows;
    ASSERT_EQ(tk::Application::MainForm(), Form0);

    bool menuShownFirst = false;
    bool singleInputOpened = false;
    // The lambda runs inside the event loop; it only records flags, which are checked after Run
    // returns with the loop's exit code.
    const int exitCode = application.Run([&] {
        menuShownFirst = Form0->isVisible() && !Form1->isVisible() && !Form2->isVisible() && !Form3->isVisible();
        Click(Form0->BitBtn1);
        singleInputOpened = Form1->isVisible() && Form1->ComboBox1->Text() == "Identitate";
        if (byCloseBox)
            Form0->close();
        else
            Click(Form0->BitBtn4);
    });
    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(menuShownFirst);
    EXPECT_TRUE(singleInputOpened);
}

INSTANTIATE_TEST_SUITE_P(ByExitButtonOrCloseBox, ProgramRun, ::testing::Bool(),
                         tk::testing::RowNameBy([](bool byCloseBox) {
                             // Rows are named after the way the menu is closed.
                             return byCloseBox ? "ByCloseBox" : "ByExitButton";
                         }));

}  // namespace
