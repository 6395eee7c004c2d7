/*
 * A control at a fixed place whose caption is its title, painted only by
 * detail::PaintCaptionedFrame.
 */
#include "toolkit/Controls.h"

#include "toolkit/CaptionedFrame.h"

namespace tk {

GroupBox::GroupBox(QWidget* parent, int x, int y, int width, int height, const QString& caption)
    : Control(caption, parent)
{
    setGeometry(x, y, width, height);
}

void GroupBox::paintEvent(QPaintEvent*) { detail::PaintCaptionedFrame(this, title()); }

}  // namespace tk
