#pragma once
// A drawing made once into an image of the pixels it covers and kept there: a
// repaint copies the image back instead of drawing again, until the drawing
// changes.
//
// The image is made on a thread of Qt's global thread pool. Qt 6.4's raster
// engine hands every fill of more than about a hundred spans to that pool in
// pieces and waits for them, unless it already runs on one of the pool's
// threads; an antialiased stroke across a picture is such a fill, and for a
// drawing of thousands of strokes the hand-overs cost more than twice what the
// strokes do. Painted on a pool thread, each fill is done where it is drawn.
//
// The pixels are those the drawing gives when painted on the widget directly:
// it is drawn over a copy of what already lies under it in the painter's image
// (the parent's background, the controls beneath), with the same transformation
// to device pixels, and the result is copied back unchanged. The kept image is
// used again only while those pixels under it stay the same. Font sizes should
// be given in pixels: the image has its own resolution for point sizes.

#include <QImage>
#include <QRegion>
#include <QTransform>
#include <functional>

class QPainter;

namespace tk {

class KeptDrawing {
public:
    using Drawing = std::function<void(QPainter&)>;

    // Paints `drawing` through `painter`, a painter just begun on a widget (no
    // transformation or clip of its own yet): `area` is the widget's rectangle,
    // `region` the part to paint, both in the painter's coordinates. `drawing`
    // runs on another thread while this one waits, and is given a painter with
    // the widget painter's transformation, pen, brush and font. Returns false,
    // having painted nothing, where the painter does not paint into an image or
    // the widget does not lie on whole device pixels; the caller then draws
    // directly.
    bool Paint(QPainter& painter, const QRect& area, const QRegion& region, const Drawing& drawing);

    // The drawing has changed: it is made anew at the next paint.
    void Forget();

private:
    // The painter's transformation and the device pixels the drawing covers;
    // the rest is for them alone.
    QTransform toDevice_;
    QRect pixels_;
    // What lies under the drawing, where known (valid_, in the coordinates of
    // these images: pixels_ moved to the origin).
    QImage under_;
    QRegion valid_;
    // The drawing over under_, or none.
    QImage drawn_;
};

}  // namespace tk
