/*
 * Fills a neuron's transfer chart for one function kind and net input, and describes a chart's
 * contents in words. Refilling clears the curve and the marker first, so a list index that names
 * no function leaves both empty and returns no output. Otherwise it sets the vertical axis, adds
 * both series point by point and returns the neuron's output.
 */
#include "TransferChart.h"

#include "LocaleNumbers.h"
#include "NeuronMath.h"

#include <QStringList>

namespace neuronlab {

std::optional<double> RefillTransferChart(tk::Chart& chart, tk::LineSeries& curve, tk::LineSeries* marker, int kind,
                                          int limit, double netInput)
{
    curve.Clear();
    if (marker)
        marker->Clear();
    if (!IsTransferKind(kind))
        return std::nullopt;

    const AxisRange range = VerticalRange(kind, limit);
    chart.LeftAxis().SetMaximum(range.maximum);
    chart.LeftAxis().SetMinimum(range.minimum);

    const auto curvePoints = TransferCurve(kind, limit);
    const auto markerPoints = NetMarker(kind, limit, netInput);
    // Both lists hold one point for each i from -limit to limit, so they are the same length and
    // markerPoints[i] is always in range.
    for (std::size_t i = 0; i < curvePoints.size(); ++i) {
        curve.AddXY(curvePoints[i].x, curvePoints[i].y);
        if (marker)
            marker->AddXY(markerPoints[i].x, markerPoints[i].y);
    }
    return Transfer(kind, netInput);
}

QString DescribeTransferChart(const tk::ChartContents& chart)
{
    QStringList series;
    for (std::size_t i = 0; i < chart.pointCounts.size(); ++i) {
        const int count = chart.pointCounts[i];
        // For example, counts {21, 1} give "seria 1: 21 puncte, seria 2: 1 punct".
        series << QString("seria %1: %2 %3").arg(i + 1).arg(count).arg(count == 1 ? "punct" : "puncte");
    }
    const auto range = [](double minimum, double maximum) {
        return QString("de la %1 la %2").arg(tk::GeneralText(minimum), tk::GeneralText(maximum));
    };
    const QString contents = QString("%1; axa orizontala %2; axa verticala %3")
                                 .arg(series.join(", "), range(chart.bottomMinimum, chart.bottomMaximum),
                                      range(chart.leftMinimum, chart.leftMaximum));
    return chart.title.isEmpty() ? contents : chart.title + ": " + contents;
}

}  // namespace neuronlab
