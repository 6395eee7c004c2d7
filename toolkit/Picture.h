#pragma once
// A picture drawn by code: the drawing is made for a design size in pixels and
// is either shown at that size from the top-left (clipped to the control) or
// stretched to the control. Drawn with QPainter, so it stays crisp at any scale.
// A picture of many strokes can be kept (KeptDrawing.h): drawn once, and shown
// again as it was drawn until its owner says it has changed.

#include "toolkit/Control.h"
#include "toolkit/KeptDrawing.h"

#include <QSize>
#include <QWidget>
#include <functional>

class QPainter;

namespace tk {

class Picture : public Control<QWidget> {
    Q_OBJECT
public:
    using Drawing = std::function<void(QPainter&)>;
    Picture(QWidget* parent, int x, int y, int width, int height);
    void SetDrawing(QSize designSize, Drawing drawing, bool stretched);
    // A kept picture is drawn on another thread while the interface waits, so
    // its drawing must read nothing that changes meanwhile (nothing does: the
    // interface thread waits), and it is drawn again only after Redraw().
    void SetKept(bool kept);
    // The drawing has changed: drawn again and repainted.
    void Redraw();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The render hints, scale and clip every drawing starts from, on a control
    // of `size`.
    void Prepare(QPainter& painter, QSize size) const;

    QSize designSize_;
    Drawing drawing_;
    bool stretched_ = false;
    bool kept_ = false;
    KeptDrawing keptDrawing_;
};

}  // namespace tk
