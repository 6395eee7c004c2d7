#pragma once
// What a screen reader learns from a window, read in-process through Qt's
// accessibility interfaces (the tree AT-SPI serves on Linux).

#include <QString>
#include <vector>

class QAccessibleInterface;
class QObject;
class QWidget;

namespace tk::testing {

QAccessibleInterface* Accessible(QObject* object);
QString AccessibleName(QObject* object);
QString AccessibleValue(QObject* object);
QString AccessibleDescription(QObject* object);

// Every node of the window's accessible tree, depth first.
std::vector<QAccessibleInterface*> AccessibleTree(QWidget* window);

// The controls a user can reach with Tab, as a screen reader finds them: the
// control's class, its name and its value.
struct FocusableControl {
    QString className;
    QString name;
    QString value;
};
std::vector<FocusableControl> FocusableControls(QWidget* window);

}  // namespace tk::testing
