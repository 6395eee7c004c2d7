#pragma once
// The frame of a group box or option group: an etched line whose top runs
// through the middle of the caption, the caption on the background at its left.

class QRect;
class QString;
class QWidget;

namespace tk::detail {

void PaintCaptionedFrame(QWidget* box, const QString& caption);

// The caption's left edge, in the box's coordinates.
constexpr int CaptionLeft = 8;

// The area within the frame's lines, in the box's coordinates.
QRect CaptionedFrameInside(const QWidget* box);

}  // namespace tk::detail
