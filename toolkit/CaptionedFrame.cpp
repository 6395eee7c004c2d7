#include "CaptionedFrame.h"

#include <QPainter>
#include <QWidget>

namespace tk::detail {

void PaintCaptionedFrame(QWidget* box, const QString& caption)
{
    QPainter painter(box);
    const QPalette& palette = box->palette();
    const QFontMetrics metrics = box->fontMetrics();
    const int top = metrics.height() / 2;
    const QRect frame = box->rect().adjusted(0, top, -2, -2);
    painter.setPen(palette.color(QPalette::Mid));
    painter.drawRect(frame);
    painter.setPen(palette.color(QPalette::Light));
    painter.drawRect(frame.translated(1, 1));
    if (caption.isEmpty())
        return;
    const QRect text(8, 0, metrics.horizontalAdvance(caption), metrics.height());
    painter.fillRect(text, palette.color(QPalette::Window));
    painter.setPen(palette.color(box->isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, caption);
}

}  // namespace tk::detail
