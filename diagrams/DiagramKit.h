#pragma once
// The drawing kit of the network and neuron diagrams of both programs: their
// colours, red wires and arrows, the navy summation and transfer blocks with
// their yellow symbols, and the navy neuron disks. Everything is drawn as
// vector strokes with the painter's current transform, so a diagram stays crisp
// at any scale and needs no font.
//
// The kit knows how the parts of a diagram look; where they lie is each
// diagram's own business.

#include <QColor>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>

class QPainter;

namespace diagrams {

// The palette.
inline const QColor WireColor(255, 0, 0);
inline const QColor FillColor(0, 0, 128);
inline const QColor SymbolColor(255, 255, 0);

// A straight wire, and a wire through the points of `path`.
void DrawWire(QPainter& painter, QPointF from, QPointF to, double width);
void DrawWire(QPainter& painter, const QPolygonF& path, double width);

// The filled head of an arrow: its length along the wire and half its width.
struct ArrowHead {
    double length;
    double halfWidth;
};

// A wire through `path` that ends in `head`, its tip at the last point.
void DrawArrow(QPainter& painter, const QPolygonF& path, double width, ArrowHead head);

// An open circle where an input or a threshold enters a diagram.
void DrawTerminal(QPainter& painter, QPointF centre, double radius);
// A filled dot where a wire starts or splits.
void DrawJunction(QPainter& painter, QPointF centre, double radius);

// The two blocks of a neuron: the summation of its weighted inputs (Σ) and its
// transfer function (F). The symbol is drawn in the block's proportions.
enum class BlockSymbol { Sum, Transfer };
void DrawBlock(QPainter& painter, const QRectF& block, BlockSymbol symbol);

// A node drawn as a disk; a neuron's disk also bears a small logistic sigmoid.
void DrawDisk(QPainter& painter, QPointF centre, double radius);
void DrawSigmoidNeuron(QPainter& painter, QPointF centre, double radius);

}  // namespace diagrams
