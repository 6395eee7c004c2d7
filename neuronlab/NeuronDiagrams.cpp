#include "NeuronDiagrams.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace neuronlab {

namespace {

const QColor LineColor(255, 0, 0);
const QColor BlockColor(0, 0, 128);
const QColor SymbolColor(255, 255, 0);

constexpr double LineWidth = 3;
constexpr int BlockSize = 56;

void SetLinePen(QPainter& painter)
{
    painter.setPen(QPen(LineColor, LineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
}

// A line through `path` that ends in a filled arrowhead at its last point.
void DrawArrow(QPainter& painter, QPolygonF path)
{
    const QPointF to = path.last();
    const QLineF unit = QLineF(path[path.size() - 2], to).unitVector();
    const QPointF along = unit.p2() - unit.p1();
    const QPointF across(-along.y(), along.x());
    const double length = 9, halfWidth = 5;

    SetLinePen(painter);
    path.last() = to - along * (length - 1);
    painter.drawPolyline(path);
    painter.setPen(Qt::NoPen);
    painter.setBrush(LineColor);
    painter.drawPolygon(
        QPolygonF{to, to - along * length + across * halfWidth, to - along * length - across * halfWidth});
}

void DrawArrow(QPainter& painter, QPointF from, QPointF to) { DrawArrow(painter, QPolygonF{from, to}); }

// The open circle where an input or the threshold enters the drawing.
void DrawTerminal(QPainter& painter, QPointF at)
{
    painter.setPen(QPen(LineColor, 2));
    painter.setBrush(Qt::white);
    painter.drawEllipse(at, 3.5, 3.5);
}

void DrawBlock(QPainter& painter, QRectF block, const QPainterPath& symbol)
{
    painter.setPen(QPen(LineColor, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(BlockColor);
    painter.drawRect(block);
    painter.setPen(QPen(SymbolColor, 4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(symbol.translated(block.topLeft()));
}

// The summation sign, drawn as strokes so that it needs no font.
QPainterPath SigmaSymbol()
{
    QPainterPath path;
    path.moveTo(40, 15);
    path.lineTo(17, 15);
    path.lineTo(30, 28);
    path.lineTo(17, 41);
    path.lineTo(40, 41);
    return path;
}

QPainterPath TransferSymbol()
{
    QPainterPath path;
    path.moveTo(38, 15);
    path.lineTo(21, 15);
    path.lineTo(21, 42);
    path.moveTo(21, 28);
    path.lineTo(34, 28);
    return path;
}

// The summation block at `sum`, the threshold rising into it from `thresholdFrom`,
// the transfer block at `transfer` and the output arrow ending at `outputTo`;
// both blocks lie on the horizontal line through their centres.
void DrawNeuronBody(QPainter& painter, QPointF sum, QPointF thresholdFrom, QPointF transfer, double outputTo)
{
    const QRectF sumBlock(sum, QSizeF(BlockSize, BlockSize));
    const QRectF transferBlock(transfer, QSizeF(BlockSize, BlockSize));
    const double axis = sumBlock.center().y();

    DrawArrow(painter, thresholdFrom, QPointF(thresholdFrom.x(), sumBlock.bottom()));
    DrawTerminal(painter, thresholdFrom);
    DrawArrow(painter, QPointF(sumBlock.right(), axis), QPointF(transferBlock.left(), axis));
    DrawArrow(painter, QPointF(transferBlock.right(), axis), QPointF(outputTo, axis));
    DrawBlock(painter, sumBlock, SigmaSymbol());
    DrawBlock(painter, transferBlock, TransferSymbol());
}

}  // namespace

QSize SingleInputSize() { return {561, 130}; }

// The window shows the top-left 529 x 129 of it. The input line runs at y 51,
// with the symbol and value of p in front of its start, w above it and
// "PONDEREA CONEXIUNII" below it; PRAG and b lie left and right of the
// threshold line, n above the line between the blocks.
void DrawSingleInput(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const double axis = 51;
    const QPointF sum(218, axis - BlockSize / 2.0);
    const QPointF transfer(400, axis - BlockSize / 2.0);

    DrawArrow(painter, QPointF(74, axis), QPointF(sum.x(), axis));
    DrawTerminal(painter, QPointF(74, axis));
    DrawNeuronBody(painter, sum, QPointF(sum.x() + BlockSize / 2.0, 124), transfer, 527);
}

QSize TwoInputSize() { return {565, 244}; }

// The input lines run at y 66 and y 154 below the p1 and w1 labels and above
// the p2 and w2 labels, "PONDERILE CONEXIUNILOR" between them, then turn into
// the summation block. PRAG and b lie right of the threshold line, n above the
// line between the blocks.
void DrawTwoInput(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const double axis = 110;
    const QPointF sum(236, axis - BlockSize / 2.0);
    const QPointF transfer(414, axis - BlockSize / 2.0);

    for (const double y : {66.0, 154.0}) {
        const double entry = y < axis ? axis - 16 : axis + 16;
        DrawArrow(painter, QPolygonF{QPointF(60, y), QPointF(204, y), QPointF(sum.x(), entry)});
        DrawTerminal(painter, QPointF(60, y));
    }
    DrawNeuronBody(painter, sum, QPointF(sum.x() + BlockSize / 2.0, 204), transfer, 560);
}

}  // namespace neuronlab
