#pragma once
// The text a slider handler writes into its value label.

#include "Controls.h"
#include "LocaleNumbers.h"
#include "NeuronMath.h"

#include <QString>

inline QString SliderCaption(const tk::TrackBar& slider, NeuronMath::SliderScale scale)
{
    return QString::fromStdString(
        NeuronMath::SliderText(slider.Position(), scale, tk::DecimalSeparator().toLatin1()));
}
