#pragma once
// Line charts with fixed or automatic axes.
//
// A series keeps every point itself, in ascending x (points of equal x in the
// order added, joined in that order). What was cleared or added is drawn when the
// event loop next runs: once per turn the chart hands Qt Charts only what the plot
// can show (per pixel column the first, minimum, maximum and last point), so large
// series stay cheap.

#include "ChartSampling.h"
#include "Control.h"

#include <QColor>
#include <QPointF>
#include <QString>
#include <QWidget>
#include <memory>
#include <stdexcept>
#include <vector>

class QValueAxis;

namespace tk {

class Chart;

// Raised by a fixed bound that would cross the other one:
// "Axis Maximum Value must be >= Minimum" / "Axis Minimum Value must be <= Maximum".
class AxisError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class LineSeries {
public:
    void Clear();
    void AddXY(double x, double y);
    int Count() const;
    const std::vector<QPointF>& Points() const;
    QColor Color() const;

private:
    friend class Chart;
    LineSeries(Chart* chart, QColor color, int width, int pointRadius);
    Chart* chart_;
    QColor color_;
    int width_;
    int pointRadius_;
    std::vector<QPointF> points_;
    detail::PointBlocks blocks_;
    // The lowest and highest y added since the last Clear (for automatic axes).
    double lowestY_ = 0;
    double highestY_ = 0;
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
    bool Automatic() const;
    void SetTitle(const QString& title);
    void SetLabelIncrement(double increment);  // 0: automatic spacing
    void SetMinorTicksVisible(bool visible);

private:
    friend class Chart;
    explicit ChartAxis(Chart* chart, Qt::Orientation orientation);
    QValueAxis* QtAxis() const;
    Chart* chart_;
    Qt::Orientation orientation_;
    double minimum_ = 0;
    double maximum_ = 0;
    bool automatic_ = false;
    double labelIncrement_ = 0;
};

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
    // Draws now what is pending (tests and benchmarks; the event loop does it too).
    void Redraw();

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class LineSeries;
    friend class ChartAxis;
    void ScheduleRedraw();
    int PixelColumns(double plotWidth) const;
    void FollowData(ChartAxis& axis) const;
    void ShowAxis(const ChartAxis& axis, double plotPixels) const;
    void ApplyFonts();
    void ApplyMargins();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace tk
