// What a screen reader learns from the trainer window, read in-process through
// Qt's accessibility interfaces (the tree AT-SPI serves on Linux): options say
// their caption and whether they are chosen, buttons whether they can be pressed,
// fields their name and text, diagram numbers what they are, the chart what it
// holds.

#include "TrainerWindowFixture.h"
#include "testing/ScreenReader.h"

#include <QAccessible>
#include <QRadioButton>
#include <vector>

using namespace bptrainer;
using namespace tk::testing;

namespace {

using TrainerScreenReader = TrainerWindowTest;

// Every control Tab can reach must carry a non-blank accessible name. The lower bound of 20
// controls keeps the check from passing when the walk finds only a few. The window itself is named
// by its title.
TEST_F(TrainerScreenReader, EveryFocusableControlIsNamed)
{
    const auto controls = FocusableControls(form.get());
    for (const FocusableControl& control : controls)
        EXPECT_FALSE(control.name.trimmed().isEmpty()) << "a " << control.className.toStdString() << " has no name";
    EXPECT_GE(controls.size(), 20u);
    EXPECT_EQ(AccessibleName(form.get()), "Antrenarea unei retele neuronale de tip backpropagation");
}

// Before any choice, the third function item is checkable and unchecked, the first error-display
// option is checked, and both action buttons report disabled. The same interfaces are read again
// after InitFixed chooses XOR in batch mode and initialises, so what they report follows the live
// widgets.
TEST_F(TrainerScreenReader, OptionsAndButtonsTellTheirState)
{
    QAccessibleInterface* xorItem = Accessible(form->RadioGroupFunctie->Item(2));
    EXPECT_EQ(xorItem->role(), QAccessible::RadioButton);
    EXPECT_EQ(xorItem->text(QAccessible::Name), "SAU exclusiv");
    EXPECT_TRUE(xorItem->state().checkable);
    EXPECT_FALSE(xorItem->state().checked);
    EXPECT_TRUE(Accessible(form->RadioGroupEroare->Item(0))->state().checked);

    QAccessibleInterface* init = Accessible(form->Button1);
    EXPECT_EQ(init->text(QAccessible::Name), "Initializare ponderi");
    EXPECT_TRUE(init->state().disabled);
    EXPECT_TRUE(Accessible(form->Button2)->state().disabled);

    InitFixed(LogicXor, Batch);
    EXPECT_TRUE(xorItem->state().checked);
    EXPECT_FALSE(init->state().disabled);
    EXPECT_FALSE(Accessible(form->Button2)->state().disabled);
}

// After a three-cycle run at rate 0.5, each field gives its role and its text. Edit12 holds the
// fourth computed output, 0.5051. A diagram label is static text named by its caption and
// described by the weight or threshold it shows. The chart's description counts its 3 points and
// gives the horizontal range 1 to 3.
TEST_F(TrainerScreenReader, FieldsDiagramAndChartTellWhatTheyShow)
{
    InitFixed(LogicXor, Batch);
    Train("0.5", "3");

    EXPECT_EQ(AccessibleName(form->Edit8), "Rata de invatare");
    EXPECT_EQ(AccessibleValue(form->Edit8), "0.5");
    EXPECT_EQ(AccessibleName(form->Edit1), "Numar cicluri efectuate");
    EXPECT_EQ(AccessibleValue(form->Edit1), "3");
    EXPECT_EQ(AccessibleName(form->Edit2), "Valoarea dorita 1");
    EXPECT_EQ(AccessibleValue(form->Edit2), "0.0");
    EXPECT_EQ(AccessibleName(form->Edit12), "Valoarea calculata 4");
    EXPECT_EQ(AccessibleValue(form->Edit12), "0.5051");

    EXPECT_EQ(Accessible(form->Label7)->role(), QAccessible::StaticText);
    EXPECT_EQ(AccessibleName(form->Label7), form->Label7->Caption());
    EXPECT_EQ(AccessibleDescription(form->Label7), "Ponderea de la intrarea 1 la neuronul ascuns 1");
    EXPECT_EQ(AccessibleDescription(form->Label13), "Pragul neuronului de iesire");

    EXPECT_EQ(AccessibleName(form->Chart1), "Eroarea la antrenare");
    const QString chart = AccessibleDescription(form->Chart1);
    EXPECT_TRUE(chart.contains("3 puncte")) << chart.toStdString();
    EXPECT_TRUE(chart.contains("axa orizontala de la 1 la 3")) << chart.toStdString();
}

}  // namespace
