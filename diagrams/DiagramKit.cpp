/*
 * Draws the parts of the diagrams with fixed colours and widths. Each function sets the pen and
 * brush it needs before it draws, so no earlier painter state carries into a part. Block symbols
 * are kept as strokes in a 56-unit design square and are mapped onto each block by scaling and
 * then translating. Arrows reuse the wire drawing and add a filled head.
 */
#include "diagrams/DiagramKit.h"

#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <vector>

namespace diagrams {

namespace {

// The symbols are designed for a block of 56 x 56 and scaled to the block drawn.
constexpr double SymbolDesignSize = 56;
constexpr double SymbolDesignWidth = 4;
constexpr double BorderWidth = 2;
constexpr double TerminalRimWidth = 2;
constexpr double SigmoidWidth = 2;
constexpr double MarkerRingWidth = 4;
constexpr double MarkerRimWidth = 1.5;

// The summation sign and the letter F, as strokes through points of the design block.
const std::vector<QPolygonF> SumStrokes = {{{40, 15}, {17, 15}, {30, 28}, {17, 41}, {40, 41}}};
const std::vector<QPolygonF> TransferStrokes = {{{38, 15}, {21, 15}, {21, 42}}, {{21, 28}, {34, 28}}};

QPainterPath StrokesPath(const std::vector<QPolygonF>& strokes)
{
    QPainterPath path;
    for (const QPolygonF& stroke : strokes)
        path.addPolygon(stroke);
    return path;
}

void SetWirePen(QPainter& painter, double width)
{
    // Square caps carry each wire half its width past its end points, and miter joins keep the
    // bends sharp.
    painter.setPen(QPen(WireColor, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
}

}  // namespace

void DrawWire(QPainter& painter, QPointF from, QPointF to, double width)
{
    SetWirePen(painter, width);
    painter.drawLine(from, to);
}

void DrawWire(QPainter& painter, const QPolygonF& path, double width)
{
    SetWirePen(painter, width);
    painter.drawPolyline(path);
}

void DrawArrow(QPainter& painter, const QPolygonF& path, double width, ArrowHead head)
{
    const QPointF tip = path.last();
    // The head points along the last segment, from the next-to-last point to the tip, so the path
    // needs at least two points.
    const QLineF unit = QLineF(path[path.size() - 2], tip).unitVector();
    const QPointF along = unit.p2() - unit.p1();
    const QPointF across(-along.y(), along.x());

    // The wire stops inside the head, where the head is wider than the wire.
    QPolygonF wire = path;
    // With a head 10 long, the polyline ends 9 before the tip, 1 unit past the head's base at 10,
    // so no gap shows between the wire and the head.
    wire.last() = tip - along * (head.length - 1);
    DrawWire(painter, wire, width);

    painter.setPen(Qt::NoPen);
    painter.setBrush(WireColor);
    const QPointF base = tip - along * head.length;
    painter.drawPolygon(QPolygonF{tip, base + across * head.halfWidth, base - across * head.halfWidth});
}

void DrawTerminal(QPainter& painter, QPointF centre, double radius)
{
    painter.setPen(QPen(WireColor, TerminalRimWidth));
    painter.setBrush(Qt::white);
    painter.drawEllipse(centre, radius, radius);
}

void DrawJunction(QPainter& painter, QPointF centre, double radius)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(WireColor);
    painter.drawEllipse(centre, radius, radius);
}

void DrawBlock(QPainter& painter, const QRectF& block, BlockSymbol symbol)
{
    painter.setPen(QPen(WireColor, BorderWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(FillColor);
    painter.drawRect(block);

    const double scaleX = block.width() / SymbolDesignSize;
    const double scaleY = block.height() / SymbolDesignSize;
    // The block is scaled first and then translated. For a 112 x 56 block at (10, 20), scaleX is 2
    // and scaleY is 1, so the design point (40, 15) lands at (90, 35).
    const QTransform toBlock = QTransform::fromScale(scaleX, scaleY) * QTransform::fromTranslate(block.x(), block.y());
    const QPainterPath strokes = StrokesPath(symbol == BlockSymbol::Sum ? SumStrokes : TransferStrokes);
    // Using the smaller scale keeps the strokes from outgrowing the block's narrow side; for that
    // block the width is 4 * 1 = 4.
    painter.setPen(
        QPen(SymbolColor, SymbolDesignWidth * std::min(scaleX, scaleY), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(toBlock.map(strokes));
}

void DrawDisk(QPainter& painter, QPointF centre, double radius, double rimWidth)
{
    painter.setPen(QPen(WireColor, rimWidth));
    painter.setBrush(FillColor);
    painter.drawEllipse(centre, radius, radius);
}

void DrawSigmoidNeuron(QPainter& painter, QPointF centre, double radius)
{
    DrawDisk(painter, centre, radius);

    // The logistic sigmoid as a small curve across the disk.
    const double halfWidth = 0.6 * radius;
    const double halfHeight = 0.35 * radius;
    constexpr int Steps = 24;
    QPainterPath path;
    for (int i = 0; i <= Steps; ++i) {
        // t runs from -1 to 1 over 25 points and s goes from about 0.0025 to 0.9975. Because y
        // grows downward, the curve starts near the bottom left and ends near the top right.
        const double t = -1.0 + 2.0 * i / Steps;
        const double s = 1.0 / (1.0 + std::exp(-6.0 * t));  // 0..1
        const QPointF p(centre.x() + t * halfWidth, centre.y() + halfHeight * (1.0 - 2.0 * s));
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    painter.setPen(QPen(SymbolColor, SigmoidWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

void DrawMarker(QPainter& painter, QPointF centre, double radius, const QColor& fill)
{
    painter.setBrush(Qt::NoBrush);
    // The white ring is 4 wide and the rim drawn over it is 1.5 wide, which leaves 1.25 of white
    // outside the rim and sets the marker apart from what lies beneath it.
    painter.setPen(QPen(Qt::white, MarkerRingWidth));
    painter.drawEllipse(centre, radius, radius);
    painter.setPen(QPen(InkColor, MarkerRimWidth));
    painter.setBrush(fill);
    painter.drawEllipse(centre, radius, radius);
}

}  // namespace diagrams
