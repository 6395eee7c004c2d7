// The charts' drawing by Qt Charts: the module libtk_charts.so (ChartDrawing.h).

#include "toolkit/ChartDrawing.h"

#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QLineSeries>
#include <QValueAxis>
#include <vector>

namespace tk::detail {
namespace {

// Implements ChartDrawing with Qt Charts: one chart with two value axes and line series, shown
// through a chart view made a child of the parent widget; the series are numbered in the order
// AddSeries added them.
class QtChartDrawing final : public ChartDrawing {
public:
    // The order matters: the chart is styled first, then each axis is given its title, fonts,
    // range and ticks before it joins the chart, then the series are attached to both axes, and
    // only then is the view made. The view takes the parent's whole rect and is shown only where
    // the parent is already visible; a hidden parent shows it along with itself.
    QtChartDrawing(QWidget* parent, const ChartSetup& setup)
    {
        chart_ = new QChart;
        chart_->legend()->hide();
        chart_->setBackgroundRoundness(0);
        chart_->setBackgroundPen(Qt::NoPen);
        chart_->setBackgroundBrush(setup.panelColor);
        chart_->setPlotAreaBackgroundVisible(false);
        chart_->layout()->setContentsMargins(0, 0, 0, 0);
        chart_->setTitleBrush(QColor(0, 0, 128));
        chart_->setTitle(setup.title);
        // Axis labels follow setup.locale, for example its decimal separator.
        chart_->setLocalizeNumbers(true);
        chart_->setLocale(setup.locale);

        axisX_ = new QValueAxis;
        axisY_ = new QValueAxis;
        for (QValueAxis* axis : {axisX_, axisY_}) {
            // Six significant digits to start with: 0.1234567 reads as 0.123457. ShowAxis replaces
            // it with the setup's format.
            axis->setLabelFormat(QStringLiteral("%.6g"));
            axis->setLinePenColor(Qt::black);
            axis->setLabelsColor(Qt::black);
            axis->setTitleBrush(Qt::black);
            axis->setGridLinePen(QPen(QColor(160, 160, 160), 1, Qt::DotLine));
            // Dynamic ticks lie at the anchor plus whole multiples of the interval, both of which
            // ShowAxis sets.
            axis->setTickType(QValueAxis::TicksDynamic);
        }
        SetAxisTitleAndTicks(Qt::Horizontal, setup.bottomTitle, setup.bottomMinorTicks);
        SetAxisTitleAndTicks(Qt::Vertical, setup.leftTitle, setup.leftMinorTicks);
        // The fonts before the axes join the chart, so that the theme leaves them.
        SetFont(setup.font);
        // Ranges and ticks too: an axis lays nothing out before it is in a chart.
        ShowAxis(Qt::Horizontal, setup.bottomTicks);
        ShowAxis(Qt::Vertical, setup.leftTicks);
        chart_->addAxis(axisX_, Qt::AlignBottom);
        chart_->addAxis(axisY_, Qt::AlignLeft);
        for (const SeriesLook& look : setup.series)
            AddSeries(look);

        // The view takes the chart over from here.
        view_ = new QChartView(chart_, parent);
        view_->setFrameShape(QFrame::NoFrame);
        // A picture, not a control: Tab passes it by.
        view_->setFocusPolicy(Qt::NoFocus);
        view_->viewport()->setFocusPolicy(Qt::NoFocus);
        view_->setRenderHint(QPainter::Antialiasing);
        view_->setGeometry(parent->rect());
        if (parent->isVisible())
            view_->show();
    }

    // The view, a child of the chart's widget, goes with it.

    void SetGeometry(const QRect& rect) override { view_->setGeometry(rect); }
    void SetTitle(const QString& title) override { chart_->setTitle(title); }
    void SetPanelColor(const QColor& color) override { chart_->setBackgroundBrush(color); }
    void SetMargins(const QMargins& margins) override { chart_->setMargins(margins); }

    void SetFont(const QFont& font) override
    {
        QFont bold = font;
        bold.setBold(true);
        chart_->setTitleFont(font);
        for (QValueAxis* axis : {axisX_, axisY_}) {
            axis->setLabelsFont(font);
            axis->setTitleFont(bold);
        }
    }

