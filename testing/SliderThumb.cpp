/*
 * Checks a slider's thumb at both ends of its range. The thumb rectangle the style gives must lie
 * inside the slider, and the style must paint nothing outside it. The thumb must also not overlap
 * any visible sibling other than pictures and labels. ThumbProblems builds each end's style option
 * and returns one line per problem, naming the slider by its place in the window, its size and its
 * accessible name.
 */
#include "testing/SliderThumb.h"

#include "testing/WindowDriving.h"
#include "toolkit/Picture.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>

namespace tk::testing {
namespace {

// Whether painting the slider reaches beyond its rectangle: it is drawn into a
// picture with a margin around it, which must stay empty.
bool DrawsOutside(const QSlider* slider, const QStyleOptionSlider& option)
{
    constexpr int Margin = 8;
    // Everything is scaled by the device pixel ratio: a 100x20 slider at ratio 2 draws into a
    // 232x72 image whose inside starts at (16, 16) and is 200x40.
    const qreal ratio = slider->devicePixelRatioF();
    const QSize size = slider->size() + QSize(2 * Margin, 2 * Margin);
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    // The transparent fill means any pixel with alpha above 0 is paint.
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.translate(Margin, Margin);
        // The painter ends with this block, so the image is complete before its pixels are read.
        slider->style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, slider);
    }
    const QRect inside(QPoint(Margin, Margin) * ratio, slider->size() * ratio);
    // A single painted pixel in the margin is enough to report the slider.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!inside.contains(x, y) && qAlpha(image.pixel(x, y)) != 0)
                return true;
    return false;
}

}  // namespace

QStringList ThumbProblems(const QSlider* slider, const QWidget* window)
{
    QStringList problems;
    const QString name = QString("slider at (%1, %2) %3x%4 \"%5\"")
                             .arg(slider->mapTo(window, QPoint(0, 0)).x())
                             .arg(slider->mapTo(window, QPoint(0, 0)).y())
                             .arg(slider->width())
                             .arg(slider->height())
                             .arg(slider->accessibleName());
    // Both ends are checked, since the thumb reaches its extreme positions at the minimum and the
    // maximum.
    const std::pair<int, const char*> ends[] = {{slider->minimum(), "minimum"}, {slider->maximum(), "maximum"}};
    for (const auto& [position, end] : ends) {
        const QStyleOptionSlider option = SliderStyleOption(slider, position);
        // The rectangle is in the slider's own coordinates, hence the comparison with rect()
        // rather than geometry().
        const QRect thumb =
            slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
        const QString where = QString("%1 at its %2: ").arg(name, end);
        if (!slider->rect().contains(thumb))
            problems << where + QString("thumb (%1, %2) %3x%4 is not inside the slider")
                                    .arg(thumb.x())
                                    .arg(thumb.y())
                                    .arg(thumb.width())
                                    .arg(thumb.height());
        if (DrawsOutside(slider, option))
            problems << where + "drawn beyond the slider's edges";
        // The thumb is moved into window coordinates, as is each sibling below, so the two
        // rectangles are compared in one frame.
        const QRect placed = thumb.translated(slider->mapTo(window, QPoint(0, 0)));
        // Only visible siblings sharing the slider's parent are compared; the reported position of
        // a covered control is in its parent's coordinates.
        for (const QWidget* other : window->findChildren<QWidget*>()) {
            // Labels are left to the text check, which measures their texts rather
            // than their boxes.
            if (other == slider || other->parentWidget() != slider->parentWidget() || !other->isVisibleTo(window) ||
                qobject_cast<const tk::Picture*>(other) != nullptr || qobject_cast<const QLabel*>(other) != nullptr)
                continue;
            if (placed.intersects(other->geometry().translated(other->parentWidget()->mapTo(window, QPoint(0, 0)))))
                problems << where + QString("thumb covers a %1 at (%2, %3)")
                                        .arg(other->metaObject()->className())
                                        .arg(other->x())
                                        .arg(other->y());
        }
    }
    return problems;
}

}  // namespace tk::testing
