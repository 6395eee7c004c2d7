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

#include "core/NeuronMath.h"
#include "toolkit/Controls.h"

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

// The slider itself: the member that holds it, its place (vertical when taller
// than wide, with its minimum at the top), its range, the spacing of its ticks
// (on the left of a vertical slider, below a horizontal one), its thumb length
// and what a screen reader calls it. An opaque slider covers what lies under it
// with the window's colour around its groove.
struct SliderPlace {
    tk::TrackBar** slider;
    QRect place;
    int minimum;
    int maximum;
    int tickEvery;
    int thumbLength;
    QString accessibleName;
    bool opaque = false;
};

// The marks along a slider, in a font of `pixelSize` pixels (0: the window's font).
struct ScaleMarks {
    std::vector<LabelPlace> marks;
    int pixelSize = 0;
};

// The label that shows a slider's value, "0" until the first event, written in
// `scale` (what a screen reader hears of the slider too), in `color` (invalid: the
// window's text colour).
struct ValuePlace {
    tk::Label** label;
    int x;
    int y;
    SliderScale scale;
    QColor color = {};
};

struct SliderGroup {
    SliderPlace slider;
    ScaleMarks scale;
    ValuePlace value;
    std::optional<LabelPlace> symbol = {};
};

// Creates the scale marks, the slider above them, then its value and symbol
// labels; the slider tells a screen reader what its value label shows.
void CreateSliderGroup(QWidget* window, const SliderGroup& group);

// What every slider handler does: it writes the slider's value, as the general
// number text with the user's decimal separator, into its value label; then it
// runs the window's computation, `computation` of `window`.
void ShowValue(const tk::TrackBar& slider, tk::Label* value, SliderScale scale);

template <class Window>
void ShowValueThen(const tk::TrackBar& slider, tk::Label* value, SliderScale scale, Window* window,
                   void (Window::*computation)())
{
    ShowValue(slider, value, scale);
    (window->*computation)();
}

}  // namespace neuronlab
