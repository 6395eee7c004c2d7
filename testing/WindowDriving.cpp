/*
 * Drives windows in tests the way a user would. Key presses, typing, clicks and wheel turns are
 * either sent straight to widgets or posted to wait in the event queue until the loop runs.
 * Slider, list and option helpers reach their targets through keys or clicks on style-computed
 * spots, so the controls' own handlers run. Reading helpers pull points, axis labels, captions and
 * texts from the shown windows. The focus helpers walk the tab order and report which listed
 * control holds focus.
 */
#include "testing/WindowDriving.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QCloseEvent>
#include <QComboBox>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

namespace tk::testing {

// ---- Keys and typing ---------------------------------------------------------

void PressKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
}

void PressKeyOnFocus(int key, Qt::KeyboardModifiers modifiers)
{
    // The focus is looked up at each call, so after a press moves focus, the next press goes to
    // the new widget.
    PressKey(QApplication::focusWidget(), key, modifiers);
}

void TypeText(QWidget* target, const QString& text)
{
    for (const QChar c : text) {
        // Printable ASCII goes through QTest::keyClick as a key. Every other character is sent as
        // a press and release of Key_unknown carrying the character as its text.
        if (c.unicode() < 0x80 && c.unicode() >= 0x20) {
            QTest::keyClick(target, c.toLatin1());
        } else {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(target, &press);
            QApplication::sendEvent(target, &release);
        }
    }
}

void ReplaceText(QLineEdit* field, const QString& text)
{
    // Ctrl+A selects everything, Delete clears it, and then the new text is typed key by key, as a
    // user would.
    PressKey(field, Qt::Key_A, Qt::ControlModifier);
    PressKey(field, Qt::Key_Delete);
    TypeText(field, text);
}

// ---- Mouse -------------------------------------------------------------------

void Click(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton); }

void ClickAt(QWidget* widget, QPoint position) { QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, position); }

void TurnWheel(QWidget* target, int notches)
{
    // One notch is 120 eighths of a degree of angleDelta, and positive notches turn the wheel away
    // from the user. The event is aimed at the widget's centre and sent at once.
    const QPointF centre = QRectF(target->rect()).center();
    QWheelEvent wheel(centre, target->mapToGlobal(centre), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &wheel);
}

// ---- Input that waits in the queue ----------------------------------------------

void PostClick(QWidget* control)
{
    // Once posted, each event belongs to the queue and waits until the loop next processes posted
    // events. The press carries LeftButton in its buttons; the release carries none.
    const QPointF centre = QRectF(control->rect()).center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(
            control, new QMouseEvent(type, centre, control->mapToGlobal(centre), Qt::LeftButton,
                                     type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier));
}

void PostKey(QObject* receiver, int key, const QString& text)
{
    QCoreApplication::postEvent(receiver, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
    QCoreApplication::postEvent(receiver, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, text));
}

void PostWheel(QWidget* target, int notches)
{
    const QPointF centre = QRectF(target->rect()).center();
    QCoreApplication::postEvent(target,
                                new QWheelEvent(centre, target->mapToGlobal(centre), QPoint(), QPoint(0, 120 * notches),
                                                Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false));
}

void PostClose(QWidget* window) { QCoreApplication::postEvent(window, new QCloseEvent); }

// ---- Sliders, lists and options ------------------------------------------------

void MoveSlider(tk::TrackBar* slider, int position)
{
    // A track bar's keys do not depend on its orientation: left, up and page up
    // step down; right, down and page down step up.
    while (slider->Position() != position) {
        // Page keys are used while two or more steps away, and single keys for the last step. If a
        // page moves 3, 0 to 5 goes 0, 3, 6, then back to 5. A press that leaves the position
        // unchanged fails the test and stops the loop.
        const int distance = position - slider->Position();
        const bool page = std::abs(distance) >= 2;
        const Qt::Key key =
            distance > 0 ? (page ? Qt::Key_PageDown : Qt::Key_Right) : (page ? Qt::Key_PageUp : Qt::Key_Left);
        const int before = slider->Position();
        PressKey(slider, key);
        if (slider->Position() == before) {
            ADD_FAILURE() << "the slider does not move towards " << position << " from " << before;
            return;
        }
    }
}

QStyleOptionSlider SliderStyleOption(const QSlider* slider, int position)
{
    // Fills the option the way QSlider paints itself, so the style places the handle where it is
    // drawn, but at `position` instead of the current value.
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    if (slider->tickPosition() != QSlider::NoTicks)
        option.subControls |= QStyle::SC_SliderTickmarks;
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.tickPosition = slider->tickPosition();
    option.tickInterval = slider->tickInterval();
    // This reads the direction that initFrom copied from the slider, which is why it must come
    // before direction is overwritten.
    option.upsideDown = slider->orientation() == Qt::Horizontal
                            ? slider->invertedAppearance() != (option.direction == Qt::RightToLeft)
                            : !slider->invertedAppearance();
    option.direction = Qt::LeftToRight;  // the slider's own direction is already in upsideDown
    option.sliderPosition = position;
    option.sliderValue = position;
    option.singleStep = slider->singleStep();
    option.pageStep = slider->pageStep();
    if (slider->orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    return option;
}

QRect SliderHandleRect(const QSlider* slider)
{
    const QStyleOptionSlider option = SliderStyleOption(slider, slider->sliderPosition());
    return slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
}

void DragSliderHandle(QSlider* slider, const std::vector<QPoint>& path)
{
    // Presses on the handle's centre, moves through each point, and releases at the last one, or
    // at the start when path is empty.
    const QPoint start = SliderHandleRect(slider).center();
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, start);
    QPoint last = start;
    for (const QPoint& point : path) {
        QTest::mouseMove(slider, point);
        last = point;
    }
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, last);
}

