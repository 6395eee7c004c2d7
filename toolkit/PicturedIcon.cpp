#include "toolkit/PicturedIcon.h"

#include <QIconEngine>
#include <QImage>
#include <QResource>
#include <QList>
#include <QPixmap>
#include <map>
#include <utility>

namespace tk {
namespace {

class PicturedIconEngine : public QIconEngine {
public:
    PicturedIconEngine(const QString& drawing, std::map<int, const uchar*> pictures)
        : drawing_(drawing), pictures_(std::move(pictures))
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        drawing_.paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        if (mode == QIcon::Normal && state == QIcon::Off && size.width() == size.height())
            if (const auto picture = pictures_.find(size.width()); picture != pictures_.end())
                return Read(picture->second, size.width());
        // What the drawing's own engine gives for this size: one pixel a pixel.
        return drawing_.pixmap(size, 1.0, mode, state);
    }
    // scaledPixmap() is QIconEngine's: Qt 6.4 asks it for the size in device
    // pixels, and it asks pixmap() for that size, as the drawing's engine does.

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return drawing_.actualSize(size, mode, state);
    }

    // None, as for the drawing: the window system gets Qt's sizes for a drawing.
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return drawing_.availableSizes(mode, state);
    }

    bool isNull() override { return drawing_.isNull(); }
    QString key() const override { return QStringLiteral("tk_pictured"); }
    QIconEngine* clone() const override { return new PicturedIconEngine(*this); }

private:
    // The picture's pixels where the resource holds them. A file is read through
    // no image format: finding one scans Qt's image plugins, which took as long
    // as drawing the SVG.
    static QPixmap Read(const uchar* picture, int side)
    {
        const QImage pixels(picture, side, side, side * 4, QImage::Format_RGBA8888_Premultiplied);
        return QPixmap::fromImage(pixels.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }

    QIcon drawing_;
    std::map<int, const uchar*> pictures_;  // side -> its pixels, in the program's resources
};

}  // namespace

QIcon PicturedIcon(const QString& drawing, const QString& pictures)
{
    std::map<int, const uchar*> found;
    for (const int side : {16, 32, 64, 128}) {
        QResource picture(pictures.arg(side));
        // Only an uncompressed picture of the right size.
        if (picture.isValid() && picture.compressionAlgorithm() == QResource::NoCompression &&
            picture.size() == qint64(side) * side * 4)
            found.emplace(side, picture.data());
    }
    return QIcon(new PicturedIconEngine(drawing, std::move(found)));
}

}  // namespace tk
