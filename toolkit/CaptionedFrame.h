#pragma once
// The frame of a group box or option group: an etched line whose top runs
// through the middle of the caption, the caption on the background at its left.

class QString;
class QWidget;

namespace tk::detail {

void PaintCaptionedFrame(QWidget* box, const QString& caption);

}  // namespace tk::detail
