#pragma once
// The diagrams of the single-input and two-input neuron windows, drawn by code
// for their design sizes in pixels. Only the lines and blocks are painted: the
// window's background shows through, and the window's value and symbol labels
// sit on the drawing at fixed places, which the coordinates here leave free.

#include <QSize>

class QPainter;

namespace neuronlab {

// An input line from the left into a summation block, a threshold line from
// below, a transfer block and the output arrow.
QSize SingleInputSize();
void DrawSingleInput(QPainter& painter);

// Two input lines, from the upper and the lower left, meeting in the summation
// block; then as the single-input drawing.
QSize TwoInputSize();
void DrawTwoInput(QPainter& painter);

}  // namespace neuronlab
