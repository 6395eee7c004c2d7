#pragma once
// The style of the controls whose look the layouts size by pixels: the
// application's style, with sliders that draw the thumb the layout asks for
// whole inside the slider at every position, and drop-down lists whose text field
// leaves their items as much of the width as it can.

class QStyle;
class QWidget;

namespace tk::detail {

// Shared by every slider and list that uses it; owned by the application.
QStyle* ControlStyle();

// A slider's thumb: `pixels` across the groove (and a pixel less along it).
void SetThumbLength(QWidget* slider, int pixels);

}  // namespace tk::detail
