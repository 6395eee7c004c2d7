#pragma once
// The slider part of the neuron windows: a slider with the scale marks along
// it, the bold label that shows its value and, on the two neuron diagrams, the
// bold symbol in front of that value ("w = "). The same part serves vertical
// input sliders and horizontal weight and threshold sliders.
//
// A window describes each of its sliders by a SliderGroup whose entries name
// the window's own members (`&TrackBar1`, `&Label16`, ...); CreateSliderGroups
// creates the controls and stores them there, so the window keeps its controls
// under their layout names, and returns what the sliders' handlers show, so that
// each slider's value label and scale are written only in the table.

#include "core/NeuronMath.h"
#include "toolkit/Controls.h"

#include <QColor>
#include <QRect>
#include <QString>
#include <optional>
#include <span>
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

// The label that shows a slider's value, "0" until the first event, then the
// position read in `scale`; in `color` (invalid: the window's text colour).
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

// The value label and scale of each of a window's sliders, as its table gives them.
class SliderValues {
public:
    void Add(const SliderGroup& group);

    // What every slider handler does: it writes the slider's value, as the
    // general number text with the user's decimal separator, into its value
    // label; ShowThen then runs the window's computation, `computation` of `window`.
    void Show(const tk::TrackBar* slider) const;
    template <class Window>
    void ShowThen(const tk::TrackBar* slider, Window* window, void (Window::*computation)()) const
    {
        Show(slider);
        (window->*computation)();
    }

private:
    struct Shown {
        const tk::TrackBar* slider;
        tk::Label* value;
        SliderScale scale;
    };
    std::vector<Shown> shown_;
};

// Creates each group in turn: the scale marks, the slider above them, then its
// value and symbol labels.
SliderValues CreateSliderGroups(QWidget* window, std::span<const SliderGroup> groups);

}  // namespace neuronlab
