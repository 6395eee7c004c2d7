#include "windows/NeuronDiagrams.h"

#include "diagrams/DiagramKit.h"

#include <QPainter>
#include <vector>

namespace neuronlab {

namespace {

using diagrams::BlockSymbol;

constexpr double WireWidth = 3;
constexpr diagrams::ArrowHead Head{9, 5};
constexpr double TerminalRadius = 3.5;
constexpr int BlockSize = 56;

void DrawArrow(QPainter& painter, const QPolygonF& path) { diagrams::DrawArrow(painter, path, WireWidth, Head); }

// Where the parts of a one-neuron diagram lie: both blocks on the horizontal
// axis through their centres, the threshold rising from below into the
// summation block, the output arrow leaving the transfer block.
struct NeuronLayout {
    double axis;
    double sumLeft;
    double transferLeft;
    double thresholdStart;          // the y where the threshold line begins
    double outputEnd;               // the x of the output arrow's tip
    std::vector<QPolygonF> inputs;  // each from its start to the summation block
};

void DrawNeuron(QPainter& painter, const NeuronLayout& layout)
{
    painter.setRenderHint(QPainter::Antialiasing);
    for (const QPolygonF& input : layout.inputs) {
        DrawArrow(painter, input);
        diagrams::DrawTerminal(painter, input.first(), TerminalRadius);
    }

    const double top = layout.axis - BlockSize / 2.0;
    const QRectF sumBlock(layout.sumLeft, top, BlockSize, BlockSize);
    const QRectF transferBlock(layout.transferLeft, top, BlockSize, BlockSize);
    const QPointF thresholdFrom(sumBlock.center().x(), layout.thresholdStart);
    DrawArrow(painter, {thresholdFrom, QPointF(thresholdFrom.x(), sumBlock.bottom())});
    diagrams::DrawTerminal(painter, thresholdFrom, TerminalRadius);
    DrawArrow(painter, {QPointF(sumBlock.right(), layout.axis), QPointF(transferBlock.left(), layout.axis)});
    DrawArrow(painter, {QPointF(transferBlock.right(), layout.axis), QPointF(layout.outputEnd, layout.axis)});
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
    // Axis at y 51; blocks at x 218 and 400; threshold from y 124; output to x 527; one input.
    DrawNeuron(painter, {51, 218, 400, 124, 527, {{{74, 51}, {218, 51}}}});
}

QSize TwoInputSize() { return {565, 244}; }

// The input lines run at y 66 and y 154 below the p1 and w1 labels and above
// the p2 and w2 labels, "PONDERILE CONEXIUNILOR" between them, then turn into
// the summation block 16 pixels above and below its axis. PRAG and b lie right
// of the threshold line, n above the line between the blocks.
void DrawTwoInput(QPainter& painter)
{
    const QPolygonF upper{{60, 66}, {204, 66}, {236, 94}};
    const QPolygonF lower{{60, 154}, {204, 154}, {236, 126}};
    DrawNeuron(painter, {110, 236, 414, 204, 560, {upper, lower}});
}

}  // namespace neuronlab
