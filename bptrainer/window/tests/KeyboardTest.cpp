// The trainer window used by keyboard alone: Tab visits the controls in the
// window's tab order (skipping the disabled buttons), the option groups answer
// Space and the arrow keys, fields take typing, and Enter or Space presses the
// focused button, through a whole session from the first choice to "Iesire".

#include "TrainerWindowFixture.h"
#include "window/CycleTable.h"
#include "window/SurfaceView.h"

#include <QApplication>
#include <QRadioButton>
#include <QTest>
#include <vector>

using namespace bptrainer;
using namespace tk::testing;

namespace {

class TrainerKeyboard : public TrainerWindowTest {
protected:
    void SetUp() override
    {
        TrainerWindowTest::SetUp();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    QWidget* FocusedControl() const { return tk::testing::FocusedControl(TabOrder()); }
    std::vector<QWidget*> TabOrder() const
    {
        return {form->RadioGrupNeuroni,
                form->Edit6,
                form->RadioGroupInvatare,
                form->RadioGroupPrag,
                form->Edit8,
                form->Edit7,
                form->Edit1,
                form->Button1,
                form->Button2,
                form->Edit2,
                form->Edit5,
                form->Edit3,
                form->Edit4,
                form->Edit9,
                form->Edit10,
                form->Edit11,
                form->Edit12,
                form->BitBtn1,
                form->RadioGroupFunctie,
                form->RadioGroupEroare,
                form->SurfaceButton,
                form->StepButton};
    }
    static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { PressKeyOnFocus(key, modifiers); }
    void TabTo(QWidget* control) { ASSERT_TRUE(tk::testing::TabTo(TabOrder(), control)); }
    static void TypeText(const QString& text)
    {
        Key(Qt::Key_A, Qt::ControlModifier);
        tk::testing::TypeText(QApplication::focusWidget(), text);
    }
    // The controls Tab visits in one round from the current one, each once.
    std::vector<QWidget*> OneRound()
    {
        std::vector<QWidget*> visited{FocusedControl()};
        for (int presses = 0; presses < 60; ++presses) {
            Key(Qt::Key_Tab);
            QWidget* control = FocusedControl();
            if (control == visited.front())
                break;
            if (control != visited.back())
                visited.push_back(control);
        }
        return visited;
    }
};

TEST_F(TrainerKeyboard, TabVisitsTheEnabledControlsInOrder)
{
    std::vector<QWidget*> expected;
    for (QWidget* control : TabOrder())
        if (control->isEnabled())
            expected.push_back(control);
    EXPECT_EQ(FocusedControl(), form->RadioGrupNeuroni);
    EXPECT_EQ(OneRound(), expected);

    // Once enabled, the two buttons join the round in their places.
    InitFixed();
    form->RadioGrupNeuroni->Item(0)->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(OneRound(), TabOrder());
}

// "Suprafata de decizie..." comes after the whole designed order: Shift+Tab from
// the first control reaches it. Space opens the surface window with the focus on
// its view, a screen reader's way in; Escape closes it and gives the trainer back.
TEST_F(TrainerKeyboard, SurfaceButtonComesLastAndOpensTheWindow)
{
    EXPECT_EQ(FocusedControl(), form->RadioGrupNeuroni);
    Key(Qt::Key_Backtab);
    EXPECT_EQ(FocusedControl(), form->SurfaceButton);
    Key(Qt::Key_Tab);
    EXPECT_EQ(FocusedControl(), form->RadioGrupNeuroni);

    TabTo(form->SurfaceButton);
    Key(Qt::Key_Space);
    ASSERT_TRUE(form->Surface->isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form->Surface));
    tk::testing::ProcessEvents();  // the application learns of the activation
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(form->Surface->View()));

    Key(Qt::Key_Escape);
    EXPECT_FALSE(form->Surface->isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    tk::testing::ProcessEvents();
    EXPECT_EQ(FocusedControl(), form->SurfaceButton);
}

// "Pas cu pas..." comes after every other control once "Antrenare" is enabled:
// Shift+Tab from the first control reaches it. Space opens the step window with
// the keyboard in its table; Escape closes it and gives the trainer back.
TEST_F(TrainerKeyboard, StepButtonComesLastAndOpensTheWindow)
{
    InitFixed();
    ReplaceText(form->Edit8, "0.5");
    form->RadioGrupNeuroni->Item(0)->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(FocusedControl(), form->RadioGrupNeuroni);
    Key(Qt::Key_Backtab);
    EXPECT_EQ(FocusedControl(), form->StepButton);
    Key(Qt::Key_Backtab);
    EXPECT_EQ(FocusedControl(), form->SurfaceButton);

    TabTo(form->StepButton);
    Key(Qt::Key_Space);
    ASSERT_TRUE(form->Step->isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form->Step));
    tk::testing::ProcessEvents();
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(form->Step->Table));

    Key(Qt::Key_Escape);
    EXPECT_FALSE(form->Step->isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    tk::testing::ProcessEvents();
    EXPECT_EQ(FocusedControl(), form->StepButton);
}

TEST_F(TrainerKeyboard, WholeSessionWithoutAMouse)
{
    TabTo(form->RadioGroupFunctie);
    Key(Qt::Key_Space);  // "SI logic"
    Key(Qt::Key_Right);
    Key(Qt::Key_Right);  // "SAU exclusiv"
    EXPECT_EQ(form->RadioGroupFunctie->ItemIndex(), LogicXor);
    EXPECT_EQ(form->Edit2->Text(), "0.0");
    EXPECT_EQ(form->Edit5->Text(), "1.0");

    TabTo(form->RadioGroupInvatare);
    Key(Qt::Key_Space);
    Key(Qt::Key_Down);  // "Adaptare in bloc"
    EXPECT_EQ(form->RadioGroupInvatare->ItemIndex(), Batch);
    TabTo(form->RadioGroupPrag);
    Key(Qt::Key_Space);  // "Se folosesc praguri"
    TabTo(form->RadioGrupNeuroni);
    Key(Qt::Key_Space);  // "Doi neuroni, ponderi initiale fixate"
    EXPECT_EQ(form->RadioGrupNeuroni->ItemIndex(), 0);
    ASSERT_TRUE(form->Button1->isEnabled());

    TabTo(form->Button1);
    Key(Qt::Key_Space);  // "Initializare ponderi"
    EXPECT_EQ(form->Label7->Caption(), "0.9088");
    ASSERT_TRUE(form->Button2->isEnabled());

    TabTo(form->Edit8);
    TypeText("0.5");
    TabTo(form->Edit7);
    TypeText("3");
    TabTo(form->Button2);
    Key(Qt::Key_Return);  // "Antrenare"
    tk::testing::ProcessEvents();
    EXPECT_EQ(OutputTexts(), QStringList({"0.5278", "0.5251", "0.5068", "0.5051"}));
    EXPECT_EQ(form->Edit1->Text(), "3");

    TabTo(form->RadioGroupEroare);
    Key(Qt::Key_Right);  // "Pe numarul de cicluri total efectuat"
    EXPECT_EQ(form->RadioGroupEroare->ItemIndex(), 1);

    TabTo(form->BitBtn1);
    Key(Qt::Key_Return);  // "Iesire"
    EXPECT_FALSE(form->isVisible());
}

}  // namespace
