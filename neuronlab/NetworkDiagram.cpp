#include "NetworkDiagram.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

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

const QColor LineColor(255, 0, 0);
const QColor SquareColor(0, 0, 128);
const QColor SymbolColor(255, 255, 0);

QRectF SquareAt(double left, double centreY) { return {left, centreY - SquareHeight / 2, SquareWidth, SquareHeight}; }

// A square with its symbol drawn as strokes (no font needed, crisp at any scale);
// `strokes` are given relative to the square's top-left corner.
void DrawSquare(QPainter& painter, const QRectF& square, const QPainterPath& strokes)
{
    painter.setPen(QPen(LineColor, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(SquareColor);
    painter.drawRect(square);
    painter.setPen(QPen(SymbolColor, 3, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(strokes.translated(square.topLeft()));
}

QPainterPath SumSymbol()
{
    QPainterPath sigma;
    sigma.moveTo(36, 16);
    sigma.lineTo(36, 11);
    sigma.lineTo(15, 11);
    sigma.lineTo(27, 22);
    sigma.lineTo(15, 33);
    sigma.lineTo(36, 33);
    sigma.lineTo(36, 28);
    return sigma;
}

QPainterPath FunctionSymbol()
{
    QPainterPath f;
    f.moveTo(34, 11);
    f.lineTo(19, 11);
    f.lineTo(19, 34);
    f.moveTo(19, 22);
    f.lineTo(30, 22);
    return f;
}

void DrawConnections(QPainter& painter)
{
    painter.setPen(QPen(LineColor, 2, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);

    // The input, split between the two hidden neurons.
    painter.drawLine(QPointF(InputStart, InputRow), QPointF(Fork, InputRow));
    painter.drawLine(QPointF(Fork, UpperRow), QPointF(Fork, LowerRow));
    painter.drawLine(QPointF(Fork, UpperRow), QPointF(HiddenSumLeft, UpperRow));
    painter.drawLine(QPointF(Fork, LowerRow), QPointF(HiddenSumLeft, LowerRow));

    // Thresholds of the hidden neurons: from above into the upper square, from
    // below into the lower one.
    const double thresholdX = HiddenSumLeft + SquareWidth / 2;
    painter.drawLine(QPointF(thresholdX, 0), QPointF(thresholdX, UpperRow - SquareHeight / 2));
    painter.drawLine(QPointF(thresholdX, DesignSize.height()), QPointF(thresholdX, LowerRow + SquareHeight / 2));

    // Summation to function in each hidden neuron.
    for (double row : {UpperRow, LowerRow})
        painter.drawLine(QPointF(HiddenSumLeft + SquareWidth, row), QPointF(HiddenFunctionLeft, row));

    // Both hidden outputs converge into the output neuron.
    const double outputTop = OutputRow - SquareHeight / 2;
    const QPolygonF upper{{HiddenFunctionLeft + SquareWidth, UpperRow},
                          {ConvergeKnee, UpperRow},
                          {OutputSumLeft, outputTop + SquareHeight / 4}};
    const QPolygonF lower{{HiddenFunctionLeft + SquareWidth, LowerRow},
                          {ConvergeKnee, LowerRow},
                          {OutputSumLeft, outputTop + SquareHeight * 3 / 4}};
    painter.drawPolyline(upper);
    painter.drawPolyline(lower);

    // The output neuron's threshold, from below.
    const double outputThresholdX = OutputSumLeft + SquareWidth / 2;
    painter.drawLine(QPointF(outputThresholdX, OutputThresholdStart),
                     QPointF(outputThresholdX, OutputRow + SquareHeight / 2));

    // Summation to function, then the network's output arrow.
    painter.drawLine(QPointF(OutputSumLeft + SquareWidth, OutputRow), QPointF(OutputFunctionLeft, OutputRow));
    painter.drawLine(QPointF(OutputFunctionLeft + SquareWidth, OutputRow), QPointF(ArrowTip - 8, OutputRow));
    painter.setPen(Qt::NoPen);
    painter.setBrush(LineColor);
    painter.drawPolygon(
        QPolygonF{{ArrowTip, OutputRow}, {ArrowTip - 11, OutputRow - 6}, {ArrowTip - 11, OutputRow + 6}});
    // The input's starting point and the split.
    painter.drawEllipse(QPointF(InputStart, InputRow), 3, 3);
    painter.drawEllipse(QPointF(Fork, InputRow), 2.5, 2.5);
}

}  // namespace

QSize NetworkDiagramSize() { return DesignSize; }

void DrawNetworkDiagram(QPainter& painter)
{
    // The background stays transparent: the window's colour shows through.
    painter.setRenderHint(QPainter::Antialiasing);
    DrawConnections(painter);

    const QPainterPath sum = SumSymbol();
    const QPainterPath function = FunctionSymbol();
    for (double row : {UpperRow, LowerRow}) {
        DrawSquare(painter, SquareAt(HiddenSumLeft, row), sum);
        DrawSquare(painter, SquareAt(HiddenFunctionLeft, row), function);
    }
    DrawSquare(painter, SquareAt(OutputSumLeft, OutputRow), sum);
    DrawSquare(painter, SquareAt(OutputFunctionLeft, OutputRow), function);
}

}  // namespace neuronlab
