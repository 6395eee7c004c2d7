#include "toolkit/PictureRendering.h"

#include <QBuffer>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <QWidget>
#include <cmath>

namespace tk {
namespace {

bool drawingForExport = false;

class ExportScope {
public:
    ExportScope() : outer_(drawingForExport) { drawingForExport = true; }
    ~ExportScope() { drawingForExport = outer_; }
    ExportScope(const ExportScope&) = delete;
    ExportScope& operator=(const ExportScope&) = delete;

private:
    bool outer_;
};

QRect InWindow(const QWidget* widget) { return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size()); }

// Draws the area with (0, 0) at the top left of its bounds.
void Paint(QPainter& painter, const PictureArea& area, const QRect& bounds)
{
    const ExportScope scope;
    QWidget* picture = area.picture;
    painter.fillRect(QRect(QPoint(0, 0), bounds.size()), picture->palette().color(picture->backgroundRole()));
    picture->render(&painter, InWindow(picture).topLeft() - bounds.topLeft(), QRegion(), QWidget::DrawChildren);
    const QWidget* window = picture->window();
    for (QWidget* overlay : area.overlays) {
        if (overlay->isVisibleTo(window))
            overlay->render(&painter, InWindow(overlay).topLeft() - bounds.topLeft(), QRegion(), QWidget::DrawChildren);
    }
}

}  // namespace

QRect PictureBounds(const PictureArea& area)
{
    QRect bounds = InWindow(area.picture);
    const QWidget* window = area.picture->window();
    for (const QWidget* overlay : area.overlays)
        if (overlay->isVisibleTo(window))
            bounds |= InWindow(overlay);
    return bounds;
}

QImage PictureImage(const PictureArea& area, double pixelRatio)
{
    const QRect bounds = PictureBounds(area);
    const QSize size = bounds.size();
    QImage image(QSize(static_cast<int>(std::ceil(size.width() * pixelRatio)),
                       static_cast<int>(std::ceil(size.height() * pixelRatio))),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // Widgets drawn through a scaled painter stay vector-sharp (an image with a
        // device pixel ratio of its own would get them scaled twice).
        QPainter painter(&image);
        painter.scale(pixelRatio, pixelRatio);
        Paint(painter, area, bounds);
    }
    image.setDevicePixelRatio(pixelRatio);
    // 96 logical pixels to the inch.
    const int dotsPerMeter = static_cast<int>(std::lround(pixelRatio * 96 / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    return image;
}

QByteArray PictureSvg(const PictureArea& area, const QString& title)
{
    const QRect bounds = PictureBounds(area);
    const QSize size = bounds.size();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    // Texts are laid out for the generator's resolution: the screen's, so that they
    // take the room they take in the window.
    generator.setResolution(area.picture->logicalDpiX());
    generator.setTitle(title);
    {
        QPainter painter(&generator);
        Paint(painter, area, bounds);
    }
    QByteArray svg = buffer.data();
    // The generator gives the size in millimetres at its resolution; in pixels it is
    // exact for every reader (96 to the inch), whatever resolution it assumes.
    static const QRegularExpression header(R"(<svg width="[0-9.]+mm" height="[0-9.]+mm")");
    const QString text = QString::fromUtf8(svg);
    const auto match = header.match(text);
    if (match.hasMatch()) {
        QString fixed = text;
        fixed.replace(match.capturedStart(), match.capturedLength(),
                      QString(R"(<svg width="%1" height="%2")").arg(size.width()).arg(size.height()));
        svg = fixed.toUtf8();
    }
    return svg;
}

bool DrawingForExport() { return drawingForExport; }

}  // namespace tk
