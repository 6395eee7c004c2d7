/*
 * Draws the picture of the 2-2-1 network in the fixed 497 x 321 design coordinates that
 * NetworkDiagramSize reports. All wires are drawn first and the nodes over them. Saving and
 * restoring the painter keeps the antialiasing hint from reaching the caller's later drawing.
 */
#include "NetworkDiagram.h"

#include "DiagramKit.h"

#include <QPainter>

namespace bptrainer {

namespace {

constexpr QSize DesignSize(497, 321);

// Node centres and radii.
constexpr QPointF Input1(51, 102);
constexpr QPointF Input2(51, 215);
constexpr QPointF Hidden1(236, 43);
constexpr QPointF Hidden2(236, 273);
constexpr QPointF Output(432, 151);
constexpr double InputRadius = 16;
constexpr double NeuronRadius = 34;

constexpr double WireWidth = 2;
// The stub starts InputRadius + StubLength left of the input's centre, so 28 units show outside
// the disk. For Input1 at x 51 it starts at x 7.
constexpr double StubLength = 28;   // the short lines feeding the inputs
constexpr double ArrowLength = 24;  // ends inside the picture's right edge
constexpr diagrams::ArrowHead Head{10, 5};

void DrawWire(QPainter& painter, QPointF from, QPointF to) { diagrams::DrawWire(painter, from, to, WireWidth); }

}  // namespace

QSize NetworkDiagramSize() { return DesignSize; }

void DrawNetworkDiagram(QPainter& painter)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    // Connections first, centre to centre, so the disks cover their ends.
    for (QPointF input : {Input1, Input2}) {
        DrawWire(painter, input - QPointF(InputRadius + StubLength, 0), input);
        for (QPointF hidden : {Hidden1, Hidden2})
            DrawWire(painter, input, hidden);
    }
    for (QPointF hidden : {Hidden1, Hidden2})
        DrawWire(painter, hidden, Output);
    // The arrow starts on the output disk's right edge, at x 432 + 34 = 466. It ends at 490,
    // inside the 497-wide design.
    const QPointF arrowStart = Output + QPointF(NeuronRadius, 0);
    diagrams::DrawArrow(painter, {arrowStart, arrowStart + QPointF(ArrowLength, 0)}, WireWidth, Head);

    diagrams::DrawDisk(painter, Input1, InputRadius);
    diagrams::DrawDisk(painter, Input2, InputRadius);
    for (QPointF neuron : {Hidden1, Hidden2, Output})
        diagrams::DrawSigmoidNeuron(painter, neuron, NeuronRadius);
    painter.restore();
}

}  // namespace bptrainer
