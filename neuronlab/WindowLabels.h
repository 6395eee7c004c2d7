#pragma once
// Shorthands for the labels of the neuron windows.

#include "Controls.h"

namespace neuronlab {

// A symbol or value label: bold.
inline tk::Label* BoldLabel(QWidget* parent, int x, int y, const QString& caption)
{
    auto* label = new tk::Label(parent, x, y, caption);
    label->SetBold(true);
    return label;
}

// A caption wrapped and centred in a box of its own.
inline tk::Label* WrappedLabel(QWidget* parent, int x, int y, int width, int height, const QString& caption)
{
    auto* label = new tk::Label(parent, x, y, caption);
    label->SetWrapped(width, height, true);
    return label;
}

}  // namespace neuronlab
