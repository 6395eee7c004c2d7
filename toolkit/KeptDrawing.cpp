#include "toolkit/KeptDrawing.h"

#include <QPaintEngine>
#include <QPainter>
#include <QSemaphore>
#include <QThreadPool>
#include <cmath>
#include <cstring>
#include <exception>

namespace tk {

namespace {

bool WholePixels(const QRectF& rect)
{
    const auto whole = [](double v) { return v == std::round(v); };
    return whole(rect.left()) && whole(rect.top()) && whole(rect.right()) && whole(rect.bottom());
}

// A transformation that moves by whole pixels and nothing else.
bool IsShiftBy(const QTransform& transform, QPoint shift)
{
    return transform.type() <= QTransform::TxTranslate && transform.dx() == shift.x() && transform.dy() == shift.y();
}

// Whether two images of one format hold the same pixels within `region`.
bool SamePixels(const QImage& a, const QImage& b, const QRegion& region)
{
    if (a.format() != b.format() || a.size() != b.size())
        return false;
    const int bytesPerPixel = a.depth() / 8;
    for (const QRect& rect : region)
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            if (std::memcmp(a.constScanLine(y) + rect.left() * bytesPerPixel,
                            b.constScanLine(y) + rect.left() * bytesPerPixel, rect.width() * bytesPerPixel) != 0)
                return false;
    return true;
}

// Copies the pixels of `from` within `region` into `to`, an image of the same
// format and size.
void CopyPixels(const QImage& from, QImage& to, const QRegion& region)
{
    const int bytesPerPixel = from.depth() / 8;
    for (const QRect& rect : region)
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            std::memcpy(to.scanLine(y) + rect.left() * bytesPerPixel,
                        from.constScanLine(y) + rect.left() * bytesPerPixel, rect.width() * bytesPerPixel);
}

// Runs `work` on a thread of the global pool and waits for it.
void OnPoolThread(const std::function<void()>& work)
{
    QSemaphore done;
    std::exception_ptr failure;
    QThreadPool::globalInstance()->start([&] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        done.release();
    });
    done.acquire();
    if (failure)
        std::rethrow_exception(failure);
}

}  // namespace

bool KeptDrawing::Paint(QPainter& painter, const QRect& area, const QRegion& region, const Drawing& drawing)
{
    QPaintEngine* engine = painter.paintEngine();
    QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return false;
    const QImage& target = *static_cast<QImage*>(device);
    // The pixels are compared byte by byte, and copied back by the painter, which
    // copies exactly only formats without alpha or with premultiplied alpha.
    const QPixelFormat format = target.pixelFormat();
    if (target.depth() % 8 != 0 ||
        (format.alphaUsage() == QPixelFormat::UsesAlpha && format.premultiplied() != QPixelFormat::Premultiplied))
        return false;
    const QTransform toDevice = painter.deviceTransform();
    if (toDevice.type() > QTransform::TxScale)
        return false;
    const QRectF exact = toDevice.mapRect(QRectF(area));
    if (!WholePixels(exact))
        return false;
    const QRect pixels = exact.toAlignedRect().intersected(target.rect());
    if (pixels.isEmpty())
        return true;

    // The painter moved so that its coordinates are the image's pixels from the
    // corner of `pixels`: the kept image is copied back through it.
    const QPoint corner = pixels.topLeft();
    painter.save();
    painter.setTransform(QTransform::fromTranslate(corner.x(), corner.y()) * toDevice.inverted() * painter.transform());
    if (!IsShiftBy(painter.deviceTransform(), corner)) {
        painter.restore();
        return false;
    }
    QRegion local;
    for (const QRect& rect : region)
        local += toDevice.mapRect(QRectF(rect)).toAlignedRect();
    local = local.intersected(pixels).translated(-corner);
    if (local.isEmpty()) {
        painter.restore();
        return true;
    }

    // What lies under the drawing is known where the painter's image was
    // painted while it was kept (valid_); anything that changes there is
    // painted again, and so seen here.
    const QImage current = target.copy(pixels);
    if (toDevice != toDevice_ || pixels != pixels_ || current.format() != under_.format()) {
        toDevice_ = toDevice;
        pixels_ = pixels;
        under_ = {};
        valid_ = {};
        drawn_ = {};
    }
    const bool known = local.subtracted(valid_).isEmpty() && SamePixels(current, under_, local);
    if (!known) {
        if (under_.isNull()) {
            under_ = current;
            valid_ = local;
        } else {
            CopyPixels(current, under_, local);
            valid_ += local;
        }
        drawn_ = {};
    }
    if (drawn_.isNull()) {
        QImage drawn = under_;
        drawn.setDevicePixelRatio(1);
        const QTransform layerTransform = toDevice * QTransform::fromTranslate(-corner.x(), -corner.y());
        const QPen pen = painter.pen();
        const QBrush brush = painter.brush();
        const QFont font = painter.font();
        OnPoolThread([&] {
            QPainter layer(&drawn);
            layer.setTransform(layerTransform);
            layer.setPen(pen);
            layer.setBrush(brush);
            layer.setFont(font);
            drawing(layer);
        });
        drawn_ = std::move(drawn);
    }
    painter.setClipRegion(local, Qt::IntersectClip);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(0, 0), drawn_);
    painter.restore();
    return true;
}

void KeptDrawing::Forget() { drawn_ = {}; }

}  // namespace tk