void ChooseItem(tk::ComboBox* list, int index)
{
    // Arrow keys move one item per press, so each item in between becomes current in turn.
    while (list->currentIndex() < index)
        PressKey(list, Qt::Key_Down);
    while (list->currentIndex() > index)
        PressKey(list, Qt::Key_Up);
}

void ChooseInPopup(QComboBox* list, int index, PopupWay way)
{
    // Opens the popup and picks through its view. The choice is made by a click on the item's
    // rectangle, by Home then Down index times then Return, or by Escape.
    list->showPopup();
    QAbstractItemView* view = list->view();
    switch (way) {
    case PopupWay::Click:
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                          view->visualRect(view->model()->index(index, 0)).center());
        break;
    case PopupWay::Keys:
        PressKey(view, Qt::Key_Home);
        for (int i = 0; i < index; ++i)
            PressKey(view, Qt::Key_Down);
        PressKey(view, Qt::Key_Return);
        break;
    case PopupWay::Escape:
        PressKey(view, Qt::Key_Escape);
        break;
    }
    // Closes the popup if the chosen way left it open.
    if (view->isVisible())
        list->hidePopup();
}

void TypeIntoList(tk::ComboBox* list, const QString& text) { TypeText(list->lineEdit(), text); }

void ChooseOption(tk::RadioGroup* group, int item) { ClickOptionItem(group->Item(item)); }

void ClickOptionItem(QRadioButton* item)
{
    QStyleOptionButton option;
    option.initFrom(item);
    // The click lands on the indicator's centre rather than the widget's centre, whatever the
    // length of the text.
    const QRect indicator = item->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, item);
    QTest::mouseClick(item, Qt::LeftButton, Qt::NoModifier, indicator.center());
}

// ---- What the windows show -------------------------------------------------------

std::vector<QPointF> Points(const tk::LineSeries* series)
{
    // Flushes posted events and runs the loop once, so pending chart updates land before the
    // points are read.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    return series->Points();
}

std::vector<double> Abscissas(const std::vector<QPointF>& points)
{
    std::vector<double> xs;
    for (const QPointF& p : points)
        xs.push_back(p.x());
    return xs;
}

std::vector<double> Ordinates(const std::vector<QPointF>& points)
{
    std::vector<double> ys;
    for (const QPointF& p : points)
        ys.push_back(p.y());
    return ys;
}

std::vector<double> Integers(int from, int to)
{
    std::vector<double> values;
    for (int i = from; i <= to; ++i)
        values.push_back(i);
    return values;
}

QStringList AxisLabels(const tk::Chart* chart, Qt::Orientation orientation)
{
    // Takes visible, non-empty scene texts below the plot area for the horizontal axis and left of
    // it for the vertical axis. They are sorted by x, or by -y so vertical labels read from bottom
    // to top.
    const QChart* shown = chart->findChild<QChartView*>()->chart();
    const QRectF plot = shown->plotArea();
    std::vector<std::pair<double, QString>> found;
    for (QGraphicsItem* item : shown->scene()->items()) {
        const auto* text = dynamic_cast<QGraphicsTextItem*>(item);
        if (text == nullptr || !text->isVisible() || text->toPlainText().isEmpty())
            continue;
        const QRectF box = text->sceneBoundingRect();
        if (orientation == Qt::Horizontal && box.top() >= plot.bottom())
            found.emplace_back(box.center().x(), text->toPlainText());
        if (orientation == Qt::Vertical && box.right() <= plot.left())
            found.emplace_back(-box.center().y(), text->toPlainText());
    }
    std::sort(found.begin(), found.end());
    QStringList labels;
    for (const auto& [place, label] : found)
        labels << label;
    return labels;
}

QStringList Captions(std::initializer_list<const tk::Label*> labels)
{
    QStringList captions;
    for (const tk::Label* label : labels)
        captions << label->Caption();
    return captions;
}

QStringList Texts(std::initializer_list<const tk::Edit*> fields)
{
    QStringList texts;
    for (const tk::Edit* field : fields)
        texts << field->Text();
    return texts;
}

QWidget* FocusedControl(const std::vector<QWidget*>& controls)
{
    // A control counts as focused when it has focus, contains the focused widget or has it as
    // focus proxy. If none matches, the focused widget itself is returned, which is null when
    // nothing has focus.
    QWidget* focus = QApplication::focusWidget();
    for (QWidget* control : controls)
        if (control == focus || control->isAncestorOf(focus) || control->focusProxy() == focus)
            return control;
    return focus;
}

std::vector<QWidget*> WalkFocus(const std::vector<QWidget*>& controls, bool backwards)
{
    std::vector<QWidget*> visited;
    // Presses Tab (or Shift+Backtab) once per listed control and records where focus lands each
    // time, so one full cycle gives one entry per control.
    for (std::size_t i = 0; i < controls.size(); ++i) {
        PressKeyOnFocus(backwards ? Qt::Key_Backtab : Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
        visited.push_back(FocusedControl(controls));
    }
    return visited;
}

bool TabTo(const std::vector<QWidget*>& controls, QWidget* control)
{
    // Gives up after as many presses as the window has child widgets, so a control outside the tab
    // chain yields false instead of looping forever.
    const int most = static_cast<int>(control->window()->findChildren<QWidget*>().size());
    for (int presses = 0; presses < most && FocusedControl(controls) != control; ++presses)
        PressKeyOnFocus(Qt::Key_Tab);
    return FocusedControl(controls) == control;
}

}  // namespace tk::testing
