#pragma once
// The labels of the neuron windows besides the slider scales: the bold values
// and symbols written on the diagrams, and the captions that name the parts of
// a diagram.

#include "toolkit/Controls.h"

#include <QColor>
#include <QSize>

namespace neuronlab {

// A value or symbol on a diagram: bold, in `color` when it is valid, otherwise
// in the window's text colour.
tk::Label* BoldLabel(QWidget* parent, int x, int y, const QString& text, const QColor& color = {});

// A caption; given a box, centred in it and wrapped to its width.
tk::Label* CaptionLabel(QWidget* parent, int x, int y, const QString& text, QSize box = {});

}  // namespace neuronlab
