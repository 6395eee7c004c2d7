#include "window/ErrorChart.h"

#include "diagrams/ChartDescription.h"

namespace bptrainer {

void ShapeErrorChart(tk::Chart& chart)
{
    // Before the first run: cycles 0 to 10 and errors 0 to 2, the errors the
    // axis is reset to at every initialisation.
    chart.BottomAxis().SetAutomaticView({.emptyMinimum = 0, .emptyMaximum = 10, .neverNegative = true});
    chart.LeftAxis().SetAutomaticView({.emptyMinimum = 0, .emptyMaximum = 2, .neverNegative = true});
    chart.SetDescriber(diagrams::DescribeChart);
}

}  // namespace bptrainer
