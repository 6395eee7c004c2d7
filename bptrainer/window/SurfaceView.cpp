/*
 * Draws the decision surface: a colour map of the network's output over a square of inputs, the
 * 0.5 contour line, the four patterns as marks coloured by their desired outputs, a frame with
 * ticks, a legend and the axis texts. SetSurface builds the map image, the contour segments and
 * the accessible description once, so painting only scales and draws them; SetUnavailable drops
 * all three and leaves a reason inside an empty frame. Every drawing and text method calls Arrange
 * again, so they agree on the plot square and the legend column without any stored geometry.
 * Texts() is the one list of placed texts, and DrawTexts paints it.
 */
#include "window/SurfaceView.h"

#include "diagrams/DiagramKit.h"
#include "toolkit/LocaleNumbers.h"
#include "toolkit/PictureRendering.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace bptrainer {

namespace {

const QColor Low(33, 102, 172);       // output 0
const QColor Middle(247, 247, 247);   // output 0.5
const QColor High(230, 97, 1);        // output 1
const QColor Unknown(160, 160, 160);  // a pattern before a function is chosen

constexpr double Level = 0.5;
constexpr int Margin = 8;
constexpr double MarkRadius = 6.5;
constexpr double TickLength = 4;
constexpr double ContourWidth = 1.6;

QColor Blend(const QColor& a, const QColor& b, double t)
{
    // Interpolates each channel in floating point: t 0 gives a, t 1 gives b, and t 0.5 gives the
    // mean of the two colours' channels.
    return QColor::fromRgbF(a.redF() + t * (b.redF() - a.redF()), a.greenF() + t * (b.greenF() - a.greenF()),
                            a.blueF() + t * (b.blueF() - a.blueF()));
}

QString Number(double value) { return tk::GeneralText(value); }

// The inputs of the four training patterns, one pattern a row.
constexpr int PatternInputs[4][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};

// Where sample (k1, k2) of an n x n map lies on `plot`: the map's pixels are
// centred on the samples, so sample k lies at (k + 0.5) / n of the plot's side.
QPointF SamplePoint(const QRectF& plot, double n, double k1, double k2)
{
    // For example, with n 4 and a plot 200 wide starting at x 0, sample 0 lies at x 25 and sample
    // 3 at x 175. y is measured up from the bottom edge.
    return {plot.left() + (k1 + 0.5) / n * plot.width(), plot.bottom() - (k2 + 0.5) / n * plot.height()};
}

// The colour map: one pixel per sample, input 2 growing upwards.
QImage MapImage(const DecisionSurface& surface)
{
    const int n = surface.Grid.Samples;
    QImage image(n, n, QImage::Format_RGB32);
    for (int k2 = 0; k2 < n; ++k2) {
        // Image rows run from the top, so sample row k2 goes to row n - 1 - k2, which puts k2 0 at
        // the bottom.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(n - 1 - k2));
        for (int k1 = 0; k1 < n; ++k1)
            line[k1] = DecisionSurfaceView::OutputColor(surface.At(k1, k2)).rgb();
    }
    return image;
}

// The ninths of the square, named as a reader facing the picture says them.
QString NinthName(int column, int row)
{
    static const char* const columns[] = {"stanga", "centru", "dreapta"};
    static const char* const rows[] = {"jos", "mijloc", "sus"};
    // For example, column 0 row 2 gives "stanga-sus", column 1 row 0 gives "centru-jos", and
    // column 2 row 1 gives "dreapta-mijloc".
    if (column == 1 && row == 1)
        return "centru";
    if (column == 1)
        return QString("centru-%1").arg(rows[row]);
    if (row == 1)
        return QString("%1-mijloc").arg(columns[column]);
    return QString("%1-%2").arg(columns[column], rows[row]);
}

}  // namespace

// Where the parts go in the widget: the square plot at the left, its axis texts
// below and left of it, the legend at the right.
struct DecisionSurfaceView::Layout {
    QRectF plot;
    // x where the legend column starts, 2·Margin right of the plot.
    double legendLeft;
};

