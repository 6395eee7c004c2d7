#include "toolkit/Controls.h"

#include "toolkit/AfterFirstPaint.h"
#include "toolkit/ThemeIcon.h"

#include <QApplication>
#include <QImageReader>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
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

// The sizes a glyph is drawn at, at scales 1 to 4.
const QList<QSize> ButtonGlyphSizes = {QSize(16, 16), QSize(32, 32), QSize(48, 48), QSize(64, 64)};

// The Fusion style's own "OK" pictures (Qt's files at 16, 32 and 128 pixels), read
// without what the style does first: it asks the icon theme for "dialog-ok", which
// parses the theme's index (a few milliseconds), and reading a file by its name
// makes Qt load every image plug-in before it takes its own PNG reader. Null for
// another style or glyph.
QIcon FusionOkGlyph(const QStyle* style, Button::Glyph glyph)
{
    if (glyph != Button::Glyph::Ok || style->name() != QLatin1String("fusion"))
        return {};
    QIcon icon;
    for (const int size : {16, 32, 128}) {
        QImageReader reader(QString(":/qt-project.org/styles/commonstyle/images/standardbutton-ok-%1.png").arg(size),
                            "png");
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        if (image.isNull())
            return {};
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

// A style reads its icons from image files: each glyph is made once per style,
// kept with the style, and shared by every button that shows it.
QIcon GlyphIcon(QStyle* style, Button::Glyph glyph)
{
    const char* const name = glyph == Button::Glyph::Ok ? "tk_ok_glyph" : "tk_abort_glyph";
    const QVariant made = style->property(name);
    if (made.isValid())
        return made.value<QIcon>();
    const QIcon quick = FusionOkGlyph(style, glyph);
    if (quick.isNull()) {
        const QIcon icon = NewGlyphIcon(style, glyph);
        style->setProperty(name, icon);
        return icon;
    }
    style->setProperty(name, quick);
    // The icon theme may have its own "dialog-ok", which the style would show
    // instead: once the first window is on the screen, the style is asked and the
    // buttons take its icon if it differs.
    AfterFirstPaint([style = QPointer<QStyle>(style), glyph, name, quick] {
        if (style == nullptr || style->property(name).value<QIcon>().cacheKey() != quick.cacheKey())
            return;
        const QIcon own = NewGlyphIcon(style, glyph);
        if (SameIconPictures(own, quick, ButtonGlyphSizes))
            return;
        style->setProperty(name, own);
        for (QWidget* widget : QApplication::allWidgets())
            if (auto* button = qobject_cast<Button*>(widget);
                button != nullptr && button->icon().cacheKey() == quick.cacheKey())
                button->setIcon(own);
    });
    return quick;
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
