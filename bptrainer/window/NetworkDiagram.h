#pragma once
// The picture of the trainer's network: two input nodes, two hidden neurons and
// the output neuron with their connections, drawn on a transparent background
// for a 497 x 321 design and stretched to the window's picture. The window's
// weight and threshold labels lie beside these connections and neurons. Where
// the nodes lie comes from the network's layout (NetworkLayout.h); the pieces
// every network picture has are drawn here.

#include "core/NetworkLayout.h"

#include <QPointF>
#include <QSize>

class QPainter;

namespace bptrainer {

constexpr double NetworkWireWidth = 2;

QSize NetworkDiagramSize();
void DrawNetworkDiagram(QPainter& painter);

inline QPointF At(DiagramPoint p) { return {p.x, p.y}; }
// The short line feeding an input node, and the arrow leaving the output neuron.
void DrawInputStub(QPainter& painter, const DiagramNode& input);
void DrawOutputArrow(QPainter& painter, const DiagramNode& output);

}  // namespace bptrainer