DecisionSurfaceView::DecisionSurfaceView(QWidget* parent) : QWidget(parent)
{
    setAccessibleName("Suprafata de decizie");
    // Reachable with Tab, so that a screen reader reads it.
    setFocusPolicy(Qt::StrongFocus);
    // The view starts without a surface, so it paints an empty frame with this reason inside.
    SetUnavailable("Nu exista inca o retea.");
}

QColor DecisionSurfaceView::OutputColor(double value)
{
    // Values are clamped to [0, 1]. Below 0.5 the colour runs from Low to Middle over v / 0.5,
    // above it from Middle to High, so 0.25 lands halfway between Low and Middle and 0.75 halfway
    // between Middle and High.
    const double v = std::clamp(value, 0.0, 1.0);
    return v < Level ? Blend(Low, Middle, v / Level) : Blend(Middle, High, (v - Level) / (1 - Level));
}

void DecisionSurfaceView::SetSurface(const DecisionSurface& surface)
{
    // The map, contour and description below are all rebuilt from this surface, and the reason
    // text is dropped.
    surface_ = surface;
    unavailable_.clear();
    map_ = MapImage(surface);
    // Segments are in sample coordinates; DrawMap places them with SamplePoint, just as the pixels
    // are placed.
    contour_ = ContourSegments(surface, Level);
    Describe();
    update();
}

void DecisionSurfaceView::SetTargets(const std::optional<std::array<double, 4>>& targets)
{
    // Only the marks' colours depend on the targets, so the map and contour are kept.
    targets_ = targets;
    update();
}

void DecisionSurfaceView::SetUnavailable(const QString& reason)
{
    // surface_ being empty is what paintEvent, Texts and PointOf test; the reason doubles as the
    // accessible description.
    surface_.reset();
    map_ = QImage();
    contour_.clear();
    unavailable_ = reason;
    setAccessibleDescription(reason);
    update();
}

QSize DecisionSurfaceView::sizeHint() const { return {460, 340}; }

DecisionSurfaceView::Layout DecisionSurfaceView::Arrange() const
{
    // legendWidth is the widest of the legend title, a mark's text plus room for the mark, and a
    // scale value plus its bar. left leaves room for the rotated axis title and the tick labels;
    // bottom leaves room for the tick labels and the x title.
    const QFontMetricsF metrics(font());
    const double lineHeight = metrics.height();
    const double legendWidth =
        std::max({metrics.horizontalAdvance("Iesirea retelei"), metrics.horizontalAdvance("dorit 0") + 3 * MarkRadius,
                  metrics.horizontalAdvance(Number(0.5)) + 30}) +
        Margin;
    const double left = Margin + lineHeight + metrics.horizontalAdvance(Number(0.5)) + 10;
    const double bottom = Margin + 2 * lineHeight + 6;
    // The plot stays square: its side is the smaller of the room across and the room down, and
    // never below 40. Assuming a 16-pixel line, a tick label 20 wide and a legendWidth of 100 in a
    // 460 x 340 widget: left = 54, bottom = 46, and the side is min(290, 286) = 286.
    const double side = std::max(40.0, std::min(width() - left - 2 * Margin - legendWidth, height() - Margin - bottom));
    return {QRectF(left, Margin, side, side), left + side + 2 * Margin};
}

QRectF DecisionSurfaceView::PlotRect() const { return Arrange().plot; }

QPointF DecisionSurfaceView::PointOf(double x1, double x2) const
{
    // Each input becomes a fractional sample index, grid.Margin + x·Span(), which SamplePoint
    // places like any sample; without a surface a default SurfaceGrid supplies the mapping.
    const SurfaceGrid grid = surface_ ? surface_->Grid : SurfaceGrid{};
    return SamplePoint(Arrange().plot, grid.Samples, grid.Margin + x1 * grid.Span(), grid.Margin + x2 * grid.Span());
}

