#pragma once
// The diagram of the network window: one input splitting into two hidden
// neurons (summation and function squares), converging into the output neuron.
// Drawn for a 740 x 227 design and stretched to the window's picture; the window
// places its value labels, lists and small charts around the squares.

#include <QSize>

class QPainter;

namespace neuronlab {

QSize NetworkDiagramSize();
void DrawNetworkDiagram(QPainter& painter);

}  // namespace neuronlab
