// Every neuronlab window used by keyboard alone: Tab and Shift+Tab visit the
// controls in the window's tab order (the first one has the focus when the window
// opens), sliders answer arrow and page keys, the function lists the arrow keys,
// and Enter presses the default button (in the start menu, the focused button).

#include "NeuronWindows.h"
#include "testing/RowName.h"
#include "testing/TestSupport.h"
#include "testing/WindowDriving.h"
#include "windows/ProgramWindows.h"
#include "windows/Unit1.h"
#include "windows/neuroni1.h"
#include "windows/neuroni2.h"
#include "windows/neuroni3.h"

#include <QApplication>
#include <QLocale>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

using namespace neuronlab;
using namespace tk::testing;

namespace {

// From the first control, Tab visits the others in order and comes back to it;
// Shift+Tab goes the same way backwards.
void ExpectTabOrder(tk::Form& form, const std::vector<QWidget*>& order)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    ASSERT_EQ(FocusedControl(order), order.front()) << "the first control has the focus";

    std::vector<QWidget*> forward(order.begin() + 1, order.end());
    forward.push_back(order.front());
    EXPECT_EQ(WalkFocus(order), forward);

    std::vector<QWidget*> backward(order.rbegin(), order.rend());
    EXPECT_EQ(WalkFocus(order, true), backward);
}

// A focused slider moves by 1 per arrow key and by 2 per page key, in both
// directions, and its value label follows.
void ExpectSliderKeys(tk::TrackBar* slider, tk::Label* valueLabel)
{
    slider->setFocus(Qt::TabFocusReason);
    slider->SetPosition((slider->minimum() + slider->maximum()) / 2);
    struct Step {
        Qt::Key key;
        int distance;
    };
    for (const Step step : {Step{Qt::Key_Right, 1}, Step{Qt::Key_Left, 1}, Step{Qt::Key_Up, 1}, Step{Qt::Key_Down, 1},
                            Step{Qt::Key_PageUp, 2}, Step{Qt::Key_PageDown, 2}}) {
        const int before = slider->Position();
        const QString captionBefore = valueLabel->Caption();
        PressKey(slider, step.key);
        EXPECT_EQ(std::abs(slider->Position() - before), step.distance)
            << slider->objectName().toStdString() << " key " << step.key;
        EXPECT_NE(valueLabel->Caption(), captionBefore);
    }
}

// Down and Up on a focused list choose the next and the previous function.
void ExpectListKeys(tk::ComboBox* list)
{
    list->setFocus(Qt::TabFocusReason);
    list->SetItemIndex(0);
    PressKeyOnFocus(Qt::Key_Down);
    EXPECT_EQ(list->ItemIndex(), 1);
    PressKeyOnFocus(Qt::Key_Down);
    EXPECT_EQ(list->ItemIndex(), 2);
    PressKeyOnFocus(Qt::Key_Up);
    EXPECT_EQ(list->ItemIndex(), 1);
}

// Enter on each of these controls presses the default button, which hides the window.
void ExpectEnterCloses(tk::Form& form, const std::vector<QWidget*>& controls)
{
    for (QWidget* control : controls) {
        form.Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        control->setFocus(Qt::TabFocusReason);
        PressKeyOnFocus(Qt::Key_Return);
        EXPECT_FALSE(form.isVisible()) << "Enter on " << control->metaObject()->className();
    }
}

class KeyboardOnly : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale::c()); }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }
};

class NeuronWindowKeyboard : public ::testing::TestWithParam<WindowCase> {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale::c());
        window_ = GetParam().create();
        window_.form->Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.form.get()));
    }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    const WindowView& View() const { return window_.view; }

private:
    TestWindow window_;
};

TEST_P(NeuronWindowKeyboard, TabVisitsTheControlsInTheirOrder) { ExpectTabOrder(*View().form, View().tabOrder); }

TEST_P(NeuronWindowKeyboard, EveryListAnswersTheArrowKeys)
{
    for (const NeuronView& n : View().neurons) {
        SCOPED_TRACE(n.name.toStdString());
        ExpectListKeys(n.list);
    }
}

TEST_P(NeuronWindowKeyboard, EverySliderAnswersArrowAndPageKeys)
{
    for (const SliderView& s : View().sliders) {
        SCOPED_TRACE(s.name.toStdString());
        ExpectSliderKeys(s.slider, s.value);
    }
}

// On every control but an editable memo, where it starts a new line.
TEST_P(NeuronWindowKeyboard, EnterPressesTheCloseButton)
{
    std::vector<QWidget*> controls;
    for (QWidget* control : View().tabOrder)
        if (control != View().memo || View().memoReadOnly)
            controls.push_back(control);
    ExpectEnterCloses(*View().form, controls);
}

INSTANTIATE_TEST_SUITE_P(Windows, NeuronWindowKeyboard, ::testing::ValuesIn(AllNeuronWindows()), tk::testing::RowName);

TEST_F(KeyboardOnly, StartMenuOpensEveryWindowAndExits)
{
    ProgramWindows windows;
    Form0->Show();
    ExpectTabOrder(*Form0, {Form0->BitBtn1, Form0->BitBtn2, Form0->BitBtn3, Form0->BitBtn4});

    // Enter presses the focused button: each opens its window beside the menu.
    const std::vector<std::pair<tk::Button*, tk::Form*>> opens = {
        {Form0->BitBtn1, Form1}, {Form0->BitBtn2, Form2}, {Form0->BitBtn3, Form3}};
    for (const auto& [button, window] : opens) {
        Form0->Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form0));
        button->setFocus(Qt::TabFocusReason);
        PressKey(button, Qt::Key_Return);
        EXPECT_TRUE(window->isVisible());
    }
    // Escape does nothing; Enter on "Iesire" closes the menu.
    Form0->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form0));
    Form0->BitBtn4->setFocus(Qt::TabFocusReason);
    PressKey(Form0->BitBtn4, Qt::Key_Escape);
    EXPECT_TRUE(Form0->isVisible());
    PressKey(Form0->BitBtn4, Qt::Key_Return);
    EXPECT_FALSE(Form0->isVisible());
}

}  // namespace
