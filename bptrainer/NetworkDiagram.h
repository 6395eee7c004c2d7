#pragma once
// The picture of the trainer's network: two input nodes, two hidden neurons and
// the output neuron with their connections, drawn on a transparent background
// for a 497 x 321 design and stretched to the window's picture. The window's
// weight and threshold labels lie beside these connections and neurons.

#include <QSize>

class QPainter;

namespace bptrainer {

QSize NetworkDiagramSize();
void DrawNetworkDiagram(QPainter& painter);

}  // namespace bptrainer
