#include "Chart.h"

#include "ChartSampling.h"
#include "Form.h"
#include "LocaleNumbers.h"

#include <QChart>
#include <QChartView>
#include <QEvent>
#include <QGraphicsLayout>
#include <QLineSeries>
#include <QLocale>
#include <QStringList>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace tk {
namespace {

// Room a label wants along an axis when the chart chooses the spacing.
constexpr double HorizontalLabelPixels = 50;
constexpr double VerticalLabelPixels = 18;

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

}  // namespace

struct Chart::Impl {
    QChartView* view = nullptr;
    QChart* chart = nullptr;
    QValueAxis* axisX = nullptr;
    QValueAxis* axisY = nullptr;
    std::unique_ptr<ChartAxis> left;
    std::unique_ptr<ChartAxis> bottom;
    std::vector<std::unique_ptr<LineSeries>> series;
    std::vector<QLineSeries*> drawn;  // the Qt series of series[i]
    bool pending = false;
    int sampledColumns = 0;  // pixel columns the last redraw reduced series for, 0 if none
    double rightMarginPercent = 3;
};

// ---- LineSeries ----

LineSeries::LineSeries(Chart* chart, QColor color, int width, int pointRadius)
    : chart_(chart), color_(color), width_(width), pointRadius_(pointRadius)
{
}

void LineSeries::Clear()
{
    points_.clear();
    blocks_.Clear();
    lowestY_ = highestY_ = 0;
    chart_->ScheduleRedraw();
}

void LineSeries::AddXY(double x, double y)
{
    const QPointF point(x, y);
    if (points_.empty()) {
        lowestY_ = highestY_ = y;
    } else {
        lowestY_ = std::min(lowestY_, y);
        highestY_ = std::max(highestY_, y);
    }
    // After the last point of equal or smaller x: equal x keep the order added.
    if (points_.empty() || points_.back().x() <= x) {
        points_.push_back(point);
        blocks_.Appended(points_);
    } else {
        const auto place = std::upper_bound(points_.begin(), points_.end(), x,
                                            [](double value, const QPointF& p) { return value < p.x(); });
        blocks_.InsertedAt(static_cast<std::size_t>(place - points_.begin()));
        points_.insert(place, point);
    }
    chart_->ScheduleRedraw();
}

int LineSeries::Count() const { return static_cast<int>(points_.size()); }

const std::vector<QPointF>& LineSeries::Points() const { return points_; }

QColor LineSeries::Color() const { return color_; }

// ---- ChartAxis ----

ChartAxis::ChartAxis(Chart* chart, Qt::Orientation orientation) : chart_(chart), orientation_(orientation) {}

QValueAxis* ChartAxis::QtAxis() const
{
    return orientation_ == Qt::Horizontal ? chart_->impl_->axisX : chart_->impl_->axisY;
}

void ChartAxis::SetMaximum(double maximum)
{
    if (maximum < minimum_)
        throw AxisError("Axis Maximum Value must be >= Minimum");
    maximum_ = maximum;
    chart_->ScheduleRedraw();
}

void ChartAxis::SetMinimum(double minimum)
{
    if (minimum > maximum_)
        throw AxisError("Axis Minimum Value must be <= Maximum");
    minimum_ = minimum;
    chart_->ScheduleRedraw();
}

void ChartAxis::SetMinMax(double minimum, double maximum)
{
    if (minimum > maximum)
        throw AxisError("Axis Minimum Value must be <= Maximum");
    minimum_ = minimum;
    maximum_ = maximum;
    chart_->ScheduleRedraw();
}

double ChartAxis::Minimum() const { return minimum_; }

double ChartAxis::Maximum() const { return maximum_; }

void ChartAxis::SetAutomatic(bool automatic)
{
    automatic_ = automatic;
    chart_->ScheduleRedraw();
}

bool ChartAxis::Automatic() const { return automatic_; }

void ChartAxis::SetTitle(const QString& title)
{
    QtAxis()->setTitleText(title);
    QtAxis()->setTitleVisible(!title.isEmpty());
}

void ChartAxis::SetLabelIncrement(double increment)
{
    labelIncrement_ = increment;
    chart_->ScheduleRedraw();
}

void ChartAxis::SetMinorTicksVisible(bool visible) { QtAxis()->setMinorTickCount(visible ? 3 : 0); }

