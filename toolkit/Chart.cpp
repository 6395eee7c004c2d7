#include "toolkit/Chart.h"

#include "toolkit/AxisTicks.h"
#include "toolkit/ChartDrawing.h"
#include "toolkit/ChartModule.h"
#include "toolkit/Form.h"
#include "toolkit/SeriesStore.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QGraphicsTextItem>
#include <QLocale>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

namespace tk {
namespace {

static_assert(LineSeries::ExactPoints == detail::SeriesStore::ExactLimit);

// Room a label wants along an axis when the chart chooses the spacing.
constexpr double HorizontalLabelPixels = 50;
constexpr double VerticalLabelPixels = 18;
// The chart's margins but the right one, in pixels.
constexpr int ChartMargin = 2;

// The locale's digits and decimal separator, without group separators, like
// the number texts (NumberText.h).
QLocale LabelLocale()
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale;
}

// The height Qt Charts measures for an axis label: a text item whose document
// has a margin of half a pixel.
double LabelHeight(const QFont& font)
{
    QGraphicsTextItem text;
    text.document()->setDocumentMargin(0.5);
    text.setFont(font);
    text.setPlainText("0");
    return text.boundingRect().height();
}

// LabelHeight, measured again only for another font. The charts of a program
// share it: a window of several charts measures once (a text item and its
// document cost a few tenths of a millisecond at start). The font is kept as
// text: a QFont left to the end of the program would outlive the application's
// font data.
double LabelHeightOf(const QFont& font)
{
    static QString measuredKey;
    static double height = 0;
    const QString key = font.key() + QLatin1Char('/') + font.families().join(QLatin1Char(','));
    if (key != measuredKey) {
        height = LabelHeight(font);
        measuredKey = key;
    }
    return height;
}

}  // namespace

struct Chart::Impl {
    // Qt Charts' drawing, made when the chart first gets its size (Build): null
    // until then (and if the charts' module cannot be loaded).
    std::unique_ptr<detail::ChartDrawing> drawing;
    std::unique_ptr<ChartAxis> left;
    std::unique_ptr<ChartAxis> bottom;
    std::vector<std::unique_ptr<LineSeries>> series;
    std::vector<bool> dotted;  // series[i] is drawn as a dot
    ChartDescriber describe;
    std::pair<double, double> bottomShown{0, 0};  // the ranges the axes show
    std::pair<double, double> leftShown{0, 0};
    // The axes' ranges and ticks as last worked out, which Qt Charts is built with.
    detail::AxisTicksShown bottomTicks{};
    detail::AxisTicksShown leftTicks{};
    bool pending = false;
    int sampledColumns = 0;  // pixel columns the last redraw reduced series for, 0 if none
    double rightMarginPercent = 3;
    bool sized = false;                     // the chart has had its first resize event
    // What Qt Charts is given once built.
    QString title;
    QColor panelColor;
    QLocale locale = LabelLocale();
};

// ---- LineSeries ----

LineSeries::LineSeries(Chart* chart, QColor color, int width, int pointRadius)
    : chart_(chart), color_(color), width_(width), pointRadius_(pointRadius),
      store_(std::make_unique<detail::SeriesStore>())
{
}

LineSeries::~LineSeries() = default;

void LineSeries::Clear()
{
    store_->Clear();
    chart_->ScheduleRedraw();
}

void LineSeries::AddXY(double x, double y)
{
    store_->Add(x, y);
    chart_->ScheduleRedraw();
}

int LineSeries::Count() const { return static_cast<int>(store_->Count()); }

std::vector<QPointF> LineSeries::Points() const { return store_->Points(); }

QColor LineSeries::Color() const { return color_; }

// ---- ChartAxis ----

ChartAxis::ChartAxis(Chart* chart, Qt::Orientation orientation) : chart_(chart), orientation_(orientation) {}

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

void ChartAxis::SetAutomaticView(const AutomaticAxisView& view)
{
    view_ = view;
    chart_->ScheduleRedraw();
}

void ChartAxis::SetTitle(const QString& title)
{
    title_ = title;
    ShowTitleAndTicks();
}

void ChartAxis::SetLabelIncrement(double increment)
{
    labelIncrement_ = increment;
    chart_->ScheduleRedraw();
}

void ChartAxis::SetMinorTicksVisible(bool visible)
{
    minorTicks_ = visible;
    ShowTitleAndTicks();
}

void ChartAxis::ShowTitleAndTicks() const
{
    if (detail::ChartDrawing* drawing = chart_->impl_->drawing.get())
        drawing->SetAxisTitleAndTicks(orientation_, title_, minorTicks_);
}

// ---- Chart ----

