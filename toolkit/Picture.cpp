#include "toolkit/Picture.h"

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
    update();
}

void Picture::paintEvent(QPaintEvent*)
{
    if (!drawing_ || designSize_.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    if (stretched_)
        painter.scale(double(width()) / designSize_.width(), double(height()) / designSize_.height());
    else
        painter.setClipRect(QRect(QPoint(0, 0), designSize_).intersected(rect()));
    drawing_(painter);
}

}  // namespace tk
