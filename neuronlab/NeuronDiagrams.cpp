#include "NeuronDiagrams.h"

#include "DiagramKit.h"

#include <QPainter>

namespace neuronlab {

namespace {

using diagrams::BlockSymbol;

constexpr double WireWidth = 3;
constexpr diagrams::ArrowHead Head{9, 5};
constexpr double TerminalRadius = 3.5;
constexpr int BlockSize = 56;

void DrawArrow(QPainter& painter, const QPolygonF& path) { diagrams::DrawArrow(painter, path, WireWidth, Head); }

// The summation block at `sum`, the threshold rising into it from `thresholdFrom`,
// the transfer block at `transfer` and the output arrow ending at `outputTo`;
// both blocks lie on the horizontal line through their centres.
void DrawNeuronBody(QPainter& painter, QPointF sum, QPointF thresholdFrom, QPointF transfer, double outputTo)
{
    const QRectF sumBlock(sum, QSizeF(BlockSize, BlockSize));
    const QRectF transferBlock(transfer, QSizeF(BlockSize, BlockSize));
    const double axis = sumBlock.center().y();

    DrawArrow(painter, {thresholdFrom, QPointF(thresholdFrom.x(), sumBlock.bottom())});
    diagrams::DrawTerminal(painter, thresholdFrom, TerminalRadius);
    DrawArrow(painter, {QPointF(sumBlock.right(), axis), QPointF(transferBlock.left(), axis)});
    DrawArrow(painter, {QPointF(transferBlock.right(), axis), QPointF(outputTo, axis)});
    diagrams::DrawBlock(painter, sumBlock, BlockSymbol::Sum);
    diagrams::DrawBlock(painter, transferBlock, BlockSymbol::Transfer);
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

    DrawArrow(painter, {QPointF(74, axis), QPointF(sum.x(), axis)});
    diagrams::DrawTerminal(painter, QPointF(74, axis), TerminalRadius);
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
        DrawArrow(painter, {QPointF(60, y), QPointF(204, y), QPointF(sum.x(), entry)});
        diagrams::DrawTerminal(painter, QPointF(60, y), TerminalRadius);
    }
    DrawNeuronBody(painter, sum, QPointF(sum.x() + BlockSize / 2.0, 204), transfer, 560);
}

}  // namespace neuronlab