Chart::Chart(QWidget* parent, int x, int y, int width, int height) : Control(parent), impl_(std::make_unique<Impl>())
{
    Impl& d = *impl_;
    d.panelColor = ButtonFaceColor();
    d.left.reset(new ChartAxis(this, Qt::Vertical));
    d.bottom.reset(new ChartAxis(this, Qt::Horizontal));
    // Qt Charts lays a chart out again at every change of an axis once the chart
    // has a size, and a chart's labels take most of the time of a window's
    // creation: the chart is built, gets its size and its axes' ranges and ticks
    // with its first resize event (when its window is first shown). Until then a
    // redraw works out the ranges (for the description) alone.
    setGeometry(x, y, width, height);
    Redraw();
}

void Chart::Build()
{
    Impl& d = *impl_;
    detail::ChartSetup setup{.title = d.title,
                             .panelColor = d.panelColor,
                             .locale = d.locale,
                             .bottomTitle = d.bottom->title_,
                             .bottomMinorTicks = d.bottom->minorTicks_,
                             .leftTitle = d.left->title_,
                             .leftMinorTicks = d.left->minorTicks_,
                             .font = font(),
                             .bottomTicks = d.bottomTicks,
                             .leftTicks = d.leftTicks,
                             .series = {}};
    for (const auto& series : d.series)
        setup.series.push_back({series->color_, series->width_, series->pointRadius_});
    d.drawing.reset(detail::MakeChartDrawing(this, setup));
    if (!d.drawing)
        return;
    ApplyMargins();

    // A plot that changed its width needs reduced series made for the new width.
    d.drawing->OnPlotAreaChanged([this](const QRectF& plot) {
        if (impl_->sized && impl_->sampledColumns != 0 && impl_->sampledColumns != PixelColumns(plot.width()))
            ScheduleRedraw();
    });
}

Chart::~Chart() = default;

LineSeries* Chart::AddLineSeries(QColor color, int width, int pointRadius)
{
    Impl& d = *impl_;
    d.series.emplace_back(new LineSeries(this, color, width, pointRadius));
    d.dotted.push_back(false);
    if (d.drawing)
        d.drawing->AddSeries({color, width, pointRadius});
    return d.series.back().get();
}

ChartAxis& Chart::LeftAxis() { return *impl_->left; }

ChartAxis& Chart::BottomAxis() { return *impl_->bottom; }

void Chart::SetTitle(const QString& title)
{
    impl_->title = title;
    if (impl_->drawing)
        impl_->drawing->SetTitle(title);
    if (!title.isEmpty())
        setAccessibleName(title);
}

void Chart::SetPanelColor(const QColor& color)
{
    impl_->panelColor = color;
    if (impl_->drawing)
        impl_->drawing->SetPanelColor(color);
}

void Chart::SetRightMarginPercent(double percent)
{
    impl_->rightMarginPercent = percent;
    ApplyMargins();
}

void Chart::SetDescriber(ChartDescriber describe)
{
    impl_->describe = std::move(describe);
    Describe();
}

void Chart::Describe()
{
    const Impl& d = *impl_;
    if (!d.describe)
        return;
    // The ranges the axes show, which an automatic axis widens to whole label
    // steps (and gives an empty chart of its own): what a sighted user reads.
    ChartContents contents{.title = d.title,
                           .pointCounts = {},
                           .bottomMinimum = d.bottomShown.first,
                           .bottomMaximum = d.bottomShown.second,
                           .leftMinimum = d.leftShown.first,
                           .leftMaximum = d.leftShown.second};
    for (const auto& series : d.series)
        contents.pointCounts.push_back(series->Count());
    setAccessibleDescription(d.describe(contents));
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

    // Before the chart's first size, or its first layout, the plot area is not
    // the real one: estimate it from the widget.
    const QRectF plot = d.drawing ? d.drawing->PlotArea() : QRectF();
    const double plotWidth = plot.width() >= 2 ? plot.width() : std::max(1, width() - 40);
    const double plotHeight = plot.height() >= 2 ? plot.height() : std::max(1, height() - 40);
    const int columns = PixelColumns(plotWidth);
    // Axes first: Qt maps every drawn point again at each change of an axis.
    d.bottomShown = ShowAxis(*d.bottom, plotWidth);
    d.leftShown = ShowAxis(*d.left, plotHeight);
    const double xFrom = d.drawing ? d.drawing->AxisMinimum(Qt::Horizontal) : d.bottomTicks.low;
    const double xTo = d.drawing ? d.drawing->AxisMaximum(Qt::Horizontal) : d.bottomTicks.high;
    d.sampledColumns = 0;
    for (std::size_t i = 0; d.drawing && i < d.series.size(); ++i) {
        const LineSeries& series = *d.series[i];
        if (series.store_->Count() >= 4 * static_cast<std::int64_t>(columns))
            d.sampledColumns = columns;
        d.drawing->ReplacePoints(static_cast<int>(i), series.store_->Drawn(xFrom, xTo, columns));
        // A line through points all at one place has no length: a dot shows it.
        const bool dot = series.pointRadius_ == 0 && series.store_->AllPointsEqual();
        if (dot != d.dotted[i]) {
            d.dotted[i] = dot;
            d.drawing->ShowPointsAsDots(static_cast<int>(i), dot, series.color_, series.width_ + 1.5);
        }
    }
    Describe();
}