std::vector<DecisionSurfaceView::ViewText> DecisionSurfaceView::Texts() const
{
    const Layout layout = Arrange();
    const QRectF plot = layout.plot;
    const QFontMetricsF metrics(font());
    std::vector<ViewText> texts;
    // The box's top is the baseline minus the ascent, so DrawTexts gets the baseline back by
    // adding the ascent.
    const auto line = [&](const QString& text, double left, double baseline) {
        texts.push_back({text,
                         QRectF(left, baseline - metrics.ascent(), metrics.horizontalAdvance(text), metrics.height()),
                         ViewText::Way::Line});
    };

    if (!surface_) {
        // Without a surface the only text is the reason, wrapped inside the plot with an inset of
        // 8.
        texts.push_back({unavailable_, plot.adjusted(8, 8, -8, -8), ViewText::Way::Wrapped});
        return texts;
    }

    // Ticks at 0, 0.5 and 1 below and left of the plot, and the axis titles.
    for (double input : {0.0, 0.5, 1.0}) {
        // The input's x, moved down to the plot's bottom edge, where its tick starts.
        const QPointF onX = PointOf(input, 0) + QPointF(0, plot.bottom() - PointOf(input, 0).y());
        const QPointF onY = QPointF(plot.left(), PointOf(0, input).y());
        const QString label = Number(input);
        const double w = metrics.horizontalAdvance(label);
        // Bottom labels are centred under their ticks; left labels end 2 pixels before their tick,
        // with the baseline lowered by half the ascent so the text sits level with the tick.
        line(label, onX.x() - w / 2, onX.y() + TickLength + metrics.ascent());
        line(label, onY.x() - TickLength - 2 - w, onY.y() + metrics.ascent() / 2 - 1);
    }
    const QString xTitle = "Intrarea 1";
    line(xTitle, plot.center().x() - metrics.horizontalAdvance(xTitle) / 2,
         plot.bottom() + 6 + metrics.height() + metrics.ascent());
    const QString yTitle = "Intrarea 2";
    const double yTitleWidth = metrics.horizontalAdvance(yTitle);
    // The box is one line wide and as tall as the title is long, centred on the plot's middle;
    // DrawTexts writes it turned upward.
    texts.push_back({yTitle, QRectF(Margin, plot.center().y() - yTitleWidth / 2, metrics.height(), yTitleWidth),
                     ViewText::Way::UpLine});

    // The legend: its title, the colour scale's values, the 0.5 line's value
    // and the two marks' meanings.
    const LegendPlaces legend = PlaceLegend(layout, metrics);
    line("Iesirea retelei", layout.legendLeft, plot.top() + metrics.ascent());
    // A value sits at the bar's bottom minus value times its height, so 0 is at the bottom and 1
    // at the top, matching the ticks DrawLegend draws.
    for (double value : {0.0, 0.5, 1.0})
        line(Number(value), legend.bar.right() + 6,
             legend.bar.bottom() - value * legend.bar.height() + metrics.ascent() / 2 - 1);
    line(Number(0.5), layout.legendLeft + 24, legend.lineBaseline);
    for (int desired = 0; desired <= 1; ++desired)
        line(QString("dorit %1").arg(desired), layout.legendLeft + 2 * MarkRadius + 8, legend.markBaselines[desired]);
    return texts;
}

DecisionSurfaceView::LegendPlaces DecisionSurfaceView::PlaceLegend(const Layout& layout,
                                                                   const QFontMetricsF& metrics) const
{
    LegendPlaces places;
    // The scale's value at its top, centred on its end, stays clear of the title.
    const double top = layout.plot.top() + metrics.height() + metrics.ascent() / 2 + 3;
    // The bar is 45% of the plot's height, at most 120: a 286-high plot would give 128.7, so it
    // gets 120. Texts and DrawLegend both call this function, so the texts and the pictures line
    // up.
    places.bar = QRectF(layout.legendLeft, top, 14, std::min(120.0, layout.plot.height() * 0.45));
    places.lineBaseline = places.bar.bottom() + 8 + metrics.height();
    // The line sample sits one line plus 8 below the bar, and each mark one line plus 4 below the
    // one above it.
    places.markBaselines[0] = places.lineBaseline + metrics.height() + 4;
    places.markBaselines[1] = places.markBaselines[0] + metrics.height() + 4;
    return places;
}

