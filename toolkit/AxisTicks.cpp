#include "toolkit/AxisTicks.h"

#include <QSet>
#include <algorithm>
#include <cmath>

namespace tk::detail {
namespace {

// Room between two labels of a horizontal axis, besides the labels themselves.
constexpr double LabelGap = 10;
// Qt Charts' padding above and below a label of a vertical axis.
constexpr double LabelPadding = 4;
// The shown range reaches this share of a step past the top tick, so that Qt's
// running sum of steps, which may overshoot the top tick by a rounding error,
// still labels it.
constexpr double TopAllowance = 1e-6;
// With fixed decimals, the ticks start this share of a step above the round
// values: a running sum that should give 0 then gives a tiny positive number
// ("0.0") and never a tiny negative one ("-0.0"). Far below a pixel.
constexpr double AnchorLift = 1e-7;

// The smallest of 1, 2 or 5 times a power of ten that is at least `rough`.
double NiceStep(double rough)
{
    if (!(rough > 0) || !std::isfinite(rough))
        return 1;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (double factor : {1.0, 2.0, 5.0, 10.0})
        if (factor * power >= rough * (1 - 1e-9))
            return factor * power;
    return 10 * power;
}

// The decimals a multiple of `step` needs (0 for whole steps), at most 17.
int DecimalsOf(double step)
{
    for (int decimals = 0; decimals < 17; ++decimals) {
        const double scaled = step * std::pow(10.0, decimals);
        if (std::fabs(scaled - std::round(scaled)) <= 1e-9 * scaled)
            return decimals;
    }
    return 17;
}

struct Ticks {
    double low;  // the range shown
    double high;
    double firstIndex;  // ticks are step * (firstIndex + i), i = 0 .. count - 1
    int count;
};

// Ticks from index i to i + steps (a step too small for its range leaves the
// labels to the search for a wider one).
int TickCount(double steps) { return steps >= 0 ? static_cast<int>(std::min(steps, 100000.0)) + 1 : 1; }

Ticks TicksFor(double low, double high, double step, bool roundOut)
{
    Ticks ticks{low, high, 0, 0};
    if (roundOut) {
        // A value a rounding error off a tick counts as on it.
        const double lowIndex = std::floor(low / step + 1e-9);
        const double highIndex = std::ceil(high / step - 1e-9);
        ticks.low = lowIndex * step;
        ticks.high = std::max(highIndex, lowIndex + 1) * step;
        ticks.firstIndex = lowIndex;
        ticks.count = TickCount(std::max(highIndex, lowIndex + 1) - lowIndex);
        return ticks;
    }
    ticks.firstIndex = std::ceil(low / step);
    const double lastIndex = std::floor(high / step);
    ticks.count = lastIndex >= ticks.firstIndex ? TickCount(lastIndex - ticks.firstIndex) : 0;
    return ticks;
}

// 0 written as 0, never -0.
double TickValue(const Ticks& ticks, int i, double step) { return (ticks.firstIndex + i) * step + 0.0; }

QStringList Labels(const Ticks& ticks, double step, char format, int precision, const QLocale& locale)
{
    QStringList labels;
    for (int i = 0; i < ticks.count; ++i)
        labels << locale.toString(TickValue(ticks, i, step), format, precision);
    return labels;
}

bool Distinct(const QStringList& labels) { return QSet<QString>(labels.begin(), labels.end()).size() == labels.size(); }

bool Scientific(const QStringList& labels, const QLocale& locale)
{
    const QString exponent = locale.exponential();
    return std::any_of(labels.begin(), labels.end(), [&](const QString& label) {
        return label.contains(exponent, Qt::CaseInsensitive) || label.contains('e', Qt::CaseInsensitive);
    });
}

// Significant digits that write every tick with `decimals` decimals.
int SignificantDigits(const Ticks& ticks, double step, int decimals)
{
    double largest = 0;
    for (int i : {0, std::max(ticks.count - 1, 0)})
        largest = std::max(largest, std::fabs(TickValue(ticks, i, step)));
    const int integerDigits = largest >= 1 ? static_cast<int>(std::floor(std::log10(largest))) + 1 : 0;
    const int leadingZeros = largest > 0 && largest < 1 ? -static_cast<int>(std::floor(std::log10(largest))) - 1 : 0;
    return std::clamp(integerDigits + decimals - leadingZeros, 1, 17);
}

// How far apart two labels lie on the plot, in pixels.
double Spacing(const Ticks& ticks, double step, double pixels) { return step / (ticks.high - ticks.low) * pixels; }

bool LabelsFit(const TickRequest& request, const Ticks& ticks, double step, const QStringList& labels)
{
    double needed = request.labelSpacing;
    if (request.labelWidth)
        for (const QString& label : labels)
            needed = std::max(needed, request.labelWidth(label) + LabelGap);
    if (!(Spacing(ticks, step, request.pixels) >= needed * (1 - 1e-6)))
        return false;
    return request.labelHeight <= 0 || ticks.count * (request.labelHeight + 2 * LabelPadding) <= request.labelRoom;
}

}  // namespace

bool TooCloseToShowApart(double low, double high)
{
    const double magnitude = std::max(std::fabs(low), std::fabs(high));
    return !(high - low > magnitude * 1e-9);
}

ShownRange AutomaticRange(bool anyValue, double lowest, double highest, double emptyLow, double emptyHigh,
                          bool neverNegative)
{
    if (!anyValue || !std::isfinite(lowest) || !std::isfinite(highest))
        return {emptyLow, emptyHigh};
    if (!TooCloseToShowApart(lowest, highest))
        return {lowest, highest};
    const double middle = lowest + (highest - lowest) / 2;
    const double half = middle != 0 ? std::fabs(middle) / 10 : 1;
    ShownRange range{middle - half, middle + half};
    if (neverNegative && lowest >= 0 && range.low < 0)
        range = {0, range.high - range.low};
    return range;
}

QStringList QtTickLabels(double low, double high, double step, double anchor, const QString& labelFormat,
                         const QLocale& locale)
{
    // "%.<precision><format>"
    const char format = labelFormat.back().toLatin1();
    const int precision = labelFormat.mid(2, labelFormat.size() - 3).toInt();
    QStringList labels;
    if (!(high > low) || !(step > 0))
        return labels;
    const double ticksFromAnchor = (anchor - low) / step;
    double value = anchor - std::floor(ticksFromAnchor) * step;
    for (int guard = 0; value <= high && guard < 10000; ++guard) {
        labels << locale.toString(value, format, precision);
        value += step;
    }
    return labels;
}

TickLayout LayOutTicks(const TickRequest& given)
{
    TickRequest request = given;
    if (!(request.high - request.low > 0) || !std::isfinite(request.high - request.low)) {
        request.low = -1;
        request.high = 1;
    }
    const double span = request.high - request.low;
    double step = 0;
    Ticks ticks{};
    const bool callerStep = request.labelIncrement > 0 && span / request.labelIncrement <= request.pixels / 8;
    if (callerStep) {
        step = request.labelIncrement;
        ticks = TicksFor(request.low, request.high, step, request.roundOut);
    } else {
        // The steps that leave labels `labelSpacing` apart, then wider ones
        // until the labels fit.
        step = NiceStep(span / std::max(1.0, request.pixels / request.labelSpacing));
        for (int attempt = 0; attempt < 64; ++attempt) {
            ticks = TicksFor(request.low, request.high, step, request.roundOut);
            const int decimals = DecimalsOf(step);
            const QStringList labels =
                Labels(ticks, step, 'g', SignificantDigits(ticks, step, decimals), request.locale);
            if (LabelsFit(request, ticks, step, labels))
                break;
            step = NiceStep(step * 1.5);
        }
    }

    TickLayout layout;
    layout.step = step;
    layout.low = ticks.low;
    layout.high = request.roundOut ? ticks.high + step * TopAllowance : ticks.high;
    layout.shownHigh = ticks.high;
    layout.anchor = TickValue(ticks, 0, step);

    // The short general form (0.5, 1, 1000000) when Qt's running sum writes
    // exactly the round values with it; otherwise fixed decimals.
    const int decimals = DecimalsOf(step);
    const int digits = SignificantDigits(ticks, step, decimals);
    const QStringList general = Labels(ticks, step, 'g', digits, request.locale);
    layout.labelFormat = QString("%.%1g").arg(digits);
    layout.labels = QtTickLabels(layout.low, layout.high, step, layout.anchor, layout.labelFormat, request.locale);
    if (layout.labels == general && Distinct(general) && !Scientific(general, request.locale))
        return layout;
    layout.labelFormat = QString("%.%1f").arg(decimals);
    layout.anchor += step * AnchorLift;
    layout.labels = QtTickLabels(layout.low, layout.high, step, layout.anchor, layout.labelFormat, request.locale);
    return layout;
}

}  // namespace tk::detail
