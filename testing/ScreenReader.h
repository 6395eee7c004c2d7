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

// What a screen reader learns of a slider: its description and value text, and
// the numbers of its value interface.
struct SliderReading {
    QString description;
    QString valueText;
    double value;
    double minimum;
    double maximum;
    double step;
};
SliderReading ReadSlider(QObject* slider);
// Sets a slider's value as a screen reader does, through its value interface.
void SetSliderValue(QObject* slider, double value);

}  // namespace tk::testing