void DecisionSurfaceView::paintEvent(QPaintEvent*)
{
    // The order matters: the map first, then the marks over it, then the frame, the legend, and
    // the texts on top of everything.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    const Layout layout = Arrange();
    if (!surface_) {
        painter.setPen(QPen(palette().color(QPalette::Mid), 1));
        painter.drawRect(layout.plot);
    } else {
        DrawMap(painter, layout.plot);
        DrawPatterns(painter);
        DrawFrameAndTicks(painter, layout.plot);
        DrawLegend(painter, layout);
    }
    DrawTexts(painter);
}

// The colour map and the 0.5 line over it.
void DecisionSurfaceView::DrawMap(QPainter& painter, const QRectF& plot) const
{
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The n x n image is stretched over the plot with smoothing, blending colours between the
    // sample centres; save and restore keep that hint off the contour.
    painter.drawImage(plot, map_);
    painter.restore();

    const double n = surface_->Grid.Samples;
    QPainterPath contour;
    // Each segment is its own subpath, so segments that do not touch are never joined.
    for (const ContourSegment& segment : contour_) {
        contour.moveTo(SamplePoint(plot, n, segment.from.k1, segment.from.k2));
        contour.lineTo(SamplePoint(plot, n, segment.to.k1, segment.to.k2));
    }
    painter.setPen(QPen(diagrams::InkColor, ContourWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(contour);
}

// The patterns, in the colour of their desired outputs.
void DecisionSurfaceView::DrawPatterns(QPainter& painter) const
{
    // One mark on each corner of the input square, in the colour of its desired output, or grey
    // before a function is chosen.
    for (int q = 0; q < 4; ++q)
        diagrams::DrawMarker(painter, PointOf(PatternInputs[q][0], PatternInputs[q][1]), MarkRadius,
                             targets_ ? OutputColor((*targets_)[q]) : Unknown);
}

// The frame around the map, the keyboard's focus around that, and the ticks at
// 0, 0.5 and 1 of each input.
void DecisionSurfaceView::DrawFrameAndTicks(QPainter& painter, const QRectF& plot) const
{
    const QPen textPen(palette().color(QPalette::WindowText), 1);
    painter.setPen(textPen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(plot);
    // The focus mark only on screen, not in a picture taken away.
    if (hasFocus() && !tk::DrawingForExport()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        painter.drawRect(plot.adjusted(-3, -3, 3, 3));
        painter.setPen(textPen);
    }
    // The ticks use the same PointOf positions as the tick labels that Texts places.
    for (double input : {0.0, 0.5, 1.0}) {
        const QPointF onX(PointOf(input, 0).x(), plot.bottom());
        const QPointF onY(plot.left(), PointOf(0, input).y());
        painter.drawLine(onX, onX + QPointF(0, TickLength));
        painter.drawLine(onY, onY - QPointF(TickLength, 0));
    }
}

// The legend's pictures: the colour scale with its ticks, the 0.5 line and the
// two marks.
void DecisionSurfaceView::DrawLegend(QPainter& painter, const Layout& layout) const
{
    const QFontMetricsF metrics(font());
    const LegendPlaces legend = PlaceLegend(layout, metrics);
    // The gradient runs from the bar's bottom to its top, with stops taken from OutputColor, so
    // the bar passes through Middle at 0.5 just as the map does.
    QLinearGradient gradient(legend.bar.bottomLeft(), legend.bar.topLeft());
    for (double stop : {0.0, 0.25, 0.5, 0.75, 1.0})
        gradient.setColorAt(stop, OutputColor(stop));
    painter.fillRect(legend.bar, gradient);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(legend.bar);
    for (double value : {0.0, 0.5, 1.0}) {
        const double at = legend.bar.bottom() - value * legend.bar.height();
        painter.drawLine(QPointF(legend.bar.right(), at), QPointF(legend.bar.right() + 3, at));
    }
    const double x = layout.legendLeft;
    const double middle = metrics.ascent() / 2 - 1;  // from a baseline up to the middle of its text
    painter.setPen(QPen(diagrams::InkColor, ContourWidth));
    painter.drawLine(QPointF(x, legend.lineBaseline - middle), QPointF(x + 18, legend.lineBaseline - middle));
    // The two sample marks show desired 0 and 1 in their colours, or both in grey without targets.
    for (int desired = 0; desired <= 1; ++desired)
        diagrams::DrawMarker(painter, QPointF(x + MarkRadius + 1, legend.markBaselines[desired] - middle), MarkRadius,
                             targets_ ? OutputColor(desired) : Unknown);
}

// Every text of the view where Texts() places it.
void DecisionSurfaceView::DrawTexts(QPainter& painter) const
{
    const QFontMetricsF metrics(font());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setBrush(Qt::NoBrush);
    for (const ViewText& placed : Texts()) {
        switch (placed.way) {
        case ViewText::Way::Line:
            // Adding the ascent back to the box top gives the baseline that Texts started from.
            painter.drawText(QPointF(placed.box.left(), placed.box.top() + metrics.ascent()), placed.text);
            break;
        case ViewText::Way::UpLine:
            painter.save();
            // The origin moves to the box's bottom, one ascent right of its left edge; after
            // turning by -90 the text runs upward with its baseline inside the box.
            painter.translate(placed.box.left() + metrics.ascent(), placed.box.bottom());
            painter.rotate(-90);
            painter.drawText(QPointF(0, 0), placed.text);
            painter.restore();
            break;
        case ViewText::Way::Wrapped:
            painter.drawText(placed.box, Qt::AlignCenter | Qt::TextWordWrap, placed.text);
            break;
        }
    }
}

// Expects a surface to be set; only SetSurface calls it, right after storing one.
void DecisionSurfaceView::Describe() { setAccessibleDescription(DescribeDecisionSurface(*surface_)); }

QString DescribeDecisionSurface(const DecisionSurface& surface)
{
    const SurfaceGrid& grid = surface.Grid;
    const int n = grid.Samples;
    // Strictly above: a value of exactly 0.5 counts as below, here and in the count.
    const auto above = [&](int k1, int k2) { return surface.At(k1, k2) > Level; };

    int count = 0;
    for (double value : surface.Values)
        count += value > Level;
    // For example, 5000 samples above 0.5 out of 10000 give 50%.
    const int percent = static_cast<int>(std::lround(100.0 * count / surface.Values.size()));

    QString text =
        QString("Iesirea retelei pentru intrari de la %1 la %2: peste %3 pe %4% din patrat.")
            .arg(tk::FixedText(grid.Position(0), 3, 2), tk::FixedText(grid.Position(n - 1), 3, 2), Number(Level))
            .arg(percent);
    for (const auto& inputs : PatternInputs) {
        // Each pattern's value is read at the sample IndexOf gives for its inputs, then written
        // with 4 decimals.
        const double value = surface.At(grid.IndexOf(inputs[0]), grid.IndexOf(inputs[1]));
        text += QString(" Modelul (%1, %2): %3, %4 %5.")
                    .arg(inputs[0])
                    .arg(inputs[1])
                    .arg(tk::FixedText(value, 5, 4), value > Level ? "peste" : "sub", Number(Level));
    }

    // Each ninth of the square counts as above 0.5 when most of its samples are.
    QStringList ninths;
    // Rows run from 2 down to 0, so the names come top to bottom and, within a row, left to right.
    // With integer bounds and n 100, the rows are 0–32, 33–65 and 66–99, so the last third gets 34
    // samples.
    for (int row = 2; row >= 0; --row) {
        for (int column = 0; column < 3; ++column) {
            int inside = 0, total = 0;
            for (int k2 = row * n / 3; k2 < (row + 1) * n / 3; ++k2)
                for (int k1 = column * n / 3; k1 < (column + 1) * n / 3; ++k1, ++total)
                    inside += above(k1, k2);
            // A strict majority is needed: a ninth with exactly half its samples above 0.5 is not
            // named.
            if (2 * inside > total)
                ninths << NinthName(column, row);
        }
    }
    text += " Pe noua zone ale patratului (intrarea 1 spre dreapta, intrarea 2 in sus), peste " + Number(Level) + ": ";
    // All nine ninths, or none, are said in one word instead of as a list.
    if (ninths.isEmpty())
        text += "niciuna.";
    else if (ninths.size() == 9)
        text += "toate.";
    else
        text += ninths.join(", ") + ".";
    return text;
}

}  // namespace bptrainer
