#include "core/NetworkLayout.h"

#include <algorithm>
#include <cmath>

namespace bptrainer {

namespace {

// The fixed parts, as the two-neuron picture has them.
constexpr DiagramPoint Input1{51, 102};
constexpr DiagramPoint Input2{51, 215};
constexpr DiagramPoint Output{432, 151};
constexpr double InputRadius = 16;
constexpr double NeuronRadius = 34;
constexpr double HiddenX = 236;
constexpr double HiddenTop = 43;
constexpr double HiddenBottom = 273;
// The short wires feeding the inputs and the arrow leaving the output.
constexpr DiagramBox Stub1{7, 100, 28, 4};
constexpr DiagramBox Stub2{7, 213, 28, 4};
constexpr DiagramBox Arrow{466, 144, 26, 14};

constexpr double Gap = 2;  // between a value's box and anything else

bool Overlap(const DiagramBox& a, const DiagramBox& b)
{
    return a.left < b.left + b.width + Gap && b.left < a.left + a.width + Gap && a.top < b.top + b.height + Gap &&
           b.top < a.top + a.height + Gap;
}

bool Overlap(const DiagramBox& box, const DiagramNode& node)
{
    const double nx = std::clamp(node.centre.x, box.left, box.left + box.width);
    const double ny = std::clamp(node.centre.y, box.top, box.top + box.height);
    return std::hypot(node.centre.x - nx, node.centre.y - ny) < node.radius + Gap;
}

// Whether the segment a-b passes through the box (grown by Gap), by clipping the
// segment to the box's slabs (Liang and Barsky).
bool Crosses(DiagramPoint a, DiagramPoint b, const DiagramBox& box)
{
    double t0 = 0, t1 = 1;
    const double d[2] = {b.x - a.x, b.y - a.y};
    const double start[2] = {a.x, a.y};
    const double low[2] = {box.left - Gap, box.top - Gap};
    const double high[2] = {box.left + box.width + Gap, box.top + box.height + Gap};
    for (int axis = 0; axis < 2; ++axis) {
        if (d[axis] == 0) {
            if (start[axis] < low[axis] || start[axis] > high[axis])
                return false;
            continue;
        }
        double enter = (low[axis] - start[axis]) / d[axis];
        double leave = (high[axis] - start[axis]) / d[axis];
        if (enter > leave)
            std::swap(enter, leave);
        t0 = std::max(t0, enter);
        t1 = std::min(t1, leave);
        if (t0 > t1)
            return false;
    }
    return true;
}

// Whether a connection leads into or out of the neuron whose threshold `value`
// is: the threshold's box may lie on such a connection without being mistaken
// for its value.
bool Touches(const DiagramValue& connection, const DiagramValue& value)
{
    const bool threshold = value.from.x == value.to.x && value.from.y == value.to.y;
    const auto same = [](DiagramPoint a, DiagramPoint b) { return a.x == b.x && a.y == b.y; };
    return threshold && (same(connection.from, value.from) || same(connection.to, value.from));
}

DiagramBox BoxAround(DiagramPoint centre, double width, double height)
{
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

// Places value boxes one by one where they overlap nothing placed before them,
// no neuron, nothing fixed and no connection but their own (so that a reader
// sees which line a value belongs to), and stay inside the picture.
class Placer {
public:
    Placer(const NetworkLayout& layout, double width, double height) : layout_(layout), width_(width), height_(height)
    {
    }

    std::optional<DiagramBox> Place(const DiagramValue& value, const std::vector<DiagramPoint>& centres)
    {
        for (DiagramPoint centre : centres) {
            const DiagramBox box = BoxAround(centre, width_, height_);
            if (Free(box, &value)) {
                placed_.push_back(box);
                return box;
            }
        }
        return std::nullopt;
    }

    // Box centres beside a connection, at points along it from the middle
    // outwards, just clear of the line on either side.
    std::vector<DiagramPoint> BesideConnection(const DiagramNode& from, const DiagramNode& to) const
    {
        const double dx = to.centre.x - from.centre.x;
        const double dy = to.centre.y - from.centre.y;
        const double length = std::hypot(dx, dy);
        const double nx = -dy / length, ny = dx / length;  // a unit normal
        const double clearance = std::fabs(nx) * width_ / 2 + std::fabs(ny) * height_ / 2 + Gap;
        std::vector<DiagramPoint> centres;
        for (double t : {0.5, 0.4, 0.6, 0.3, 0.7, 0.25, 0.75, 0.2, 0.8}) {
            const DiagramPoint on{from.centre.x + t * dx, from.centre.y + t * dy};
            // Above the line first (the normal with the smaller y).
            const double side = ny <= 0 ? 1 : -1;
            centres.push_back({on.x + side * clearance * nx, on.y + side * clearance * ny});
            centres.push_back({on.x - side * clearance * nx, on.y - side * clearance * ny});
        }
        return centres;
    }

    // Box centres round a neuron: the sides listed first.
    std::vector<DiagramPoint> AroundNeuron(const DiagramNode& node, bool aboveFirst) const
    {
        const DiagramPoint c = node.centre;
        const double r = node.radius;
        const DiagramPoint below{c.x, c.y + r + Gap + height_ / 2};
        const DiagramPoint above{c.x, c.y - r - Gap - height_ / 2};
        const DiagramPoint right{c.x + r + Gap + width_ / 2, c.y};
        const DiagramPoint left{c.x - r - Gap - width_ / 2, c.y};
        if (aboveFirst)
            return {above, below, right, left};
        return {below, above, right, left};
    }

private:
    bool Free(const DiagramBox& box, const DiagramValue* own) const
    {
        for (const DiagramValue& value : layout_.values) {
            const bool connection = value.from.x != value.to.x || value.from.y != value.to.y;
            if (connection && &value != own && !Touches(value, *own) && Crosses(value.from, value.to, box))
                return false;
        }
        if (box.left < 0 || box.top < 0 || box.left + box.width > DiagramWidth || box.top + box.height > DiagramHeight)
            return false;
        for (const DiagramBox& fixed : {Stub1, Stub2, Arrow})
            if (Overlap(box, fixed))
                return false;
        for (const DiagramNode& node : layout_.inputs)
            if (Overlap(box, node))
                return false;
        if (Overlap(box, layout_.output))
            return false;
        for (const DiagramNode& node : layout_.hiddenNodes)
            if (Overlap(box, node))
                return false;
        for (const DiagramBox& other : placed_)
            if (Overlap(box, other))
                return false;
        return true;
    }

    const NetworkLayout& layout_;
    double width_, height_;
    std::vector<DiagramBox> placed_;
};

double DistanceToSegment(DiagramPoint p, DiagramPoint a, DiagramPoint b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double lengthSquared = dx * dx + dy * dy;
    const double t =
        lengthSquared > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared, 0.0, 1.0) : 0;
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// The hidden column: evenly spaced between the two-neuron picture's hidden
// neurons, one alone in the middle. Disks shrink when the column gets crowded.
std::vector<DiagramNode> HiddenColumn(int hidden)
{
    const double spacing = hidden > 1 ? (HiddenBottom - HiddenTop) / (hidden - 1) : 0;
    const double radius = hidden > 1 ? std::min(NeuronRadius, 0.42 * spacing) : NeuronRadius;
    std::vector<DiagramNode> column;
    for (int i = 0; i < hidden; ++i) {
        const double y = hidden > 1 ? HiddenTop + i * spacing : (HiddenTop + HiddenBottom) / 2;
        column.push_back({{HiddenX, y}, radius});
    }
    return column;
}

// Every weight and threshold with the points it joins: the weights from the
// inputs, those into the output, the hidden thresholds, the output's threshold.
std::vector<DiagramValue> NetworkValues(const NetworkLayout& layout)
{
    using Kind = DiagramParameter::Kind;
    const int hidden = layout.hidden;
    std::vector<DiagramValue> values;
    for (int input = 0; input < 2; ++input)
        for (int i = 0; i < hidden; ++i)
            values.push_back(
                {{Kind::InputWeight, i, input}, layout.inputs[input].centre, layout.hiddenNodes[i].centre, {}});
    for (int i = 0; i < hidden; ++i)
        values.push_back({{Kind::OutputWeight, i, 0}, layout.hiddenNodes[i].centre, Output, {}});
    for (int i = 0; i < hidden; ++i)
        values.push_back(
            {{Kind::HiddenThreshold, i, 0}, layout.hiddenNodes[i].centre, layout.hiddenNodes[i].centre, {}});
    values.push_back({{Kind::OutputThreshold, 0, 0}, Output, Output, {}});
    return values;
}

// Gives each value a box where there is room: thresholds first, as the window's
// labels sit (under the hidden neurons, over the output), then the weights into
// the output, then those from the inputs.
void PlaceValueLabels(NetworkLayout& layout, double labelWidth, double labelHeight)
{
    using Kind = DiagramParameter::Kind;
    Placer placer(layout, labelWidth, labelHeight);
    const auto nodeOf = [&](const DiagramParameter& p) -> const DiagramNode& {
        switch (p.kind) {
        case Kind::InputWeight:
            return layout.inputs[p.input];
        case Kind::HiddenThreshold:
        case Kind::OutputWeight:
            return layout.hiddenNodes[p.hidden];
        case Kind::OutputThreshold:
            break;
        }
        return layout.output;
    };
    for (Kind kind : {Kind::HiddenThreshold, Kind::OutputThreshold, Kind::OutputWeight, Kind::InputWeight}) {
        for (DiagramValue& value : layout.values) {
            if (value.parameter.kind != kind)
                continue;
            switch (kind) {
            case Kind::HiddenThreshold:
                value.label = placer.Place(value, placer.AroundNeuron(nodeOf(value.parameter), false));
                break;
            case Kind::OutputThreshold:
                value.label = placer.Place(value, placer.AroundNeuron(layout.output, true));
                break;
            case Kind::OutputWeight:
                value.label = placer.Place(value, placer.BesideConnection(nodeOf(value.parameter), layout.output));
                break;
            case Kind::InputWeight:
                value.label = placer.Place(value, placer.BesideConnection(nodeOf(value.parameter),
                                                                          layout.hiddenNodes[value.parameter.hidden]));
                break;
            }
        }
    }
}

}  // namespace

NetworkLayout LayOutNetwork(int hidden, double labelWidth, double labelHeight)
{
    NetworkLayout layout;
    layout.hidden = hidden;
    layout.style = hidden == 2               ? NetworkLayout::Style::WindowLabels
                   : hidden <= DetailedLimit ? NetworkLayout::Style::Detailed
                                             : NetworkLayout::Style::Dense;
    layout.inputs[0] = {Input1, InputRadius};
    layout.inputs[1] = {Input2, InputRadius};
    layout.output = {Output, NeuronRadius};
    layout.hiddenNodes = HiddenColumn(hidden);
    layout.values = NetworkValues(layout);

    if (layout.style == NetworkLayout::Style::Dense) {
        const double radius = layout.hiddenNodes.front().radius;
        layout.countAnchor = DiagramPoint{HiddenX, std::min(DiagramHeight - labelHeight / 2 - Gap,
                                                            HiddenBottom + radius + Gap + labelHeight / 2 + 4)};
    } else if (layout.style == NetworkLayout::Style::Detailed) {
        PlaceValueLabels(layout, labelWidth, labelHeight);
    }
    return layout;
}

std::optional<DiagramParameter> ParameterAt(const NetworkLayout& layout, DiagramPoint point, double reach)
{
    // A written value is hit inside its box, a neuron's threshold inside its
    // disk; otherwise the nearest connection within `reach`, or else the nearest
    // neuron within `reach` of its disk.
    for (const DiagramValue& value : layout.values)
        if (value.label && value.label->Contains(point))
            return value.parameter;

    std::optional<DiagramParameter> nearestNeuron, nearestConnection;
    double neuronDistance = reach, connectionDistance = reach;
    bool insideNeuron = false;
    for (const DiagramValue& value : layout.values) {
        switch (value.parameter.kind) {
        case DiagramParameter::Kind::HiddenThreshold:
        case DiagramParameter::Kind::OutputThreshold: {
            const DiagramNode& node = value.parameter.kind == DiagramParameter::Kind::OutputThreshold
                                          ? layout.output
                                          : layout.hiddenNodes[value.parameter.hidden];
            const double distance = std::hypot(point.x - node.centre.x, point.y - node.centre.y) - node.radius;
            if (distance <= neuronDistance) {
                neuronDistance = distance;
                nearestNeuron = value.parameter;
                insideNeuron = distance <= 0;
            }
            break;
        }
        case DiagramParameter::Kind::InputWeight:
        case DiagramParameter::Kind::OutputWeight: {
            const double distance = DistanceToSegment(point, value.from, value.to);
            if (distance <= connectionDistance) {
                connectionDistance = distance;
                nearestConnection = value.parameter;
            }
            break;
        }
        }
    }
    if (insideNeuron || !nearestConnection)
        return nearestNeuron;
    return nearestConnection;
}

}  // namespace bptrainer
