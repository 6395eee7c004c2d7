#include "NetworkDiagram.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

namespace bptrainer {

namespace diagram {
namespace {

const QColor Wire(255, 0, 0);
const QColor NodeFill(0, 0, 128);
const QColor Curve(255, 255, 0);
constexpr double WireWidth = 2;
constexpr double StubLength = 28;   // the short lines feeding the inputs
constexpr double ArrowLength = 24;  // ends inside the picture's right edge

void DrawDisk(QPainter& painter, QPointF centre, double radius)
{
    painter.setPen(QPen(Wire, WireWidth));
    painter.setBrush(NodeFill);
    painter.drawEllipse(centre, radius, radius);
}

// The logistic sigmoid as a small yellow curve across the neuron.
void DrawSigmoid(QPainter& painter, QPointF centre, double radius)
{
    const double halfWidth = 0.6 * radius;
    const double halfHeight = 0.35 * radius;
    QPainterPath path;
    constexpr int steps = 24;
    for (int i = 0; i <= steps; ++i) {
        const double t = -1.0 + 2.0 * i / steps;
        const double s = 1.0 / (1.0 + std::exp(-6.0 * t));  // 0..1
        const QPointF p(centre.x() + t * halfWidth, centre.y() + halfHeight * (1.0 - 2.0 * s));
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    painter.setPen(QPen(Curve, WireWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

void DrawNeuron(QPainter& painter, QPointF centre)
{
    DrawDisk(painter, centre, NeuronRadius);
    DrawSigmoid(painter, centre, NeuronRadius);
}

void DrawArrow(QPainter& painter, QPointF from, QPointF tip)
{
    painter.setPen(QPen(Wire, WireWidth));
    painter.drawLine(from, tip - QPointF(6, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Wire);
    painter.drawPolygon(QPolygonF({tip, tip + QPointF(-10, -5), tip + QPointF(-10, 5)}));
}

}  // namespace

void DrawNetwork(QPainter& painter)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    // Connections first, centre to centre, so the disks cover their ends.
    painter.setPen(QPen(Wire, WireWidth));
    for (QPointF input : {Input1, Input2}) {
        painter.drawLine(input - QPointF(InputRadius + StubLength, 0), input);
        for (QPointF hidden : {Hidden1, Hidden2})
            painter.drawLine(input, hidden);
    }
    for (QPointF hidden : {Hidden1, Hidden2})
        painter.drawLine(hidden, Output);
    const QPointF arrowStart = Output + QPointF(NeuronRadius, 0);
    DrawArrow(painter, arrowStart, arrowStart + QPointF(ArrowLength, 0));

    DrawDisk(painter, Input1, InputRadius);
    DrawDisk(painter, Input2, InputRadius);
    DrawNeuron(painter, Hidden1);
    DrawNeuron(painter, Hidden2);
    DrawNeuron(painter, Output);
    painter.restore();
}

}  // namespace diagram

}  // namespace bptrainer
