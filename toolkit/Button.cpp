#include "toolkit/Controls.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QVariant>

namespace tk {
namespace {

// A drawn stand-in for a style that has no icon of its own.
QIcon DrawnGlyph(Button::Glyph glyph)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    if (glyph == Button::Glyph::Ok) {
        painter.setPen(QPen(QColor(0, 128, 0), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(QPolygonF({QPointF(3, 8.5), QPointF(6.5, 12), QPointF(13, 4)}));
    } else {
        painter.setPen(QPen(QColor(192, 0, 0), 2.5, Qt::SolidLine, Qt::RoundCap));
        painter.drawEllipse(QRectF(2, 2, 12, 12));
        painter.drawLine(QPointF(5.5, 5.5), QPointF(10.5, 10.5));
        painter.drawLine(QPointF(10.5, 5.5), QPointF(5.5, 10.5));
    }
    return QIcon(pixmap);
}

QIcon NewGlyphIcon(const QStyle* style, Button::Glyph glyph)
{
    const QIcon icon =
        style->standardIcon(glyph == Button::Glyph::Ok ? QStyle::SP_DialogOkButton : QStyle::SP_DialogAbortButton);
    return icon.isNull() ? DrawnGlyph(glyph) : icon;
}

// A style reads its icons from image files: each glyph is made once per style,
// kept with the style, and shared by every button that shows it.
QIcon GlyphIcon(QStyle* style, Button::Glyph glyph)
{
    const char* const name = glyph == Button::Glyph::Ok ? "tk_ok_glyph" : "tk_abort_glyph";
    const QVariant made = style->property(name);
    if (made.isValid())
        return made.value<QIcon>();
    const QIcon icon = NewGlyphIcon(style, glyph);
    style->setProperty(name, icon);
    return icon;
}

}  // namespace

Button::Button(QWidget* parent, int x, int y, int width, int height, const QString& caption, Glyph glyph)
    : Control(caption, parent)
{
    setGeometry(x, y, width, height);
    if (glyph != Glyph::None) {
        setIcon(GlyphIcon(style(), glyph));
        setIconSize(QSize(16, 16));
    }
    // clicked never comes from a disabled button.
    connect(this, &QPushButton::clicked, this, [this] { RunGuarded(OnClick); });
}

void Button::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

}  // namespace tk