    void SetAxisTitleAndTicks(Qt::Orientation orientation, const QString& title, bool minorTicks) override
    {
        QValueAxis& axis = Axis(orientation);
        axis.setTitleText(title);
        axis.setTitleVisible(!title.isEmpty());
        // Three minor ticks split each major interval into four.
        axis.setMinorTickCount(minorTicks ? 3 : 0);
    }

    void ShowAxis(Qt::Orientation orientation, const AxisTicksShown& ticks) override
    {
        QValueAxis& axis = Axis(orientation);
        // Qt lays the ticks out after each change: order the changes so that no
        // intermediate state asks for more ticks than the final one.
        if (axis.labelFormat() != ticks.labelFormat)
            axis.setLabelFormat(ticks.labelFormat);
        // A finer step goes last and a coarser one goes first, so the in-between state uses the
        // larger of the two steps. For example, going from step 1 to 0.5 over 0 to 10, the range
        // is set while the step is still 1 (10 intervals) before the step becomes 0.5 (20).
        if (ticks.step < axis.tickInterval()) {
            axis.setRange(ticks.low, ticks.high);
            axis.setTickAnchor(ticks.anchor);
            axis.setTickInterval(ticks.step);
        } else {
            axis.setTickInterval(ticks.step);
            axis.setTickAnchor(ticks.anchor);
            axis.setRange(ticks.low, ticks.high);
        }
    }

    double AxisMinimum(Qt::Orientation orientation) const override { return Axis(orientation).min(); }
    double AxisMaximum(Qt::Orientation orientation) const override { return Axis(orientation).max(); }

    void AddSeries(const SeriesLook& look) override
    {
        auto* drawn = new QLineSeries;
        QPen pen(look.color);
        pen.setWidth(look.width);
        pen.setCapStyle(Qt::FlatCap);
        drawn->setPen(pen);
        // A radius of zero or less leaves the line without point markers.
        if (look.pointRadius > 0) {
            drawn->setPointsVisible(true);
            drawn->setMarkerSize(look.pointRadius + 0.5);  // a radius to Qt; 2r + 1 pixels across
            drawn->setBrush(look.color);
        }
        // The series joins the chart, which already holds both axes, before it is attached to
        // them.
        chart_->addSeries(drawn);
        drawn->attachAxis(axisX_);
        drawn->attachAxis(axisY_);
        // Its place in series_ is the index that ReplacePoints and ShowPointsAsDots take; at()
        // throws for an index never added.
        series_.push_back(drawn);
    }

    void ReplacePoints(int series, const QList<QPointF>& points) override { series_.at(series)->replace(points); }

    // Turning dots off keeps the earlier marker size and brush.
    void ShowPointsAsDots(int series, bool dots, const QColor& color, double markerSize) override
    {
        QLineSeries* drawn = series_.at(series);
        drawn->setPointsVisible(dots);
        if (dots) {
            drawn->setMarkerSize(markerSize);
            drawn->setBrush(color);
        }
    }

    void ResizeAndLayOut(const QSizeF& size) override
    {
        chart_->resize(size);
        // The layout is activated at once, so PlotArea and Size give the new values straight after
        // this call.
        chart_->layout()->activate();
    }

    QSizeF Size() const override { return chart_->size(); }
    QRectF PlotArea() const override { return chart_->plotArea(); }

    void OnPlotAreaChanged(std::function<void(const QRectF&)> changed) override
    {
        // The view is the connection's context, so the callback stops once the view is destroyed.
        QObject::connect(chart_, &QChart::plotAreaChanged, view_, std::move(changed));
    }

private:
    // Any orientation other than horizontal means the y axis.
    QValueAxis& Axis(Qt::Orientation orientation) const
    {
        return orientation == Qt::Horizontal ? *axisX_ : *axisY_;
    }

    QChart* chart_;
    QValueAxis* axisX_;
    QValueAxis* axisY_;
    QChartView* view_;
    std::vector<QLineSeries*> series_;
};

}  // namespace
}  // namespace tk::detail

// A C-named factory that returns a new heap object on each call.
extern "C" tk::detail::ChartDrawing* tk_make_chart_drawing(QWidget* parent, const tk::detail::ChartSetup& setup)
{
    return new tk::detail::QtChartDrawing(parent, setup);
}
