#pragma once
// The slider part of the neuron windows: a slider with the scale marks along
// it, the bold label that shows its value and, on the two neuron diagrams, the
// bold symbol in front of that value ("w = "). The same part serves vertical
// input sliders and horizontal weight and threshold sliders.
//
// A window describes each of its sliders by a SliderGroup whose entries name
// the window's own members (`&TrackBar1`, `&Label16`, ...); CreateSliderGroup
// creates the controls and stores them there, so the window keeps its controls
// under their layout names.

#include "Controls.h"
#include "NeuronMath.h"

#include <QColor>
#include <QRect>
#include <QString>
#include <optional>
#include <vector>

namespace neuronlab {

// A label of the window: the member that holds it, where it lies, its text.
struct LabelPlace {
    tk::Label** label;
    int x;
    int y;
    QString text;
};

// A value label: it reads "0" until the first event.
struct ValuePlace {
    tk::Label** label;
    int x;
    int y;
};

struct SliderGroup {
    tk::TrackBar** slider;
    QRect place;  // vertical when taller than wide, with its minimum at the top
    int minimum;
    int maximum;
    int tickEvery;  // ticks on the left of a vertical slider, below a horizontal one
    int thumbLength;
    std::vector<LabelPlace> scale;
    int scalePixelSize = 0;  // 0: the window's font
    ValuePlace value;
    QColor valueColor = {};  // invalid: the window's text colour
    std::optional<LabelPlace> symbol = {};
    QString accessibleName = {};  // what a screen reader calls the slider
    bool opaque = false;          // covers what lies under it (the window's colour around the groove)
};

// Creates the scale marks, the slider above them, then its value and symbol labels.
void CreateSliderGroup(QWidget* window, const SliderGroup& group);

// The text a slider handler writes into its value label: the general number text
// of the slider's value, with the user's decimal separator.
QString SliderCaption(const tk::TrackBar& slider, SliderScale scale);

}  // namespace neuronlab
