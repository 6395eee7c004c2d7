#pragma once
// The picture of the trainer's network: two input nodes, two hidden neurons and
// the output neuron with their connections, drawn on a transparent background in
// the coordinates of the window's picture box. The window's weight and threshold
// labels lie beside these connections and neurons.

#include <QPointF>
#include <QSize>

class QPainter;

namespace bptrainer {

namespace diagram {

constexpr QSize Size{497, 321};

// Node centres and radii in the picture's coordinates.
constexpr QPointF Input1{51, 102};
constexpr QPointF Input2{51, 215};
constexpr QPointF Hidden1{236, 43};
constexpr QPointF Hidden2{236, 273};
constexpr QPointF Output{432, 151};
constexpr double InputRadius = 16;
constexpr double NeuronRadius = 34;

void DrawNetwork(QPainter& painter);

}  // namespace diagram

}  // namespace bptrainer
