#include "NetworkDiagram.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

// Design coordinates. The picture is stretched by 697/740 across and 249/227
// down, so squares of 51 x 44 come out about 48 pixels on each side. The rows
// leave room for the window's labels: the input weights sit between the two
// branches, the thresholds beside their vertical lines, the output neuron's
// net input under its function square and the network output under the arrow.
namespace {

constexpr QSize kDesignSize(740, 227);
constexpr double kSquareWidth = 51;
constexpr double kSquareHeight = 44;

constexpr double kInputRow = 111;
constexpr double kUpperRow = 80;
constexpr double kLowerRow = 139;
constexpr double kOutputRow = 117;

constexpr double kInputStart = 13;
constexpr double kFork = 38;
constexpr double kHiddenSumLeft = 187;
constexpr double kHiddenFunctionLeft = 287;
constexpr double kConvergeKnee = 431;
constexpr double kOutputSumLeft = 501;
constexpr double kOutputFunctionLeft = 633;
constexpr double kArrowTip = 735;
constexpr double kOutputThresholdStart = 174;  // just above the output threshold slider

const QColor kLineColor(255, 0, 0);
const QColor kSquareColor(0, 0, 128);
const QColor kSymbolColor(255, 255, 0);

QRectF SquareAt(double left, double centreY)
{
    return {left, centreY - kSquareHeight / 2, kSquareWidth, kSquareHeight};
}

// A square with its symbol drawn as strokes (no font needed, crisp at any scale);
// `strokes` are given relative to the square's top-left corner.
void DrawSquare(QPainter& painter, const QRectF& square, const QPainterPath& strokes)
{
    painter.setPen(QPen(kLineColor, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(kSquareColor);
    painter.drawRect(square);
    painter.setPen(QPen(kSymbolColor, 3, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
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
    painter.setPen(QPen(kLineColor, 2, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);

    // The input, split between the two hidden neurons.
    painter.drawLine(QPointF(kInputStart, kInputRow), QPointF(kFork, kInputRow));
    painter.drawLine(QPointF(kFork, kUpperRow), QPointF(kFork, kLowerRow));
    painter.drawLine(QPointF(kFork, kUpperRow), QPointF(kHiddenSumLeft, kUpperRow));
    painter.drawLine(QPointF(kFork, kLowerRow), QPointF(kHiddenSumLeft, kLowerRow));

    // Thresholds of the hidden neurons: from above into the upper square, from
    // below into the lower one.
    const double thresholdX = kHiddenSumLeft + kSquareWidth / 2;
    painter.drawLine(QPointF(thresholdX, 0), QPointF(thresholdX, kUpperRow - kSquareHeight / 2));
    painter.drawLine(QPointF(thresholdX, kDesignSize.height()),
                     QPointF(thresholdX, kLowerRow + kSquareHeight / 2));

    // Summation to function in each hidden neuron.
    for (double row : {kUpperRow, kLowerRow})
        painter.drawLine(QPointF(kHiddenSumLeft + kSquareWidth, row), QPointF(kHiddenFunctionLeft, row));

    // Both hidden outputs converge into the output neuron.
    const double outputTop = kOutputRow - kSquareHeight / 2;
    const QPolygonF upper{{kHiddenFunctionLeft + kSquareWidth, kUpperRow},
                          {kConvergeKnee, kUpperRow},
                          {kOutputSumLeft, outputTop + kSquareHeight / 4}};
    const QPolygonF lower{{kHiddenFunctionLeft + kSquareWidth, kLowerRow},
                          {kConvergeKnee, kLowerRow},
                          {kOutputSumLeft, outputTop + kSquareHeight * 3 / 4}};
    painter.drawPolyline(upper);
    painter.drawPolyline(lower);

    // The output neuron's threshold, from below.
    const double outputThresholdX = kOutputSumLeft + kSquareWidth / 2;
    painter.drawLine(QPointF(outputThresholdX, kOutputThresholdStart),
                     QPointF(outputThresholdX, kOutputRow + kSquareHeight / 2));

    // Summation to function, then the network's output arrow.
    painter.drawLine(QPointF(kOutputSumLeft + kSquareWidth, kOutputRow),
                     QPointF(kOutputFunctionLeft, kOutputRow));
    painter.drawLine(QPointF(kOutputFunctionLeft + kSquareWidth, kOutputRow),
                     QPointF(kArrowTip - 8, kOutputRow));
    painter.setPen(Qt::NoPen);
    painter.setBrush(kLineColor);
    painter.drawPolygon(QPolygonF{{kArrowTip, kOutputRow},
                                  {kArrowTip - 11, kOutputRow - 6},
                                  {kArrowTip - 11, kOutputRow + 6}});
    // The input's starting point and the split.
    painter.drawEllipse(QPointF(kInputStart, kInputRow), 3, 3);
    painter.drawEllipse(QPointF(kFork, kInputRow), 2.5, 2.5);
}

}  // namespace

QSize NetworkDiagramSize()
{
    return kDesignSize;
}

void DrawNetworkDiagram(QPainter& painter)
{
    // The background stays transparent: the window's colour shows through.
    painter.setRenderHint(QPainter::Antialiasing);
    DrawConnections(painter);

    const QPainterPath sum = SumSymbol();
    const QPainterPath function = FunctionSymbol();
    for (double row : {kUpperRow, kLowerRow}) {
        DrawSquare(painter, SquareAt(kHiddenSumLeft, row), sum);
        DrawSquare(painter, SquareAt(kHiddenFunctionLeft, row), function);
    }
    DrawSquare(painter, SquareAt(kOutputSumLeft, kOutputRow), sum);
    DrawSquare(painter, SquareAt(kOutputFunctionLeft, kOutputRow), function);
}
