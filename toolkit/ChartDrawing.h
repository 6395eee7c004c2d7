#pragma once
// What a chart (Chart.h) asks of Qt Charts, without Qt Charts' types.
//
// Qt Charts and the libraries it needs take about a millisecond to load and bind,
// and no program needs them before its first chart is shown. They are reached
// through this interface, implemented in a module of their own (QtChartDrawing.cpp,
// libtk_charts.so) that the programs load on another thread once they have
// started (ChartModule.h); tests and benchmarks link the module directly.

#include <QColor>
#include <QFont>
#include <QList>
#include <QLocale>
#include <QMargins>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <functional>

class QWidget;

namespace tk::detail {

// One axis's range and ticks as laid out (AxisTicks.h).
struct AxisTicksShown {
    QString labelFormat;
    double low;
    double high;
    double anchor;
    double step;
};

// A series' line: `width` pixels, its points dots of `pointRadius` (none for 0).
struct SeriesLook {
    QColor color;
    int width;
    int pointRadius;
};

// Qt Charts' view of one chart, a child of the chart's widget.
class ChartDrawing {
public:
    virtual ~ChartDrawing() = default;

    // The view's geometry in its parent.
    virtual void SetGeometry(const QRect& rect) = 0;
    virtual void SetTitle(const QString& title) = 0;
    virtual void SetPanelColor(const QColor& color) = 0;
    virtual void SetMargins(const QMargins& margins) = 0;
    // The labels and the chart's title in `font`, the axes' titles in its bold face.
    virtual void SetFont(const QFont& font) = 0;
    virtual void SetAxisTitleAndTicks(Qt::Orientation axis, const QString& title, bool minorTicks) = 0;
    // Gives the axis its labels' format, range and ticks, in an order that never
    // asks Qt for more ticks than the final layout has.
    virtual void ShowAxis(Qt::Orientation axis, const AxisTicksShown& ticks) = 0;
    virtual double AxisMinimum(Qt::Orientation axis) const = 0;
    virtual double AxisMaximum(Qt::Orientation axis) const = 0;

    // A series drawn after those added before.
    virtual void AddSeries(const SeriesLook& look) = 0;
    virtual void ReplacePoints(int series, const QList<QPointF>& points) = 0;
    // Shows a series' points as dots of `markerSize` in `color`, or not.
    virtual void ShowPointsAsDots(int series, bool dots, const QColor& color, double markerSize) = 0;

    // The chart takes `size` and is laid out at once.
    virtual void ResizeAndLayOut(const QSizeF& size) = 0;
    virtual QSizeF Size() const = 0;
    virtual QRectF PlotArea() const = 0;
    // Called whenever the plot area changes.
    virtual void OnPlotAreaChanged(std::function<void(const QRectF&)> changed) = 0;
};

// What a chart is made with: its look, and the series it has so far.
struct ChartSetup {
    QString title;
    QColor panelColor;
    QLocale locale;
    QString bottomTitle;
    bool bottomMinorTicks;
    QString leftTitle;
    bool leftMinorTicks;
    QFont font;  // as SetFont takes it
    // The axes as ShowAxis takes them, given before the chart first lays itself
    // out, so that its labels are laid out once for them rather than for Qt's
    // defaults first.
    AxisTicksShown bottomTicks;
    AxisTicksShown leftTicks;
    QList<SeriesLook> series;
};

}  // namespace tk::detail

// Made by the module: the drawing of a chart in `parent`, shown when `parent` is.
extern "C" tk::detail::ChartDrawing* tk_make_chart_drawing(QWidget* parent, const tk::detail::ChartSetup& setup);
