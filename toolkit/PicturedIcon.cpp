#include "toolkit/PicturedIcon.h"

#include <QFile>
#include <QIconEngine>
#include <QList>
#include <QPixmap>
#include <map>
#include <utility>

namespace tk {
namespace {

class PicturedIconEngine : public QIconEngine {
public:
    PicturedIconEngine(const QString& drawing, std::map<int, QString> pictures)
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
                if (QPixmap read(picture->second); !read.isNull())
                    return read;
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
    QIcon drawing_;
    std::map<int, QString> pictures_;  // side -> file
};

}  // namespace

QIcon PicturedIcon(const QString& drawing, const QString& pictures)
{
    std::map<int, QString> found;
    for (const int side : {16, 32, 64, 128})
        if (const QString file = pictures.arg(side); QFile::exists(file))
            found.emplace(side, file);
    return QIcon(new PicturedIconEngine(drawing, std::move(found)));
}

}  // namespace tk
