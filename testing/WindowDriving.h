#pragma once
// Driving windows as a user does, for every window test: keys and typing sent
// to a control, clicks, sliders moved by keys or dragged, list items chosen by
// keys or in the popup, options clicked; and reading what the windows show:
// series points, captions, where the focus is.
//
// Keys and typing go to the control directly, whether it has the focus or not;
// clicks go through the control's window, to whatever lies at the place.
// Posted input goes straight to its receiver when the event loop next turns.

#include "toolkit/Chart.h"
#include "toolkit/Controls.h"

#include <QPoint>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QStyleOptionSlider>
#include <initializer_list>
#include <vector>

class QComboBox;
class QObject;
class QLineEdit;
class QRadioButton;
class QSlider;
class QWidget;

namespace tk::testing {

// ---- Keys and typing ---------------------------------------------------------

void PressKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// The key to the control that has the focus in the active window.
void PressKeyOnFocus(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// One key event per character, any character (those without a key of their own
// as an input method gives them).
void TypeText(QWidget* target, const QString& text);
// Replaces a field's whole text as a user does: select all, delete, type.
void ReplaceText(QLineEdit* field, const QString& text);

// ---- Mouse -------------------------------------------------------------------

// A left click in the middle of the control.
void Click(QWidget* control);
void ClickAt(QWidget* widget, QPoint position);  // position in the widget's coordinates
void TurnWheel(QWidget* target, int notches);    // positive: away from the user

// ---- Input that waits in the queue ----------------------------------------------

// Input the window system hands over while the program is busy: posted, it waits
// for the event loop's next turn instead of being handled at once.
void PostClick(QWidget* control);  // a left click in the middle of the control
void PostKey(QObject* receiver, int key, const QString& text = {});
void PostWheel(QWidget* target, int notches);
// A request to close the window, as its close box sends it.
void PostClose(QWidget* window);

// ---- Sliders, lists and options ------------------------------------------------

// Moves a slider to `position` by keys, page steps first, then single steps;
// every key press is one change event. Fails the test if a key does not move it.
void MoveSlider(tk::TrackBar* slider, int position);
// The option a slider paints itself with, its thumb at `position` (what the
// protected QSlider::initStyleOption fills in).
QStyleOptionSlider SliderStyleOption(const QSlider* slider, int position);
// Where a slider's handle is drawn, in the slider's coordinates.
QRect SliderHandleRect(const QSlider* slider);
// Presses the handle's centre, moves through `path` (slider coordinates, possibly
// outside the slider) and releases at its end.
void DragSliderHandle(QSlider* slider, const std::vector<QPoint>& path);

// Chooses an item of a closed list with the arrow keys.
void ChooseItem(tk::ComboBox* list, int index);
// Opens the list's popup; then clicks the item, or picks it with keys and Enter,
// or (index -1) leaves with Escape. The popup is closed afterwards.
enum class PopupWay { Click, Keys, Escape };
void ChooseInPopup(QComboBox* list, int index, PopupWay way);
// Types into the list's own text field.
void TypeIntoList(tk::ComboBox* list, const QString& text);

// Clicks an option item on its round indicator, which always takes the click.
void ChooseOption(tk::RadioGroup* group, int item);
void ClickOptionItem(QRadioButton* item);

// ---- What the windows show -------------------------------------------------------

// A series' points once pending redraws have run.
std::vector<QPointF> Points(const tk::LineSeries* series);
std::vector<double> Abscissas(const std::vector<QPointF>& points);
std::vector<double> Ordinates(const std::vector<QPointF>& points);
// The integers from..to.
std::vector<double> Integers(int from, int to);

// The labels a chart's axis shows, left to right or bottom to top.
QStringList AxisLabels(const tk::Chart* chart, Qt::Orientation orientation);

QStringList Captions(std::initializer_list<const tk::Label*> labels);
QStringList Texts(std::initializer_list<const tk::Edit*> fields);

// The control of `controls` that holds the focus (a list's text field or an
// option group's item stands for its control), or the focused widget itself.
QWidget* FocusedControl(const std::vector<QWidget*>& controls);
// Presses Tab (or Shift+Tab) once per control and records where the focus lands.
std::vector<QWidget*> WalkFocus(const std::vector<QWidget*>& controls, bool backwards = false);
// Presses Tab until the focus is in `control`, at most once per control and
// widget of the window; returns whether it got there.
bool TabTo(const std::vector<QWidget*>& controls, QWidget* control);

}  // namespace tk::testing
