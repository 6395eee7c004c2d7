/*
 * Paints a drawing that code supplies, either at its design size from the top-left corner or
 * stretched to the control. When the picture is kept, painting goes through keptDrawing_, which
 * holds what was drawn until SetDrawing, SetKept, Redraw or a palette, font or style change
 * forgets it. If keptDrawing_ cannot paint, the drawing is painted directly.
 */
#include "toolkit/Picture.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

namespace tk {

Picture::Picture(QWidget* parent, int x, int y, int width, int height) : Control(parent)
{
    setGeometry(x, y, width, height);
}

void Picture::SetDrawing(QSize designSize, Drawing drawing, bool stretched)
{
    designSize_ = designSize;
    drawing_ = std::move(drawing);
    stretched_ = stretched;
    Redraw();
}

void Picture::SetKept(bool kept)
{
    kept_ = kept;
    Redraw();
}

void Picture::Redraw()
{
    keptDrawing_.Forget();
    update();
}

void Picture::changeEvent(QEvent* event)
{
    // The drawing may take its colours and fonts from these.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange ||
        event->type() == QEvent::StyleChange)
        keptDrawing_.Forget();
    Control::changeEvent(event);
}

void Picture::Prepare(QPainter& painter, QSize size) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    if (stretched_)
        painter.scale(double(size.width()) / designSize_.width(), double(size.height()) / designSize_.height());
    else
        painter.setClipRect(QRect(QPoint(0, 0), designSize_.boundedTo(size)));
}

void Picture::paintEvent(QPaintEvent* event)
{
    // Also keeps the scale above from dividing by a zero design width or height.
    if (!drawing_ || designSize_.isEmpty())
        return;
    QPainter painter(this);
    // The lambda captures the size at this paint, so the kept layer is prepared for the control's
    // current size.
    if (kept_ && keptDrawing_.Paint(painter, rect(), event->region(), [this, size = size()](QPainter& layer) {
            Prepare(layer, size);
            drawing_(layer);
        }))
        return;
    Prepare(painter, size());
    drawing_(painter);
}

}  // namespace tk
