#include "window/NetworkDiagram.h"

#include "diagrams/DiagramKit.h"

#include <QPainter>

namespace bptrainer {

namespace {

constexpr double StubLength = 28;   // the short lines feeding the inputs
constexpr double ArrowLength = 24;  // ends inside the picture's right edge
constexpr diagrams::ArrowHead Head{10, 5};

void DrawWire(QPainter& painter, QPointF from, QPointF to) { diagrams::DrawWire(painter, from, to, NetworkWireWidth); }

}  // namespace

QSize NetworkDiagramSize() { return {static_cast<int>(DiagramWidth), static_cast<int>(DiagramHeight)}; }

void DrawInputStub(QPainter& painter, const DiagramNode& input)
{
    DrawWire(painter, At(input.centre) - QPointF(input.radius + StubLength, 0), At(input.centre));
}

void DrawOutputArrow(QPainter& painter, const DiagramNode& output)
{
    const QPointF arrowStart = At(output.centre) + QPointF(output.radius, 0);
    diagrams::DrawArrow(painter, {arrowStart, arrowStart + QPointF(ArrowLength, 0)}, NetworkWireWidth, Head);
}

void DrawNetworkDiagram(QPainter& painter)
{
    // Only the nodes are read: the value texts' size does not matter here.
    const NetworkLayout layout = LayOutNetwork(2, 0, 0);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    // Connections first, centre to centre, so the disks cover their ends.
    for (const DiagramNode& input : layout.inputs) {
        DrawInputStub(painter, input);
        for (const DiagramNode& hidden : layout.hiddenNodes)
            DrawWire(painter, At(input.centre), At(hidden.centre));
    }
    for (const DiagramNode& hidden : layout.hiddenNodes)
        DrawWire(painter, At(hidden.centre), At(layout.output.centre));
    DrawOutputArrow(painter, layout.output);

    for (const DiagramNode& input : layout.inputs)
        diagrams::DrawDisk(painter, At(input.centre), input.radius);
    for (const DiagramNode& hidden : layout.hiddenNodes)
        diagrams::DrawSigmoidNeuron(painter, At(hidden.centre), hidden.radius);
    diagrams::DrawSigmoidNeuron(painter, At(layout.output.centre), layout.output.radius);
    painter.restore();
}

}  // namespace bptrainer
