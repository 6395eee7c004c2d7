#include "toolkit/ControlStyle.h"

#include <QApplication>
#include <QPointer>
#include <QProxyStyle>
#include <QSlider>
#include <QStyleOption>
#include <QWidget>
#include <algorithm>

namespace tk::detail {
namespace {

const char* const ThumbLengthProperty = "tkThumbLength";

// Tick marks take this much of a slider's thickness, beside the thumb.
constexpr int TickRoom = 3;
// The width of a drop-down list's arrow button (the style's own is 19 pixels).
constexpr int ListArrowWidth = 16;

class Style : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (const int length = ThumbLength(option, widget); length > 0) {
            switch (metric) {
            case PM_SliderThickness:
            case PM_SliderControlThickness:
                return length;
            case PM_SliderLength:
                // Nearly square: a knob that is easy to see and to grab, and a travel
                // that puts the ticks under the scale marks the layouts place.
                return std::max(6, length - 1);
            case PM_SliderTickmarkOffset:
                return TickRoom;
            default:
                break;
            }
        }
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override
    {
        QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
        if (control == CC_Slider && (part == SC_SliderHandle || part == SC_SliderGroove)) {
            if (const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
                slider != nullptr && ThumbLength(option, widget) > 0)
                return InsideSlider(*slider, part, rect);
        }
        if (control == CC_ComboBox && option != nullptr)
            return ListPart(*option, part, rect);
        return rect;
    }

private:
    // The thumb length a slider asked for, or 0. Some of the base style's calls
    // pass the option alone; its style object is the slider.
    static int ThumbLength(const QStyleOption* option, const QWidget* widget)
    {
        const QObject* object = widget;
        if (object == nullptr && option != nullptr)
            object = option->styleObject;
        if (object == nullptr)
            return 0;
        const QVariant length = object->property(ThumbLengthProperty);
        return length.isValid() ? length.toInt() : 0;
    }

    // The thumb centred across the room the ticks leave, and the groove through
    // its middle: both whole inside the slider, whatever its thickness.
    QRect InsideSlider(const QStyleOptionSlider& slider, SubControl part, QRect rect) const
    {
        const bool horizontal = slider.orientation == Qt::Horizontal;
        const int across = horizontal ? slider.rect.height() : slider.rect.width();
        const int start = horizontal ? slider.rect.top() : slider.rect.left();
        const int thickness = pixelMetric(PM_SliderThickness, &slider, nullptr);
        const int before = (slider.tickPosition & QSlider::TicksAbove) ? TickRoom : 0;
        const int after = (slider.tickPosition & QSlider::TicksBelow) ? TickRoom : 0;
        const int room = across - before - after;
        const int thumbStart = std::clamp(start + before + (room - thickness) / 2, start, start + across - thickness);
        const int centre = thumbStart + thickness / 2;
        const int extent =
            part == SC_SliderHandle ? thickness : std::min(horizontal ? rect.height() : rect.width(), thickness);
        const int from = part == SC_SliderHandle ? thumbStart : centre - extent / 2;
        if (horizontal) {
            rect.setTop(from);
            rect.setHeight(extent);
        } else {
            rect.setLeft(from);
            rect.setWidth(extent);
        }
        return rect;
    }

    // A narrower arrow button than the base style's, the text field taking the rest.
    QRect ListPart(const QStyleOptionComplex& option, SubControl part, QRect rect) const
    {
        const QRect whole = option.rect;
        const int arrow = ListArrowWidth;
        if (part == SC_ComboBoxArrow) {
            const QRect base = QProxyStyle::subControlRect(CC_ComboBox, &option, SC_ComboBoxArrow, nullptr);
            return visualRect(option.direction, whole,
                              QRect(whole.right() - arrow + 1, base.top(), arrow, base.height()));
        }
        if (part == SC_ComboBoxEditField) {
            const QRect base = QProxyStyle::subControlRect(CC_ComboBox, &option, SC_ComboBoxEditField, nullptr);
            const QRect left = visualRect(option.direction, whole, base);
            return visualRect(option.direction, whole,
                              QRect(left.left(), left.top(), whole.width() - arrow - 2 * (left.left() - whole.left()),
                                    left.height()));
        }
        return rect;
    }
};

}  // namespace

QStyle* ControlStyle()
{
    static QPointer<QStyle> style;
    if (style.isNull()) {
        style = new Style;
        style->setParent(qApp);
    }
    return style;
}

void SetThumbLength(QWidget* slider, int pixels)
{
    slider->setProperty(ThumbLengthProperty, pixels);
    slider->setStyle(ControlStyle());
}

}  // namespace tk::detail
