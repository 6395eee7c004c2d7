#pragma once
// Driving the neuron windows as a user does: keys on a slider, choosing or typing
// in a function list, clicks on buttons; and reading what the charts show.

#include "Chart.h"
#include "Controls.h"
#include "testing/TestSupport.h"

#include <QLineEdit>
#include <QTest>
#include <cmath>
#include <utility>
#include <vector>

namespace neuronlab {

namespace driving {

// One key press on a slider: a scroll action, which fires its change event even
// when the position stays.
inline void PressKey(tk::TrackBar* slider, Qt::Key key, int times = 1)
{
    for (int i = 0; i < times; ++i)
        QTest::keyClick(slider, key);
}

// Moves a slider to `position` by arrow keys, one event per step.
inline void MoveSlider(tk::TrackBar* slider, int position)
{
    const Qt::Key up = slider->orientation() == Qt::Horizontal ? Qt::Key_Right : Qt::Key_Down;
    const Qt::Key down = slider->orientation() == Qt::Horizontal ? Qt::Key_Left : Qt::Key_Up;
    // Which arrow key raises a vertical slider's position depends on its direction;
    // the first press tells.
    Qt::Key raise = up, lower = down;
    if (slider->Position() != position) {
        const int before = slider->Position();
        QTest::keyClick(slider, position > before ? raise : lower);
        const int moved = slider->Position() - before;
        if (moved == 0 || (moved > 0) != (position > before))
            std::swap(raise, lower);
    }
    for (int guard = 0; slider->Position() != position && guard < 200; ++guard)
        QTest::keyClick(slider, slider->Position() < position ? raise : lower);
}

// Chooses an item of a function list with the arrow keys, as from the keyboard.
inline void ChooseItem(tk::ComboBox* list, int index)
{
    while (list->currentIndex() < index)
        QTest::keyClick(list, Qt::Key_Down);
    while (list->currentIndex() > index)
        QTest::keyClick(list, Qt::Key_Up);
}

// Types text into the list's text field.
inline void TypeIntoList(tk::ComboBox* list, const QString& text) { QTest::keyClicks(list->lineEdit(), text); }

inline void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

inline std::vector<QPointF> Points(const tk::LineSeries* series)
{
    tk::testing::ProcessEvents();
    return series->Points();
}

inline std::vector<double> Abscissas(const std::vector<QPointF>& points)
{
    std::vector<double> xs;
    for (const QPointF& p : points)
        xs.push_back(p.x());
    return xs;
}

inline std::vector<double> Ordinates(const std::vector<QPointF>& points)
{
    std::vector<double> ys;
    for (const QPointF& p : points)
        ys.push_back(p.y());
    return ys;
}

// The integers -limit .. limit.
inline std::vector<double> Range(int limit)
{
    std::vector<double> values;
    for (int i = -limit; i <= limit; ++i)
        values.push_back(i);
    return values;
}

inline double Sigmoid(double x) { return 1 / (1 + std::exp(-x)); }

}  // namespace driving

}  // namespace neuronlab
