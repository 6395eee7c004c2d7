#pragma once
// Line charts with fixed or automatic axes.
//
// A chart keeps what it is told and hands it to Qt Charts once it first gets its
// size, when its window is first shown (or first drawn while hidden): making Qt
// Charts' objects takes about a millisecond a chart, and a program's hidden
// windows need none of it at start. Qt Charts itself is reached through a module
// the programs load after they start (ChartDrawing.h, ChartModule.h).
//
// A series keeps its points in ascending x (points of equal x in the order
// added, joined in that order), every one of them up to a limit and a bounded
// summary beyond it (SeriesStore.h). What was cleared or added is drawn when the
// event loop next runs: once per turn the chart hands Qt Charts only what the
// plot can show, so large series stay cheap.

#include "toolkit/Control.h"

#include <QColor>
#include <QPointF>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace tk {

class Chart;

namespace detail {
class SeriesStore;
}

// Raised by a fixed bound that would cross the other one:
// "Axis Maximum Value must be >= Minimum" / "Axis Minimum Value must be <= Maximum".
class AxisError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class LineSeries {
public:
    ~LineSeries();
    // Removes every point and gives their memory back.
    void Clear();
    void AddXY(double x, double y);
    // The number of points added since the last Clear.
    int Count() const;
    // Every point, in order, while the series holds at most ExactPoints of
    // them. A larger series keeps, for each narrow stretch of x, only its first,
    // lowest, highest and last point: Points() then gives those, in order (the
    // series' first, last, lowest and highest point among them).
    std::vector<QPointF> Points() const;
    static constexpr int ExactPoints = 1 << 16;
    QColor Color() const;

private:
    friend class Chart;
    LineSeries(Chart* chart, QColor color, int width, int pointRadius);
    Chart* chart_;
    QColor color_;
    int width_;
    int pointRadius_;
    std::unique_ptr<detail::SeriesStore> store_;
};

// How an automatic axis shows what is drawn. Its Minimum() and Maximum() follow
// the data whatever is set here; only the range on screen differs: it is
// widened to whole label steps, values all equal get room around them, and an
// empty chart shows emptyMinimum..emptyMaximum.
struct AutomaticAxisView {
    double emptyMinimum = -1;
    double emptyMaximum = 1;
    // The values are never below zero: room added around them stops at zero.
    bool neverNegative = false;
};

class ChartAxis {
public:
    // Set a bound; raises AxisError if it would lie beyond the other bound.
    void SetMaximum(double maximum);
    void SetMinimum(double minimum);
    void SetMinMax(double minimum, double maximum);
    double Minimum() const;
    double Maximum() const;
    // An automatic axis follows the data drawn each time the chart is redrawn.
    void SetAutomatic(bool automatic);
    void SetAutomaticView(const AutomaticAxisView& view);
    void SetTitle(const QString& title);
    void SetLabelIncrement(double increment);  // 0: automatic spacing
    void SetMinorTicksVisible(bool visible);

private:
    friend class Chart;
    explicit ChartAxis(Chart* chart, Qt::Orientation orientation);
    // Hands the title and ticks to the drawing, once the chart is built.
    void ShowTitleAndTicks() const;
    Chart* chart_;
    Qt::Orientation orientation_;
    double minimum_ = 0;
    double maximum_ = 0;
    bool automatic_ = false;
    AutomaticAxisView view_;
    double labelIncrement_ = 0;
    QString title_;
    bool minorTicks_ = false;
};

// What a chart shows, for the caller to put into words for screen readers: the
// number of points of each series and the range each axis shows as drawn.
struct ChartContents {
    QString title;
    std::vector<int> pointCounts;  // of each series, in the order they were added
    double bottomMinimum;
    double bottomMaximum;
    double leftMinimum;
    double leftMaximum;
};
using ChartDescriber = std::function<QString(const ChartContents&)>;

class Chart : public Control<QWidget> {
    Q_OBJECT
public:
    Chart(QWidget* parent, int x, int y, int width, int height);
    ~Chart() override;

    LineSeries* AddLineSeries(QColor color, int width = 1, int pointRadius = 0);
    ChartAxis& LeftAxis();
    ChartAxis& BottomAxis();
    void SetTitle(const QString& title);  // empty: no title shown
    void SetPanelColor(const QColor& color);
    void SetRightMarginPercent(double percent);
    // The accessible description, renewed at every redraw; none without one.
    void SetDescriber(ChartDescriber describe);
    // Draws now what is pending (tests and benchmarks; the event loop does it too).
    void Redraw();

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class LineSeries;
    friend class ChartAxis;
    void ScheduleRedraw();
    void Build();
    int PixelColumns(double plotWidth) const;
    void FollowData(ChartAxis& axis) const;
    bool AnyPoint() const;
    // Lays out the axis's ticks and labels; returns the range it shows.
    std::pair<double, double> ShowAxis(const ChartAxis& axis, double plotPixels) const;
    void Describe();
    void ApplyFonts();
    void ApplyMargins();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace tk
