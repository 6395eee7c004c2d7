#include "core/NetworkLayout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <tuple>
#include <utility>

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
constexpr double Pi = 3.14159265358979323846;

// A point in a box's own frame: from its centre, along its turned sides.
DiagramPoint InBox(const DiagramBox& box, DiagramPoint p)
{
    const DiagramPoint c = box.Centre();
    const double cosine = std::cos(box.angle), sine = std::sin(box.angle);
    const double dx = p.x - c.x, dy = p.y - c.y;
    return {dx * cosine + dy * sine, -dx * sine + dy * cosine};
}

std::array<DiagramPoint, 4> Corners(const DiagramBox& box)
{
    const DiagramPoint c = box.Centre();
    const double cosine = std::cos(box.angle), sine = std::sin(box.angle);
    std::array<DiagramPoint, 4> corners;
    int i = 0;
    for (const double x : {-box.width / 2, box.width / 2})
        for (const double y : {-box.height / 2, box.height / 2})
            corners[i++] = {c.x + x * cosine - y * sine, c.y + x * sine + y * cosine};
    return corners;
}

// Half the box's diagonal: no part of it lies further from its centre.
double Reach(const DiagramBox& box) { return 0.5 * std::hypot(box.width, box.height); }

double Between(DiagramPoint a, DiagramPoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Whether two boxes come closer than Gap: unless some side of one of them
// separates them (by that much), they do.
bool Overlap(const DiagramBox& a, const DiagramBox& b)
{
    if (Between(a.Centre(), b.Centre()) >= Reach(a) + Reach(b) + Gap)
        return false;
    const std::array<DiagramPoint, 4> ca = Corners(a), cb = Corners(b);
    for (const double angle : {a.angle, a.angle + Pi / 2, b.angle, b.angle + Pi / 2}) {
        const double ux = std::cos(angle), uy = std::sin(angle);
        const auto span = [&](const std::array<DiagramPoint, 4>& corners) {
            double low = corners[0].x * ux + corners[0].y * uy, high = low;
            for (const DiagramPoint& p : corners) {
                low = std::min(low, p.x * ux + p.y * uy);
                high = std::max(high, p.x * ux + p.y * uy);
            }
            return std::pair(low, high);
        };
        const auto [lowA, highA] = span(ca);
        const auto [lowB, highB] = span(cb);
        if (highA + Gap <= lowB + 1e-9 || highB + Gap <= lowA + 1e-9)
            return false;
    }
    return true;
}

double DistanceToBox(DiagramPoint p, const DiagramBox& box)
{
    const DiagramPoint q = InBox(box, p);
    return std::hypot(std::max(std::fabs(q.x) - box.width / 2, 0.0), std::max(std::fabs(q.y) - box.height / 2, 0.0));
}

bool Overlap(const DiagramBox& box, const DiagramNode& node)
{
    return DistanceToBox(node.centre, box) < node.radius + Gap;
}

bool InsidePicture(const DiagramBox& box)
{
    for (const DiagramPoint& p : Corners(box))
        if (p.x < 0 || p.y < 0 || p.x > DiagramWidth || p.y > DiagramHeight)
            return false;
    return true;
}

// Whether the segment a-b passes through the box (grown by `grow`), by clipping
// the segment, in the box's frame, to the box's slabs (Liang and Barsky).
bool Crosses(DiagramPoint a, DiagramPoint b, const DiagramBox& box, double grow = Gap)
{
    const DiagramPoint from = InBox(box, a), to = InBox(box, b);
    double t0 = 0, t1 = 1;
    const double d[2] = {to.x - from.x, to.y - from.y};
    const double start[2] = {from.x, from.y};
    const double high[2] = {box.width / 2 + grow, box.height / 2 + grow};
    for (int axis = 0; axis < 2; ++axis) {
        if (d[axis] == 0) {
            if (std::fabs(start[axis]) > high[axis])
                return false;
            continue;
        }
        double enter = (-high[axis] - start[axis]) / d[axis];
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

double DistanceToSegment(DiagramPoint p, DiagramPoint a, DiagramPoint b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double lengthSquared = dx * dx + dy * dy;
    const double t =
        lengthSquared > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared, 0.0, 1.0) : 0;
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// How far a box lies from a segment; 0 when the segment crosses it.
double Distance(const DiagramBox& box, DiagramPoint a, DiagramPoint b)
{
    if (Crosses(a, b, box, 0))
        return 0;
    double distance = std::min(DistanceToBox(a, box), DistanceToBox(b, box));
    for (const DiagramPoint& corner : Corners(box))
        distance = std::min(distance, DistanceToSegment(corner, a, b));
    return distance;
}

DiagramBox BoxAround(DiagramPoint centre, double width, double height, double angle = 0)
{
    return {centre.x - width / 2, centre.y - height / 2, width, height, angle};
}

// Places value boxes one by one, each where it overlaps nothing placed before
// it, no neuron and nothing fixed, stays inside the picture and reads best: a
// place beside its own connection, or on it (the line then runs into the text
// from both sides), or round its own neuron, near the middle of the connection
// or on the neuron's preferred side. A connection of another value under the
// text costs most, as the reader may take the text for that line's; so does a
// place beside its line with another line as close; a line of a threshold's own
// neuron under it costs less.
class Placer {
public:
    static constexpr int Directions = 24;

    // How weights are written: level, or turned to run along their connections.
    enum class Weights { Level, Turned };

    Placer(const NetworkLayout& layout, double width, double height, Weights weights)
        : layout_(&layout), width_(width), height_(height), weights_(weights)
    {
    }

    // A box, whether it lies beside its connection, and what it costs beyond the
    // lines under and beside it.
    struct Spot {
        DiagramBox box;
        double cost;
        bool beside = false;
        bool unclear = false;
    };

    // The cheapest free spot for `value`, if there is one, taken; `unclear` says
    // whether a line of another value lies under it or as close as its own.
    std::optional<Spot> Place(const DiagramValue& value, const std::vector<Spot>& spots)
    {
        std::optional<Spot> best;
        for (const Spot& spot : spots) {
            if (best && spot.cost >= best->cost)
                break;  // the spots come cheapest first
            if (!Free(spot.box))
                continue;
            const auto [lines, unclear] = LinesAt(spot, value);
            if (!best || spot.cost + lines < best->cost)
                best = Spot{spot.box, spot.cost + lines, spot.beside, unclear};
        }
        if (best)
            placed_.push_back(best->box);
        return best;
    }

    // Boxes beside a connection, above the line first, and on it, at points
    // along the part between the disks, from the middle outwards: level, or
    // turned to run along the line where level ones would lie across others.
    std::vector<Spot> AlongConnection(const DiagramNode& from, const DiagramNode& to) const
    {
        const double dx = to.centre.x - from.centre.x;
        const double dy = to.centre.y - from.centre.y;
        const double length = std::hypot(dx, dy);
        const double ux = dx / length, uy = dy / length;
        // The unit normal with the smaller y: above the line.
        const bool flip = uy > 0 || (uy == 0 && ux < 0);
        const double nx = flip ? uy : -uy;
        const double ny = flip ? -ux : ux;
        const double level = std::fabs(nx) * width_ / 2 + std::fabs(ny) * height_ / 2 + Gap;
        const double turned = height_ / 2 + Gap;
        // Text runs left to right: the line's angle within a quarter turn of level.
        double angle = std::atan2(dy, dx);
        if (angle > Pi / 2)
            angle -= Pi;
        if (angle <= -Pi / 2)
            angle += Pi;
        std::vector<Spot> spots;
        for (double along = from.radius + Gap; along <= length - to.radius - Gap; along += AlongStep) {
            const DiagramPoint on{from.centre.x + along * ux, from.centre.y + along * uy};
            const double fromMiddle = std::fabs(along / length - 0.5) * OffMiddleCost;
            if (weights_ == Weights::Level) {
                spots.push_back({BoxAround({on.x + level * nx, on.y + level * ny}, width_, height_), fromMiddle, true});
                spots.push_back(
                    {BoxAround({on.x - level * nx, on.y - level * ny}, width_, height_), fromMiddle + BelowCost, true});
                spots.push_back({BoxAround(on, width_, height_), fromMiddle + OnLineCost});
            } else {
                const double cost = fromMiddle + TurnedCost;
                spots.push_back(
                    {BoxAround({on.x + turned * nx, on.y + turned * ny}, width_, height_, angle), cost, true});
                spots.push_back({BoxAround({on.x - turned * nx, on.y - turned * ny}, width_, height_, angle),
                                 cost + BelowCost, true});
                spots.push_back({BoxAround(on, width_, height_, angle), cost + OnLineCost});
            }
        }
        return Sorted(std::move(spots));
    }

    // Boxes round a neuron, just clear of it or a little further, in every
    // direction (or in direction `only` of the Directions alone): those nearest
    // the preferred direction (an angle, y downwards) first.
    std::vector<Spot> AroundNeuron(const DiagramNode& node, double preferred, int only = -1) const
    {
        std::vector<Spot> spots;
        for (int step = 0; step < Directions; ++step) {
            if (only >= 0 && step != only)
                continue;
            const double angle = 2 * Pi * step / Directions;
            const double ux = std::cos(angle), uy = std::sin(angle);
            double distance = node.radius;
            while (Overlap(BoxAround({node.centre.x + distance * ux, node.centre.y + distance * uy}, width_, height_),
                           node))
                distance += 0.5;
            const double turn = std::fabs(std::remainder(angle - preferred, 2 * Pi)) / Pi * TurnCost;
            for (int further = 0; further < 3; ++further) {
                const double d = distance + further * FurtherStep;
                spots.push_back({BoxAround({node.centre.x + d * ux, node.centre.y + d * uy}, width_, height_),
                                 turn + further * FurtherCost});
            }
        }
        return Sorted(std::move(spots));
    }

private:
    static constexpr double AlongStep = 3;
    static constexpr double FurtherStep = 4;
    // What a place costs: a line of another value under it, or as close beside
    // it as its own, one of the neuron's own under it, the way from the middle of
    // its connection to its end, below rather than above the line, on the line
    // rather than beside it, turned rather than level, the turn from the
    // preferred side of a neuron (half a turn), each step away from the neuron.
    static constexpr double OtherLineCost = 10;
    static constexpr double CloseLineCost = 12;
    static constexpr double CloseReach = 1.5;  // heights of a text
    static constexpr double OwnNeuronLineCost = 3;
    static constexpr double OffMiddleCost = 4;
    static constexpr double BelowCost = 0.25;
    static constexpr double OnLineCost = 1.5;
    static constexpr double TurnedCost = 1;
    static constexpr double TurnCost = 2;
    static constexpr double FurtherCost = 1;

    static std::vector<Spot> Sorted(std::vector<Spot> spots)
    {
        std::stable_sort(spots.begin(), spots.end(), [](const Spot& a, const Spot& b) { return a.cost < b.cost; });
        return spots;
    }

    bool Free(const DiagramBox& box) const
    {
        if (!InsidePicture(box))
            return false;
        for (const DiagramBox& fixed : {Stub1, Stub2, Arrow})
            if (Overlap(box, fixed))
                return false;
        for (const DiagramNode& node : layout_->inputs)
            if (Overlap(box, node))
                return false;
        if (Overlap(box, layout_->output))
            return false;
        for (const DiagramNode& node : layout_->hiddenNodes)
            if (Overlap(box, node))
                return false;
        for (const DiagramBox& other : placed_)
            if (Overlap(box, other))
                return false;
        return true;
    }

    // What the lines under and beside a spot cost, and whether any of them is
    // another value's.
    std::pair<double, bool> LinesAt(const Spot& spot, const DiagramValue& own) const
    {
        double cost = 0;
        bool unclear = false;
        const DiagramPoint centre = spot.box.Centre();
        const double reach = Reach(spot.box) + std::max(Gap, CloseReach * height_);
        for (const DiagramValue& value : layout_->values) {
            const bool connection = value.from.x != value.to.x || value.from.y != value.to.y;
            if (!connection || &value == &own || DistanceToSegment(centre, value.from, value.to) >= reach)
                continue;
            if (Crosses(value.from, value.to, spot.box)) {
                const bool ownNeuron = Touches(value, own);
                cost += ownNeuron ? OwnNeuronLineCost : OtherLineCost;
                unclear = unclear || !ownNeuron;
            } else if (spot.beside && Distance(spot.box, value.from, value.to) < CloseReach * height_) {
                cost += CloseLineCost;
                unclear = true;
            }
        }
        return {cost, unclear};
    }

    const NetworkLayout* layout_;
    double width_, height_;
    Weights weights_;
    std::vector<DiagramBox> placed_;
};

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

std::vector<Placer::Spot> SpotsFor(const Placer& placer, const NetworkLayout& layout, const DiagramValue& value,
                                   int direction)
{
    using Kind = DiagramParameter::Kind;
    const DiagramParameter& p = value.parameter;
    switch (p.kind) {
    case Kind::HiddenThreshold:
        // Under the neuron first, as the two-neuron picture has it.
        return placer.AroundNeuron(layout.hiddenNodes[p.hidden], Pi / 2, direction);
    case Kind::OutputThreshold:
        return placer.AroundNeuron(layout.output, -Pi / 2, direction);
    case Kind::OutputWeight:
        return placer.AlongConnection(layout.hiddenNodes[p.hidden], layout.output);
    case Kind::InputWeight:
        break;
    }
    return placer.AlongConnection(layout.inputs[p.input], layout.hiddenNodes[p.hidden]);
}

// What a way of placing the values gives: how many it could not write, how many
// it wrote among other values' lines, what their places cost, and the boxes.
struct Outcome {
    int unwritten = 0;
    int unclear = 0;
    double cost = 0;
    std::vector<std::optional<DiagramBox>> labels;
    bool operator<(const Outcome& other) const
    {
        return std::tie(unwritten, unclear, cost) < std::tie(other.unwritten, other.unclear, other.cost);
    }
};

// Places the values `order` lists, in that order: the hidden thresholds in
// direction `thresholdDirection` from their neurons (-1: each where it reads
// best), the weights `weights`.
Outcome PlaceInOrder(const NetworkLayout& layout, double labelWidth, double labelHeight,
                     const std::vector<std::size_t>& order, int thresholdDirection, Placer::Weights weights)
{
    Placer placer(layout, labelWidth, labelHeight, weights);
    Outcome outcome;
    outcome.labels.resize(layout.values.size());
    for (const std::size_t i : order) {
        const DiagramValue& value = layout.values[i];
        const bool threshold = value.parameter.kind == DiagramParameter::Kind::HiddenThreshold;
        const auto spot = placer.Place(value, SpotsFor(placer, layout, value, threshold ? thresholdDirection : -1));
        if (!spot) {
            ++outcome.unwritten;
            continue;
        }
        outcome.labels[i] = spot->box;
        outcome.unclear += spot->unclear;
        outcome.cost += spot->cost;
    }
    return outcome;
}

// The orders to try: the thresholds first, then the weights into the output and
// those from the inputs, or these before those; each kind from the first hidden
// neuron on, or from the middle outwards.
std::vector<std::vector<std::size_t>> PlacementOrders(const NetworkLayout& layout)
{
    using Kind = DiagramParameter::Kind;
    std::vector<std::vector<std::size_t>> orders;
    for (const bool fromMiddle : {false, true}) {
        for (const bool outputWeightsFirst : {true, false}) {
            const auto rank = [&](std::size_t i) {
                const DiagramParameter& p = layout.values[i].parameter;
                const int kind = p.kind == Kind::HiddenThreshold                        ? 0
                                 : p.kind == Kind::OutputThreshold                      ? 1
                                 : (p.kind == Kind::OutputWeight) == outputWeightsFirst ? 2
                                                                                        : 3;
                const int hidden = fromMiddle ? std::abs(2 * p.hidden - (layout.hidden - 1)) : p.hidden;
                return std::tuple(kind, hidden, p.input);
            };
            std::vector<std::size_t> order(layout.values.size());
            for (std::size_t i = 0; i < order.size(); ++i)
                order[i] = i;
            std::stable_sort(order.begin(), order.end(),
                             [&](std::size_t a, std::size_t b) { return rank(a) < rank(b); });
            orders.push_back(std::move(order));
        }
    }
    return orders;
}

// The direction of the hidden thresholds from their neurons: the same for all
// where one direction has room for all of them (the one that reads best), else
// -1, each where it reads best.
int ThresholdDirection(const NetworkLayout& layout, double labelWidth, double labelHeight)
{
    std::vector<std::size_t> thresholds;
    for (std::size_t i = 0; i < layout.values.size(); ++i)
        if (layout.values[i].parameter.kind == DiagramParameter::Kind::HiddenThreshold)
            thresholds.push_back(i);
    int direction = -1;
    std::optional<Outcome> best;
    for (int tried = 0; tried < Placer::Directions; ++tried) {
        Outcome outcome = PlaceInOrder(layout, labelWidth, labelHeight, thresholds, tried, Placer::Weights::Level);
        if (outcome.unwritten == 0 && (!best || outcome < *best)) {
            best = std::move(outcome);
            direction = tried;
        }
    }
    return direction;
}

// Gives every value a box: every way of placing them is tried (the orders, the
// weights level or turned along their lines), and the one that writes most
// values, fewest of them among other values' lines and at the least cost wins.
void PlaceValueLabels(NetworkLayout& layout, double labelWidth, double labelHeight)
{
    const int direction = ThresholdDirection(layout, labelWidth, labelHeight);
    std::optional<Outcome> best;
    for (const auto& order : PlacementOrders(layout)) {
        for (const Placer::Weights weights : {Placer::Weights::Level, Placer::Weights::Turned}) {
            Outcome outcome = PlaceInOrder(layout, labelWidth, labelHeight, order, direction, weights);
            if (!best || outcome < *best)
                best = std::move(outcome);
        }
    }
    for (std::size_t i = 0; i < layout.values.size(); ++i)
        layout.values[i].label = best->labels[i];
    layout.unclearTexts = best->unclear;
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