int Chart::PixelColumns(double plotWidth) const
{
    // Device pixels: a high-resolution screen shows more columns.
    return std::max(1, static_cast<int>(plotWidth * devicePixelRatioF()));
}

bool Chart::AnyPoint() const
{
    return std::any_of(impl_->series.begin(), impl_->series.end(),
                       [](const auto& series) { return series->store_->Count() > 0; });
}

void Chart::FollowData(ChartAxis& axis) const
{
    // The range of every point drawn, or 0 to 0 when nothing is drawn.
    bool any = false;
    double lowest = 0;
    double highest = 0;
    for (const auto& series : impl_->series) {
        const detail::SeriesStore& store = *series->store_;
        if (store.Count() == 0)
            continue;
        const bool horizontal = axis.orientation_ == Qt::Horizontal;
        const double low = horizontal ? store.FirstX() : store.LowestY();
        const double high = horizontal ? store.LastX() : store.HighestY();
        lowest = any ? std::min(lowest, low) : low;
        highest = any ? std::max(highest, high) : high;
        any = true;
    }
    axis.minimum_ = lowest;
    axis.maximum_ = highest;
}

std::pair<double, double> Chart::ShowAxis(const ChartAxis& axis, double plotPixels) const
{
    detail::TickRequest request;
    if (axis.automatic_) {
        const AutomaticAxisView& view = axis.view_;
        const detail::ShownRange shown = detail::AutomaticRange(
            AnyPoint(), axis.minimum_, axis.maximum_, view.emptyMinimum, view.emptyMaximum, view.neverNegative);
        request.low = shown.low;
        request.high = shown.high;
        request.roundOut = true;
    } else {
        request.low = axis.minimum_;
        request.high = axis.maximum_;
    }
    // A single value, or values so close that a label step would fall below the
    // spacing of doubles there (Qt Charts then lays out labels without end):
    // show them in the middle of a range two units wide.
    if (detail::TooCloseToShowApart(request.low, request.high)) {
        const double middle = request.low + (request.high - request.low) / 2;
        request.low = std::isfinite(middle) ? middle - 1 : -1;
        request.high = std::isfinite(middle) ? middle + 1 : 1;
    }
    const bool horizontal = axis.orientation_ == Qt::Horizontal;
    request.pixels = plotPixels;
    request.labelSpacing = horizontal ? HorizontalLabelPixels : VerticalLabelPixels;
    request.labelIncrement = axis.labelIncrement_;
    request.locale = impl_->locale;
    // The labels are in the chart's font (ApplyFonts).
    if (horizontal) {
        const QFontMetricsF metrics(font());
        request.labelWidth = [metrics](const QString& label) { return metrics.horizontalAdvance(label); };
    } else {
        // Qt Charts gives a vertical axis the chart's height down to its
        // bottom margin, whatever the plot's height.
        request.labelHeight = LabelHeightOf(font());
        const double chartHeight = impl_->drawing && impl_->drawing->Size().height() >= 2
                                       ? impl_->drawing->Size().height()
                                       : height();
        request.labelRoom = std::floor(chartHeight - ChartMargin) - 1;
    }
    const detail::TickLayout layout = detail::LayOutTicks(request);

    const detail::AxisTicksShown ticks{layout.labelFormat, layout.low, layout.high, layout.anchor, layout.step};
    (horizontal ? impl_->bottomTicks : impl_->leftTicks) = ticks;
    // Qt Charts, once built (at the first size), gets the axis here; it is built
    // with the last ticks worked out (Build).
    if (impl_->drawing)
        impl_->drawing->ShowAxis(axis.orientation_, ticks);
    return {layout.low, layout.shownHigh};
}

void Chart::ApplyFonts()
{
    if (!impl_->drawing)
        return;
    impl_->drawing->SetFont(font());
}

void Chart::ApplyMargins()
{
    if (!impl_->drawing)
        return;
    const int right = static_cast<int>(std::lround(width() * impl_->rightMarginPercent / 100));
    impl_->drawing->SetMargins(QMargins(ChartMargin, ChartMargin, right, ChartMargin));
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
    Impl& d = *impl_;
    if (d.sized) {
        if (d.drawing)
            d.drawing->SetGeometry(rect());
        ApplyMargins();
    } else {
        // The first size: the chart is built, its plot laid out at once and drawn
        // for it, so that what the chart first shows fits the real plot. It is
        // built with the axes worked out for this size from the estimated plot,
        // which the real plot nearly always keeps: Qt Charts then lays its labels
        // out once instead of once for its default axes and again for these.
        d.sized = true;
        Redraw();
        Build();
        if (d.drawing)
            d.drawing->ResizeAndLayOut(size());
        Redraw();
    }
}

}  // namespace tk
