#include "toolkit/CaptionedFrame.h"

#include <QPainter>
#include <QWidget>

namespace tk::detail {
namespace {

// The dark line of the etched frame; the light line runs one pixel right and below.
QRect FrameLine(const QWidget* box)
{
    const int top = box->fontMetrics().height() / 2;
    return box->rect().adjusted(0, top, -2, -2);
}

}  // namespace

void PaintCaptionedFrame(QWidget* box, const QString& caption)
{
    QPainter painter(box);
    const QPalette& palette = box->palette();
    const QFontMetrics metrics = box->fontMetrics();
    const QRect frame = FrameLine(box);
    painter.setPen(palette.color(QPalette::Mid));
    painter.drawRect(frame);
    painter.setPen(palette.color(QPalette::Light));
    painter.drawRect(frame.translated(1, 1));
    if (caption.isEmpty())
        return;
    const QRect text(CaptionLeft, 0, metrics.horizontalAdvance(caption), metrics.height());
    painter.fillRect(text, palette.color(QPalette::Window));
    painter.setPen(palette.color(box->isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, caption);
}

QRect CaptionedFrameInside(const QWidget* box)
{
    // drawRect with a one-pixel pen covers the rectangle's edges, the light copy
    // one pixel further: two lines on every side.
    return FrameLine(box).adjusted(2, 2, -1, -1);
}

}  // namespace tk::detail