// What a screen reader says of a chart: its title, the points of each series and
// the range each axis shows, e.g. "Functia de transfer: seria 1: 21 puncte;
// axa orizontala de la -10.05 la 10.05; axa verticala de la -1 la 1".
static QString ScreenReaderDescription(const QString& title, const std::vector<int>& pointCounts,
                                       const ChartAxis& bottom, const ChartAxis& left)
{
    QStringList series;
    for (std::size_t i = 0; i < pointCounts.size(); ++i)
        series
            << QString("seria %1: %2 %3").arg(i + 1).arg(pointCounts[i]).arg(pointCounts[i] == 1 ? "punct" : "puncte");
    const auto range = [](const ChartAxis& axis) {
        return QString("de la %1 la %2").arg(GeneralText(axis.Minimum()), GeneralText(axis.Maximum()));
    };
    const QString contents =
        QString("%1; axa orizontala %2; axa verticala %3").arg(series.join(", "), range(bottom), range(left));
    return title.isEmpty() ? contents : title + ": " + contents;
}

// ---- Chart ----

Chart::Chart(QWidget* parent, int x, int y, int width, int height) : QWidget(parent), impl_(std::make_unique<Impl>())
{
    Impl& d = *impl_;
    d.chart = new QChart;
    d.chart->legend()->hide();
    d.chart->setBackgroundRoundness(0);
    d.chart->setBackgroundPen(Qt::NoPen);
    d.chart->setBackgroundBrush(ButtonFaceColor());
    d.chart->setPlotAreaBackgroundVisible(false);
    d.chart->layout()->setContentsMargins(0, 0, 0, 0);
    d.chart->setTitleBrush(QColor(0, 0, 128));
    d.chart->setLocalizeNumbers(true);
    d.chart->setLocale(QLocale());

    d.axisX = new QValueAxis;
    d.axisY = new QValueAxis;
    for (QValueAxis* axis : {d.axisX, d.axisY}) {
        axis->setLabelFormat(QStringLiteral("%.6g"));
        axis->setLinePenColor(Qt::black);
        axis->setLabelsColor(Qt::black);
        axis->setTitleBrush(Qt::black);
        axis->setGridLinePen(QPen(QColor(160, 160, 160), 1, Qt::DotLine));
        axis->setMinorTickCount(0);
        axis->setTitleVisible(false);
        axis->setTickType(QValueAxis::TicksDynamic);
    }
    d.chart->addAxis(d.axisX, Qt::AlignBottom);
    d.chart->addAxis(d.axisY, Qt::AlignLeft);

    d.view = new QChartView(d.chart, this);
    d.view->setFrameShape(QFrame::NoFrame);
    // A picture, not a control: Tab passes it by.
    d.view->setFocusPolicy(Qt::NoFocus);
    d.view->viewport()->setFocusPolicy(Qt::NoFocus);
    d.view->setRenderHint(QPainter::Antialiasing);
    d.left.reset(new ChartAxis(this, Qt::Vertical));
    d.bottom.reset(new ChartAxis(this, Qt::Horizontal));

    // A plot that changed its width needs reduced series made for the new width.
    connect(d.chart, &QChart::plotAreaChanged, this, [this](const QRectF& plot) {
        if (impl_->sampledColumns != 0 && impl_->sampledColumns != PixelColumns(plot.width()))
            ScheduleRedraw();
    });

    setGeometry(x, y, width, height);
    // A hidden widget learns its size only when shown: the plot is laid out at the
    // chart's size from the start, so that what is drawn before fits the real plot.
    d.view->setGeometry(rect());
    d.chart->resize(size());
    ApplyFonts();
    ApplyMargins();
    Redraw();
}

Chart::~Chart() = default;

LineSeries* Chart::AddLineSeries(QColor color, int width, int pointRadius)
{
    Impl& d = *impl_;
    auto* drawn = new QLineSeries;
    QPen pen(color);
    pen.setWidth(width);
    pen.setCapStyle(Qt::FlatCap);
    drawn->setPen(pen);
    if (pointRadius > 0) {
        drawn->setPointsVisible(true);
        drawn->setMarkerSize(pointRadius + 0.5);  // a radius to Qt; 2r + 1 pixels across
        drawn->setBrush(color);
    }
    d.chart->addSeries(drawn);
    drawn->attachAxis(d.axisX);
    drawn->attachAxis(d.axisY);
    d.series.emplace_back(new LineSeries(this, color, width, pointRadius));
    d.drawn.push_back(drawn);
    return d.series.back().get();
}

ChartAxis& Chart::LeftAxis() { return *impl_->left; }

ChartAxis& Chart::BottomAxis() { return *impl_->bottom; }

void Chart::SetTitle(const QString& title)
{
    impl_->chart->setTitle(title);
    if (!title.isEmpty())
        setAccessibleName(title);
}

void Chart::SetPanelColor(const QColor& color) { impl_->chart->setBackgroundBrush(color); }

void Chart::SetRightMarginPercent(double percent)
{
    impl_->rightMarginPercent = percent;
    ApplyMargins();
}

