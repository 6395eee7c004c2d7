#pragma once
// The text a slider handler writes into its value label.

#include "Controls.h"
#include "LocaleNumbers.h"
#include "NeuronMath.h"

#include <QString>

namespace neuronlab {

inline QString SliderCaption(const tk::TrackBar& slider, SliderScale scale)
{
    return QString::fromStdString(SliderText(slider.Position(), scale, tk::DecimalSeparator().toLatin1()));
}

}  // namespace neuronlab
