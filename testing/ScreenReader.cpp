#include "testing/ScreenReader.h"

#include <QAccessible>
#include <QWidget>

namespace tk::testing {

QAccessibleInterface* Accessible(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

QString AccessibleName(QObject* object) { return Accessible(object)->text(QAccessible::Name); }

QString AccessibleValue(QObject* object) { return Accessible(object)->text(QAccessible::Value); }

QString AccessibleDescription(QObject* object) { return Accessible(object)->text(QAccessible::Description); }

std::vector<QAccessibleInterface*> AccessibleTree(QWidget* window)
{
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
        if (!node->state().focusable || node->state().invisible || node->object() == window)
            continue;
        // Parts such as a list's entries have no object of their own.
        const QObject* object = node->object();
        controls.push_back({object != nullptr ? object->metaObject()->className() : "a part of a control",
                            node->text(QAccessible::Name), node->text(QAccessible::Value)});
    }
    return controls;
}

}  // namespace tk::testing
