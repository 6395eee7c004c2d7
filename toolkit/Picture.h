#pragma once
// A picture drawn by code: the drawing is made for a design size in pixels and
// is either shown at that size from the top-left (clipped to the control) or
// stretched to the control. Drawn with QPainter, so it stays crisp at any scale.

#include "toolkit/Control.h"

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

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSize designSize_;
    Drawing drawing_;
    bool stretched_ = false;
};

}  // namespace tk
