/*
 * Builds the sentence that describes a chart: each series numbered from 1 with its point count,
 * then the range of both axes in general number format, and the title in front only when it is not
 * empty.
 */
#include "diagrams/ChartDescription.h"

#include "toolkit/LocaleNumbers.h"

#include <QStringList>

namespace diagrams {

QString DescribeChart(const tk::ChartContents& chart)
{
    QStringList series;
    for (std::size_t i = 0; i < chart.pointCounts.size(); ++i) {
        const int count = chart.pointCounts[i];
        // A count of exactly 1 takes the singular noun; 0 and every other count take the plural.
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

}  // namespace diagrams
