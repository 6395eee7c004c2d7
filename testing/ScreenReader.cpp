/*
 * Reads a window as a screen reader would, through Qt's accessibility interfaces. The
 * single-object helpers query one interface. AccessibleTree gathers every node, and
 * FocusableControls filters those nodes down to what Tab reaches. The slider functions read and
 * set values through the value interface.
 */
#include "testing/ScreenReader.h"

#include <QAccessible>
#include <QWidget>
#include <gtest/gtest.h>

namespace tk::testing {

QAccessibleInterface* Accessible(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

// Each of these helpers calls the interface directly, so the object must have an accessible
// interface.
QString AccessibleName(QObject* object) { return Accessible(object)->text(QAccessible::Name); }

QString AccessibleValue(QObject* object) { return Accessible(object)->text(QAccessible::Value); }

QString AccessibleDescription(QObject* object) { return Accessible(object)->text(QAccessible::Description); }

std::vector<QAccessibleInterface*> AccessibleTree(QWidget* window)
{
    // The vector is both the result and the queue: walking it by index while appending children
    // visits each level before the next; null children are skipped.
    std::vector<QAccessibleInterface*> nodes{Accessible(window)};
    for (std::size_t i = 0; i < nodes.size(); ++i)
        for (int child = 0; child < nodes[i]->childCount(); ++child)
            if (QAccessibleInterface* node = nodes[i]->child(child))
                nodes.push_back(node);
    return nodes;
}

std::vector<FocusableControl> FocusableControls(QWidget* window)
{
    std::vector<FocusableControl> controls;
    for (QAccessibleInterface* node : AccessibleTree(window)) {
        // Leaves out the window itself, along with nodes that cannot take focus or are invisible.
        if (!node->state().focusable || node->state().invisible || node->object() == window)
            continue;
        // Parts such as a list's entries have no object of their own.
        const QObject* object = node->object();
        controls.push_back({object != nullptr ? object->metaObject()->className() : "a part of a control",
                            node->text(QAccessible::Name), node->text(QAccessible::Value)});
    }
    return controls;
}

SliderReading ReadSlider(QObject* slider)
{
    QAccessibleInterface* node = Accessible(slider);
    SliderReading reading{.description = node->text(QAccessible::Description),
                          .valueText = node->text(QAccessible::Value),
                          .value = 0,
                          .minimum = 0,
                          .maximum = 0,
                          .step = 0};
    QAccessibleValueInterface* value = node->valueInterface();
    if (value == nullptr) {
        // Records a failure and returns the zeroed numbers, so the test can go on.
        ADD_FAILURE() << "a slider without a value interface";
        return reading;
    }
    reading.value = value->currentValue().toDouble();
    reading.minimum = value->minimumValue().toDouble();
    reading.maximum = value->maximumValue().toDouble();
    reading.step = value->minimumStepSize().toDouble();
    return reading;
}

void SetSliderValue(QObject* slider, double value)
{
    QAccessibleValueInterface* values = Accessible(slider)->valueInterface();
    // A fatal assertion here returns from this function only, not from the calling test.
    ASSERT_NE(values, nullptr);
    values->setCurrentValue(value);
}

}  // namespace tk::testing
