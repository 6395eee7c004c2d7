/*
 * Redraws one neuron's transfer chart for the neuron windows and returns that neuron's output.
 */
#include "windows/TransferChart.h"

#include "core/NeuronMath.h"

namespace neuronlab {

std::optional<double> RefillTransferChart(tk::Chart& chart, tk::LineSeries& curve, tk::LineSeries* marker, int kind,
                                          int limit, double netInput)
{
    // Clearing before the kind check means an invalid kind leaves empty series rather than a stale
    // curve.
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
    // markerPoints is indexed by the curve's count, so it must hold at least as many points as
    // curvePoints for the same kind and limit.
    for (std::size_t i = 0; i < curvePoints.size(); ++i) {
        curve.AddXY(curvePoints[i].x, curvePoints[i].y);
        if (marker)
            marker->AddXY(markerPoints[i].x, markerPoints[i].y);
    }
    return Transfer(kind, netInput);
}

}  // namespace neuronlab
