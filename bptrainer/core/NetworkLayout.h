#pragma once
// Where the parts of the trainer's network picture go for any number of hidden
// neurons, in the coordinates of the picture's 497 x 321 design: the two inputs
// and the output stay where they are; the hidden neurons stand in a column
// between them, evenly spaced; every connection runs from centre to centre.
//
// Two hidden neurons give exactly the picture the window's nine value labels were
// placed on, and those labels show the values. Up to DetailedLimit hidden neurons
// every weight and threshold gets a place for its value beside its connection or
// neuron, clear of every other value and neuron: level beside or on the line, or
// in a crowded picture turned to run along it; the hidden neurons' thresholds
// all on the same side of their neurons where one side has room. Beyond that the
// picture shows the connections without their values and writes the count.
//
// Plain geometry without Qt, so that it can be tested on its own.

#include <cmath>
#include <optional>
#include <vector>

namespace bptrainer {

struct DiagramPoint {
    double x, y;
};

// A text's box: width x height with its top left corner at (left, top), turned
// by `angle` (radians, clockwise on the picture) about its centre, as a text
// written along a connection is.
struct DiagramBox {
    double left, top, width, height;
    double angle = 0;
    DiagramPoint Centre() const { return {left + width / 2, top + height / 2}; }
    bool Contains(DiagramPoint p) const
    {
        const DiagramPoint c = Centre();
        const double cosine = std::cos(angle), sine = std::sin(angle);
        const double dx = p.x - c.x, dy = p.y - c.y;
        return std::fabs(dx * cosine + dy * sine) <= width / 2 && std::fabs(-dx * sine + dy * cosine) <= height / 2;
    }
};

// A parameter of the network: which element of W1, W2, B1 or B2 a connection
// or a neuron carries. `hidden` counts hidden neurons from 0; `input` is 0 or 1.
struct DiagramParameter {
    enum class Kind { InputWeight, OutputWeight, HiddenThreshold, OutputThreshold };
    Kind kind;
    int hidden = 0;
    int input = 0;
};

struct DiagramNode {
    DiagramPoint centre;
    double radius;
};

// A connection or a neuron's threshold, with the box where its value is written
// (none in the two-neuron picture, whose values the window's labels show).
struct DiagramValue {
    DiagramParameter parameter;
    DiagramPoint from, to;  // the connection; for a threshold both are the neuron's centre
    std::optional<DiagramBox> label;
};

struct NetworkLayout {
    enum class Style {
        WindowLabels,  // two hidden neurons: the window's labels show the values
        Detailed,      // up to DetailedLimit: every value written here
        Dense,         // more: connections coloured by sign and sized by value, count written
    };

    int hidden = 0;
    Style style = Style::WindowLabels;
    DiagramNode inputs[2];
    DiagramNode output;
    std::vector<DiagramNode> hiddenNodes;
    // Input 0 to every hidden neuron, input 1 to every hidden neuron, every hidden
    // neuron to the output, the hidden thresholds, the output's threshold: in the
    // order a reader meets them in the description.
    std::vector<DiagramValue> values;
    std::optional<DiagramPoint> countAnchor;  // Dense: centre of the count's text
    // Detailed: how many written values have a line of another value under them,
    // or as close beside them as their own (a reader may take them for its).
    int unclearTexts = 0;
};

constexpr int DetailedLimit = 10;
constexpr double DiagramWidth = 497;
constexpr double DiagramHeight = 321;

// The layout for `hidden` hidden neurons (at least 1) whose value texts take at
// most labelWidth x labelHeight.
NetworkLayout LayOutNetwork(int hidden, double labelWidth, double labelHeight);

// The value or connection nearest `point` within `reach`, for a tooltip.
std::optional<DiagramParameter> ParameterAt(const NetworkLayout& layout, DiagramPoint point, double reach);

}  // namespace bptrainer
