#include "windows/NetworkDiagram.h"

#include "diagrams/DiagramKit.h"

#include <QPainter>

namespace neuronlab {

// Design coordinates. The picture is stretched by 697/740 across and 249/227
// down, so squares of 51 x 44 come out about 48 pixels on each side. The rows
// leave room for the window's labels: the input weights sit between the two
// branches, the thresholds beside their vertical lines, the output neuron's
// net input under its function square and the network output under the arrow.
namespace {

constexpr QSize DesignSize(740, 227);
constexpr double SquareWidth = 51;
constexpr double SquareHeight = 44;

constexpr double InputRow = 111;
constexpr double UpperRow = 80;
constexpr double LowerRow = 139;
constexpr double OutputRow = 117;

constexpr double InputStart = 13;
constexpr double Fork = 38;
constexpr double HiddenSumLeft = 187;
constexpr double HiddenFunctionLeft = 287;
constexpr double ConvergeKnee = 431;
constexpr double OutputSumLeft = 501;
constexpr double OutputFunctionLeft = 633;
constexpr double ArrowTip = 735;
constexpr double OutputThresholdStart = 174;  // just above the output threshold slider

constexpr double WireWidth = 2;
constexpr diagrams::ArrowHead Head{11, 6};
constexpr double StartRadius = 3;
constexpr double ForkRadius = 2.5;

QRectF SquareAt(double left, double centreY) { return {left, centreY - SquareHeight / 2, SquareWidth, SquareHeight}; }

void DrawWire(QPainter& painter, QPointF from, QPointF to) { diagrams::DrawWire(painter, from, to, WireWidth); }
void DrawWire(QPainter& painter, const QPolygonF& path) { diagrams::DrawWire(painter, path, WireWidth); }

void DrawConnections(QPainter& painter)
{
    // The input, split between the two hidden neurons.
    DrawWire(painter, {InputStart, InputRow}, {Fork, InputRow});
    DrawWire(painter, {Fork, UpperRow}, {Fork, LowerRow});
    DrawWire(painter, {Fork, UpperRow}, {HiddenSumLeft, UpperRow});
    DrawWire(painter, {Fork, LowerRow}, {HiddenSumLeft, LowerRow});

    // Thresholds of the hidden neurons: from above into the upper square, from
    // below into the lower one.
    const double thresholdX = HiddenSumLeft + SquareWidth / 2;
    DrawWire(painter, {thresholdX, 0}, {thresholdX, UpperRow - SquareHeight / 2});
    DrawWire(painter, {thresholdX, double(DesignSize.height())}, {thresholdX, LowerRow + SquareHeight / 2});

    // Summation to function in each hidden neuron.
    for (double row : {UpperRow, LowerRow})
        DrawWire(painter, {HiddenSumLeft + SquareWidth, row}, {HiddenFunctionLeft, row});

    // Both hidden outputs converge into the output neuron.
    const double outputTop = OutputRow - SquareHeight / 2;
    DrawWire(painter, {{HiddenFunctionLeft + SquareWidth, UpperRow},
                       {ConvergeKnee, UpperRow},
                       {OutputSumLeft, outputTop + SquareHeight / 4}});
    DrawWire(painter, {{HiddenFunctionLeft + SquareWidth, LowerRow},
                       {ConvergeKnee, LowerRow},
                       {OutputSumLeft, outputTop + SquareHeight * 3 / 4}});

    // The output neuron's threshold, from below.
    const double outputThresholdX = OutputSumLeft + SquareWidth / 2;
    DrawWire(painter, {outputThresholdX, OutputThresholdStart}, {outputThresholdX, OutputRow + SquareHeight / 2});

    // Summation to function, then the network's output arrow.
    DrawWire(painter, {OutputSumLeft + SquareWidth, OutputRow}, {OutputFunctionLeft, OutputRow});
    diagrams::DrawArrow(painter, {{OutputFunctionLeft + SquareWidth, OutputRow}, {ArrowTip, OutputRow}}, WireWidth,
                        Head);
    // The input's starting point and the split.
    diagrams::DrawJunction(painter, {InputStart, InputRow}, StartRadius);
    diagrams::DrawJunction(painter, {Fork, InputRow}, ForkRadius);
}

}  // namespace

QSize NetworkDiagramSize() { return DesignSize; }

void DrawNetworkDiagram(QPainter& painter)
{
    // The background stays transparent: the window's colour shows through.
    painter.setRenderHint(QPainter::Antialiasing);
    DrawConnections(painter);

    using diagrams::BlockSymbol;
    for (double row : {UpperRow, LowerRow}) {
        diagrams::DrawBlock(painter, SquareAt(HiddenSumLeft, row), BlockSymbol::Sum);
        diagrams::DrawBlock(painter, SquareAt(HiddenFunctionLeft, row), BlockSymbol::Transfer);
    }
    diagrams::DrawBlock(painter, SquareAt(OutputSumLeft, OutputRow), BlockSymbol::Sum);
    diagrams::DrawBlock(painter, SquareAt(OutputFunctionLeft, OutputRow), BlockSymbol::Transfer);
}

}  // namespace neuronlab
