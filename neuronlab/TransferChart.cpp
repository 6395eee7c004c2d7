#include "TransferChart.h"

#include "NeuronMath.h"


std::optional<double> RefillTransferChart(tk::Chart& chart, tk::LineSeries& curve,
                                          tk::LineSeries* marker, int kind, int limit,
                                          double netInput)
{
    curve.Clear();
    if (marker)
        marker->Clear();
    if (!NeuronMath::IsTransferKind(kind))
        return std::nullopt;

    const NeuronMath::AxisRange range = NeuronMath::VerticalRange(kind, limit);
    chart.LeftAxis().SetMaximum(range.maximum);
    chart.LeftAxis().SetMinimum(range.minimum);

    const auto curvePoints = NeuronMath::TransferCurve(kind, limit);
    const auto markerPoints = NeuronMath::NetMarker(kind, limit, netInput);
    for (std::size_t i = 0; i < curvePoints.size(); ++i) {
        curve.AddXY(curvePoints[i].x, curvePoints[i].y);
        if (marker)
            marker->AddXY(markerPoints[i].x, markerPoints[i].y);
    }
    return NeuronMath::Transfer(kind, netInput);
}

