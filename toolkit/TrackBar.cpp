#include "toolkit/Controls.h"

#include "toolkit/ControlStyle.h"

#include <QHash>
#include <QKeyEvent>

namespace tk {
TrackBar::TrackBar(QWidget* parent, int x, int y, int width, int height, Qt::Orientation orientation)
    : Control(orientation, parent)
{
    setGeometry(x, y, width, height);
    setSingleStep(1);
    setPageStep(2);
    setRange(0, 10);
    setFocusPolicy(Qt::StrongFocus);
    if (orientation == Qt::Vertical) {
        // Minimum at the top, and the wheel moves the thumb the way it turns.
        setInvertedAppearance(true);
        setInvertedControls(true);
    }
    // actionTriggered comes for every user step, also one that cannot move
    // (an arrow at the end of the range), but before the value follows the
    // new slider position: apply the position first, then fire.
    connect(this, &QAbstractSlider::actionTriggered, this, [this](int) { ApplyUserAction(); });
}

void TrackBar::SetRange(int minimum, int maximum) { setRange(minimum, maximum); }

void TrackBar::SetTicks(int every, TickSide side)
{
    setTickInterval(every);
    switch (side) {
    case TickSide::None:
        setTickPosition(QSlider::NoTicks);
        break;
    case TickSide::LeftOrTop:
        setTickPosition(QSlider::TicksAbove);
        break;
    case TickSide::RightOrBelow:
        setTickPosition(QSlider::TicksBelow);
        break;
    }
}

void TrackBar::SetThumbLength(int pixels) { detail::SetThumbLength(this, pixels); }

int TrackBar::Position() const { return value(); }

void TrackBar::SetPosition(int position)
{
    const int bounded = std::clamp(position, minimum(), maximum());
    if (bounded == value())
        return;
    setValue(bounded);
    RunGuarded(OnChange);
}

void TrackBar::keyPressEvent(QKeyEvent* event)
{
    // The keys of a track bar: left/up and page up step down, right/down and
    // page down step up, whatever the orientation.
    static const QHash<int, SliderAction> actions = {
        {Qt::Key_Left, SliderSingleStepSub}, {Qt::Key_Up, SliderSingleStepSub},   {Qt::Key_Right, SliderSingleStepAdd},
        {Qt::Key_Down, SliderSingleStepAdd}, {Qt::Key_PageUp, SliderPageStepSub}, {Qt::Key_PageDown, SliderPageStepAdd},
        {Qt::Key_Home, SliderToMinimum},     {Qt::Key_End, SliderToMaximum},
    };
    const auto action = actions.constFind(event->key());
    if (action == actions.constEnd()) {
        QSlider::keyPressEvent(event);
        return;
    }
    triggerAction(*action);
    event->accept();
}

void TrackBar::ApplyUserAction()
{
    setValue(sliderPosition());
    RunGuarded(OnChange);
}

}  // namespace tk