void Chart::ScheduleRedraw()
{
    if (impl_->pending)
        return;
    impl_->pending = true;
    // One redraw per turn of the event loop, however many points came in it.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (impl_->pending)
                Redraw();
        },
        Qt::QueuedConnection);
}

void Chart::Redraw()
{
    Impl& d = *impl_;
    d.pending = false;
    if (d.bottom->automatic_)
        FollowData(*d.bottom);
    if (d.left->automatic_)
        FollowData(*d.left);

    // Before the first layout the plot area is empty: estimate it from the widget.
    const QRectF plot = d.chart->plotArea();
    const double plotWidth = plot.width() >= 2 ? plot.width() : std::max(1, width() - 40);
    const double plotHeight = plot.height() >= 2 ? plot.height() : std::max(1, height() - 40);
    const int columns = PixelColumns(plotWidth);
    // Axes first: Qt maps every drawn point again at each change of an axis.
    ShowAxis(*d.bottom, plotWidth);
    ShowAxis(*d.left, plotHeight);
    d.sampledColumns = 0;
    for (std::size_t i = 0; i < d.series.size(); ++i) {
        LineSeries& series = *d.series[i];
        if (series.points_.size() >= 4 * static_cast<std::size_t>(columns))
            d.sampledColumns = columns;
        series.blocks_.CatchUp(series.points_);
        d.drawn[i]->replace(
            detail::VisiblePoints(series.points_, series.blocks_, d.bottom->minimum_, d.bottom->maximum_, columns));
    }
    std::vector<int> counts;
    for (const auto& series : d.series)
        counts.push_back(series->Count());
    setAccessibleDescription(ScreenReaderDescription(d.chart->title(), counts, *d.bottom, *d.left));
}

int Chart::PixelColumns(double plotWidth) const
{
    // Device pixels: a high-resolution screen shows more columns.
    return std::max(1, static_cast<int>(plotWidth * devicePixelRatioF()));
}

void Chart::FollowData(ChartAxis& axis) const
{
    // The range of every point drawn, or 0 to 0 when nothing is drawn.
    bool any = false;
    double lowest = 0;
    double highest = 0;
    for (const auto& series : impl_->series) {
        if (series->points_.empty())
            continue;
        const bool horizontal = axis.orientation_ == Qt::Horizontal;
        const double low = horizontal ? series->points_.front().x() : series->lowestY_;
        const double high = horizontal ? series->points_.back().x() : series->highestY_;
        lowest = any ? std::min(lowest, low) : low;
        highest = any ? std::max(highest, high) : high;
        any = true;
    }
    axis.minimum_ = lowest;
    axis.maximum_ = highest;
}

void Chart::ShowAxis(const ChartAxis& axis, double plotPixels) const
{
    double low = axis.minimum_;
    double high = axis.maximum_;
    // A single value, or values so close that a label step would fall below the
    // spacing of doubles there (Qt Charts then lays out labels without end):
    // show them in the middle of a range two units wide.
    const double magnitude = std::max(std::fabs(low), std::fabs(high));
    if (!(high - low > magnitude * 1e-9)) {
        const double middle = low + (high - low) / 2;
        low = middle - 1;
        high = middle + 1;
    }
    const double spacing = axis.orientation_ == Qt::Horizontal ? HorizontalLabelPixels : VerticalLabelPixels;
    double step = axis.labelIncrement_;
    // Labels too dense to read (or too many to draw) fall back to automatic spacing.
    if (!(step > 0) || (high - low) / step > plotPixels / 8)
        step = NiceStep((high - low) / std::max(1.0, plotPixels / spacing));
    // Qt lays the ticks out after each change: order the changes so that no
    // intermediate state asks for more ticks than the final one.
    QValueAxis* qaxis = axis.QtAxis();
    if (step < qaxis->tickInterval()) {
        qaxis->setRange(low, high);
        qaxis->setTickAnchor(std::ceil(low / step) * step);
        qaxis->setTickInterval(step);
    } else {
        qaxis->setTickInterval(step);
        qaxis->setTickAnchor(std::ceil(low / step) * step);
        qaxis->setRange(low, high);
    }
}

void Chart::ApplyFonts()
{
    Impl& d = *impl_;
    QFont labels = font();
    QFont title = font();
    title.setBold(true);
    d.chart->setTitleFont(font());
    for (QValueAxis* axis : {d.axisX, d.axisY}) {
        axis->setLabelsFont(labels);
        axis->setTitleFont(title);
    }
}

void Chart::ApplyMargins()
{
    const int right = static_cast<int>(std::lround(width() * impl_->rightMarginPercent / 100));
    impl_->chart->setMargins(QMargins(2, 2, right, 2));
}

void Chart::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        ApplyFonts();
}

void Chart::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    impl_->view->setGeometry(rect());
    ApplyMargins();
}

}  // namespace tk
