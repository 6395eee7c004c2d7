#pragma once
// Where an axis puts its ticks and how it writes their labels.
//
// Ticks lie on round steps (1, 2 or 5 times a power of ten) and their labels are
// written with the locale's decimal separator, without group separators and
// never in scientific notation unless the values are tiny (see LayOutTicks).
// Qt Charts writes the labels itself, from a printf-like format, while adding
// the step to the first tick over and over; the layout replicates that loop to
// choose a format whose labels come out as the round values, each distinct.

#include <QLocale>
#include <QString>
#include <QStringList>
#include <functional>

namespace tk::detail {

// The range an automatic axis shows for the values drawn on it, before ticks
// round it out: the values' own range, or, for values all equal (or so close
// that labels could not tell them apart), a range around them a fifth of their
// size wide (2 wide around 0); `emptyLow`..`emptyHigh` when nothing is drawn.
// With `neverNegative`, a range around values that are not negative is moved up
// to start at 0 rather than reach below it.
struct ShownRange {
    double low;
    double high;
};
ShownRange AutomaticRange(bool anyValue, double lowest, double highest, double emptyLow, double emptyHigh,
                          bool neverNegative);

// Values too close to show apart: their spread is below a billionth of their size.
bool TooCloseToShowApart(double low, double high);

struct TickRequest {
    double low = 0;             // the range to show
    double high = 1;            // (high > low)
    bool roundOut = false;      // widen the range to whole steps (automatic axes)
    double pixels = 100;        // the plot's length along the axis
    double labelSpacing = 18;   // pixels from one label to the next, at least
    double labelIncrement = 0;  // the caller's step, 0 for one chosen here
    QLocale locale;
    // The width of a label; empty for a vertical axis.
    std::function<double(const QString&)> labelWidth;
    // The height Qt Charts gives a label of a vertical axis, 0 if unknown, and
    // the length it shares among the labels: it writes "..." for every label
    // unless labelRoom / (number of ticks) leaves the height and a padding
    // above and below.
    double labelHeight = 0;
    double labelRoom = 0;
};

struct TickLayout {
    double low = 0;  // the range to give the Qt axis
    double high = 1;
    // The top of the range as the axis shows it: `high` reaches a hair beyond a
    // rounded-out top so that Qt Charts still writes the top label.
    double shownHigh = 1;
    double step = 1;      // its tick interval
    double anchor = 0;    // and tick anchor
    QString labelFormat;  // its label format
    QStringList labels;   // the labels Qt Charts writes with these settings
};

TickLayout LayOutTicks(const TickRequest& request);

// The labels Qt Charts 6 writes for a value axis with dynamic ticks and a
// "%.<n>g" or "%.<n>f" label format: it starts at the first tick at or above
// `low` and adds `step` until the value passes `high`.
QStringList QtTickLabels(double low, double high, double step, double anchor, const QString& labelFormat,
                         const QLocale& locale);

}  // namespace tk::detail
