#include "toolkit/Controls.h"

#include "toolkit/ControlStyle.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QKeyEvent>
#include <algorithm>
#include <cmath>

namespace tk {

namespace detail {

// The slider as a screen reader finds it. Qt's own slider interface reports the
// bare position (4 for an input of 0.4); this one reports the value the window
// shows, as a number and as the text the window writes.
class TrackBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit TrackBarAccessible(TrackBar* bar) : QAccessibleWidget(bar, QAccessible::Slider) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text which) const override
    {
        if (which == QAccessible::Value)
            return Bar()->shownText_ ? Bar()->accessibleDescription() : QString::number(Bar()->value());
        return QAccessibleWidget::text(which);
    }

    QVariant currentValue() const override { return Bar()->ValueAt(Bar()->value()); }
    QVariant minimumValue() const override { return Bar()->ValueAt(Bar()->minimum()); }
    QVariant maximumValue() const override { return Bar()->ValueAt(Bar()->maximum()); }
    QVariant minimumStepSize() const override { return Bar()->ValueAt(Bar()->singleStep()); }

    // A screen reader that sets the value moves the slider as code does: the
    // window hears of it.
    void setCurrentValue(const QVariant& value) override
    {
        const double position = std::round(value.toDouble() * Bar()->positionsPerUnit_);
        if (std::isfinite(position))
            Bar()->SetPosition(static_cast<int>(std::clamp<double>(position, Bar()->minimum(), Bar()->maximum())));
    }

private:
    TrackBar* Bar() const { return static_cast<TrackBar*>(widget()); }
};

}  // namespace detail

namespace {

QAccessibleInterface* TrackBarInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String(TrackBar::staticMetaObject.className()) && object != nullptr &&
        object->isWidgetType())
        return new detail::TrackBarAccessible(static_cast<TrackBar*>(object));
    return nullptr;
}

}  // namespace

TrackBar::TrackBar(QWidget* parent, int x, int y, int width, int height, Qt::Orientation orientation)
    : Control(orientation, parent)
{
    [[maybe_unused]] static const bool accessible = [] {
        QAccessible::installFactory(TrackBarInterface);
        return true;
    }();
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
    Changed();
}

void TrackBar::SetValueText(std::function<QString()> shownText, int positionsPerUnit)
{
    shownText_ = std::move(shownText);
    positionsPerUnit_ = std::max(1, positionsPerUnit);
    setAccessibleDescription(shownText_ ? shownText_() : QString());
}

void TrackBar::Changed()
{
    RunGuarded(OnChange);
    // The window has written what it shows of the new value: a screen reader
    // hears of the change (Qt announced the position before OnChange ran).
    if (shownText_)
        setAccessibleDescription(shownText_());
}

double TrackBar::ValueAt(int position) const { return static_cast<double>(position) / positionsPerUnit_; }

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
    Changed();
}

}  // namespace tk
