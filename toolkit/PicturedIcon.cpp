#include "toolkit/PicturedIcon.h"

#include <QIconEngine>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QResource>
#include <map>
#include <optional>
#include <utility>

namespace tk {
namespace {

class PicturedIconEngine : public QIconEngine {
public:
    PicturedIconEngine(const QString& drawing, std::map<int, const uchar*> pictures)
        : drawingFile_(drawing), pictures_(std::move(pictures))
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        Drawing().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        if (mode == QIcon::Normal && state == QIcon::Off && size.width() == size.height())
            if (const auto picture = pictures_.find(size.width()); picture != pictures_.end())
                return Read(picture->second, size.width());
        // What the drawing's own engine gives for this size: one pixel a pixel.
        return Drawing().pixmap(size, 1.0, mode, state);
    }
    // scaledPixmap() is QIconEngine's: Qt 6.4 asks it for the size in device
    // pixels, and it asks pixmap() for that size, as the drawing's engine does.

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Drawing().actualSize(size, mode, state);
    }

    // The drawing's, so that the window system gets Qt's sizes for a drawing:
    // none for an SVG file, known without loading it.
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        if (!drawing_ && drawingFile_.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive))
            return {};
        return Drawing().availableSizes(mode, state);
    }

    bool isNull() override { return pictures_.empty() && Drawing().isNull(); }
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

    // The drawing, loaded when a picture is asked for that was not drawn ahead:
    // loading it loads Qt's SVG icon plugin, a third of a millisecond at start.
    const QIcon& Drawing()
    {
        if (!drawing_)
            drawing_ = QIcon(drawingFile_);
        return *drawing_;
    }

    QString drawingFile_;
    std::optional<QIcon> drawing_;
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
