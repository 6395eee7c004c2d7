/*
 * DecisionSurfaceView shows a computed decision surface as a colour map, with the 0.5 contour, the
 * four pattern marks, axes and a legend, and keeps a matching description for screen readers.
 * SetSurface turns the surface once into a map image and contour segments, so painting only
 * stretches the image and strokes the segments. SetUnavailable drops them and shows a reason
 * instead, and SetTargets only recolours the marks. Arrange recomputes the layout from the font
 * and widget size on every call. Both paintEvent and PointOf place sample k at (k + 0.5) / n of
 * the plot's side. DescribeDecisionSurface builds the spoken text: the share above 0.5, each
 * pattern's output, and the ninths of the square that are mostly above.
 */
#include "SurfaceView.h"

#include "LocaleNumbers.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace bptrainer {

namespace {

// OutputColor blends from Low to Middle for outputs 0 to 0.5, and from Middle to High for 0.5 to
// 1.
const QColor Low(33, 102, 172);       // output 0
const QColor Middle(247, 247, 247);   // output 0.5
const QColor High(230, 97, 1);        // output 1
const QColor Unknown(160, 160, 160);  // a pattern before a function is chosen
const QColor Ink(0, 0, 0);

// The contour's level. Both the description and the ninths count only values strictly greater than
// it as above.
constexpr double Level = 0.5;
constexpr int Margin = 8;
constexpr double MarkRadius = 6.5;

// Linear interpolation of each channel in floating point: t = 0 gives a and t = 1 gives b.
QColor Blend(const QColor& a, const QColor& b, double t)
{
    return QColor::fromRgbF(a.redF() + t * (b.redF() - a.redF()), a.greenF() + t * (b.greenF() - a.greenF()),
                            a.blueF() + t * (b.blueF() - a.blueF()));
}

QString Number(double value) { return tk::GeneralText(value); }

// A pattern's mark: a disk in its colour, ringed in white and black so that it
// stands out on a map of the same colour.
void DrawMark(QPainter& painter, QPointF centre, const QColor& fill)
{
    // The 4-wide white ring is drawn first. The filled disk with its 1.5 black edge then covers
    // its inner half, leaving a white halo outside the black edge.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 255, 255), 4));
    painter.drawEllipse(centre, MarkRadius, MarkRadius);
    painter.setPen(QPen(Ink, 1.5));
    painter.setBrush(fill);
    painter.drawEllipse(centre, MarkRadius, MarkRadius);
}

// The colour map: one pixel per sample, input 2 growing upwards.
QImage MapImage(const DecisionSurface& surface)
{
    // An n x n image, one pixel per sample.
    const int n = surface.Grid.Samples;
    QImage image(n, n, QImage::Format_RGB32);
    for (int k2 = 0; k2 < n; ++k2) {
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
    // The middle column and row use "centru" or "mijloc" so that no name repeats a word. The
    // middle ninth is plain "centru", and column 0, row 2 gives "stanga-sus".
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
    // The square area of the map; legendLeft is the x where the legend's texts and bar begin.
    QRectF plot;
    double legendLeft;
};

DecisionSurfaceView::DecisionSurfaceView(QWidget* parent) : QWidget(parent)
{
    setAccessibleName("Suprafata de decizie");
    // Reachable with Tab, so that a screen reader reads it.
    setFocusPolicy(Qt::StrongFocus);
    // Until the first SetSurface the widget paints this reason in an empty frame.
    SetUnavailable("Nu exista inca o retea.");
}

QColor DecisionSurfaceView::OutputColor(double value)
{
    // Values outside 0..1 take the end colours. For example, 0.25 gives Blend(Low, Middle, 0.5),
    // halfway between the two, and 0.75 lies halfway from Middle to High.
    const double v = std::clamp(value, 0.0, 1.0);
    return v < Level ? Blend(Low, Middle, v / Level) : Blend(Middle, High, (v - Level) / (1 - Level));
}

void DecisionSurfaceView::SetSurface(const DecisionSurface& surface)
{
    // Describe dereferences surface_, so it must run after the assignment.
    surface_ = surface;
    unavailable_.clear();
    map_ = MapImage(surface);
    contour_ = ContourSegments(surface, Level);
    Describe();
    update();
}

void DecisionSurfaceView::SetTargets(const std::optional<std::array<double, 4>>& targets)
{
    // Only the marks depend on the targets. With nullopt they are drawn in the grey Unknown
    // colour.
    targets_ = targets;
    update();
}

void DecisionSurfaceView::SetUnavailable(const QString& reason)
{
    // An empty surface_ is what makes paintEvent draw the reason instead of the map.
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
    const QFontMetricsF metrics(font());
    const double lineHeight = metrics.height();
    // The legend is as wide as the widest of its title, a mark label with its mark, and a tick
    // label with the bar beside it, plus a margin.
    const double legendWidth =
        std::max({metrics.horizontalAdvance("Iesirea retelei"), metrics.horizontalAdvance("dorit 0") + 3 * MarkRadius,
                  metrics.horizontalAdvance(Number(0.5)) + 30}) +
        Margin;
    // Room on the left for the rotated axis title (one line high), the widest tick label and a
    // gap.
    const double left = Margin + lineHeight + metrics.horizontalAdvance(Number(0.5)) + 10;
    // Room below for the tick labels and the axis title, two lines, plus a gap.
    const double bottom = Margin + 2 * lineHeight + 6;
    // The plot stays square, limited by whichever of width or height leaves less room, and never
    // shrinks below 40 pixels.
    const double side = std::max(40.0, std::min(width() - left - 2 * Margin - legendWidth, height() - Margin - bottom));
    return {QRectF(left, Margin, side, side), left + side + 2 * Margin};
}

QPointF DecisionSurfaceView::PointOf(double x1, double x2) const
{
    // The map's pixels are centred on the samples: sample k lies at (k + 0.5) / n
    // of the plot's side.
    const SurfaceGrid grid = surface_ ? surface_->Grid : SurfaceGrid{};
    // Inputs become fractional sample indices through Margin + x * Span. Without a surface the
    // default SurfaceGrid places the point where a default surface would.
    const QRectF plot = Arrange().plot;
    const double n = grid.Samples;
    const double k1 = grid.Margin + x1 * grid.Span();
    const double k2 = grid.Margin + x2 * grid.Span();
    // y is measured up from the bottom, since input 2 grows upwards.
    return {plot.left() + (k1 + 0.5) / n * plot.width(), plot.bottom() - (k2 + 0.5) / n * plot.height()};
}

void DecisionSurfaceView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    const Layout layout = Arrange();
    const QRectF plot = layout.plot;
    const QFontMetricsF metrics(font());

    // No surface: a framed empty plot with the reason word-wrapped 8 pixels inside it.
    if (!surface_) {
        painter.setPen(QPen(palette().color(QPalette::Mid), 1));
        painter.drawRect(plot);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(plot.adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap, unavailable_);
        return;
    }

    // Sample k lies at (k + 0.5) / n of the plot's side (see PointOf).
    const SurfaceGrid& grid = surface_->Grid;
    const double n = grid.Samples;
    const auto toPlot = [&](double k1, double k2) {
        return QPointF(plot.left() + (k1 + 0.5) / n * plot.width(), plot.bottom() - (k2 + 0.5) / n * plot.height());
    };
    // The same input-to-index mapping as PointOf.
    const auto indexOf = [&](double input) { return grid.Margin + input * grid.Span(); };

    painter.save();
    // Interpolates the n x n image as it is stretched to the plot. The save and restore keep the
    // hint from reaching the strokes drawn after it.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(plot, map_);
    painter.restore();

    // The 0.5 line.
    QPainterPath line;
    // Each segment starts its own subpath, since consecutive segments need not join. Their ends
    // are fractional sample indices.
    for (const ContourSegment& segment : contour_) {
        line.moveTo(toPlot(segment.from.k1, segment.from.k2));
        line.lineTo(toPlot(segment.to.k1, segment.to.k2));
    }
    painter.setPen(QPen(Ink, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(line);

    // The patterns, in the colour of their desired outputs.
    const int patternInputs[4][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    // Each pattern's inputs are 0 or 1, placed through indexOf and coloured by its desired output.
    for (int q = 0; q < 4; ++q) {
        const QPointF centre = toPlot(indexOf(patternInputs[q][0]), indexOf(patternInputs[q][1]));
        DrawMark(painter, centre, targets_ ? OutputColor((*targets_)[q]) : Unknown);
    }

    // Frame, ticks at 0, 0.5 and 1, and the axis titles.
    const QColor text = palette().color(QPalette::WindowText);
    painter.setPen(QPen(text, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(plot);
    if (hasFocus()) {
        // The keyboard's focus, around the map.
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        // The focus frame lies 3 pixels outside the plot's frame.
        painter.drawRect(plot.adjusted(-3, -3, 3, 3));
        painter.setPen(QPen(text, 1));
    }
    for (double input : {0.0, 0.5, 1.0}) {
        // Index -0.5 maps to (−0.5 + 0.5) / n = 0 of the side, exactly the plot's bottom (or left)
        // edge, so each tick starts on the frame.
        const QPointF onX = toPlot(indexOf(input), -0.5);
        const QPointF onY = toPlot(-0.5, indexOf(input));
        painter.drawLine(onX, onX + QPointF(0, 4));
        painter.drawLine(onY, onY - QPointF(4, 0));
        const QString label = Number(input);
        const double w = metrics.horizontalAdvance(label);
        painter.drawText(QPointF(onX.x() - w / 2, onX.y() + 4 + metrics.ascent()), label);
        // y labels are right-aligned 6 pixels left of their tick and centred on it vertically.
        painter.drawText(QPointF(onY.x() - 6 - w, onY.y() + metrics.ascent() / 2 - 1), label);
    }
    const QString xTitle = "Intrarea 1";
    painter.drawText(QPointF(plot.center().x() - metrics.horizontalAdvance(xTitle) / 2,
                             plot.bottom() + 6 + metrics.height() + metrics.ascent()),
                     xTitle);
    const QString yTitle = "Intrarea 2";
    painter.save();
    // After the translate and the -90 rotation the title reads bottom to top. It starts half its
    // width below the plot's centre, so it sits centred along the side.
    painter.translate(Margin + metrics.ascent(), plot.center().y() + metrics.horizontalAdvance(yTitle) / 2);
    painter.rotate(-90);
    painter.drawText(QPointF(0, 0), yTitle);
    painter.restore();

    // The legend: the colour scale, the 0.5 line and the two marks.
    double x = layout.legendLeft;
    double y = plot.top() + metrics.ascent();
    painter.drawText(QPointF(x, y), "Iesirea retelei");
    // The bar is at most 120 pixels, or 45% of the plot's height if that is less.
    const QRectF bar(x, y + 6, 14, std::min(120.0, plot.height() * 0.45));
    // The gradient runs from the bar's bottom to its top, so output 0 is at the bottom, matching
    // the tick positions computed below.
    QLinearGradient gradient(bar.bottomLeft(), bar.topLeft());
    for (double stop : {0.0, 0.25, 0.5, 0.75, 1.0})
        gradient.setColorAt(stop, OutputColor(stop));
    painter.fillRect(bar, gradient);
    painter.drawRect(bar);
    for (double value : {0.0, 0.5, 1.0}) {
        // For example, 0.5 puts its tick at the bar's middle.
        const double at = bar.bottom() - value * bar.height();
        painter.drawLine(QPointF(bar.right(), at), QPointF(bar.right() + 3, at));
        painter.drawText(QPointF(bar.right() + 6, at + metrics.ascent() / 2 - 1), Number(value));
    }
    // The contour's swatch sits one line below the bar.
    y = bar.bottom() + 8 + metrics.height();
    painter.setPen(QPen(Ink, 1.6));
    painter.drawLine(QPointF(x, y - metrics.ascent() / 2 + 1), QPointF(x + 18, y - metrics.ascent() / 2 + 1));
    painter.setPen(text);
    painter.drawText(QPointF(x + 24, y), Number(0.5));
    for (int desired = 0; desired <= 1; ++desired) {
        y += metrics.height() + 4;
        DrawMark(painter, QPointF(x + MarkRadius + 1, y - metrics.ascent() / 2 + 1),
                 targets_ ? OutputColor(desired) : Unknown);
        painter.setPen(text);
        painter.drawText(QPointF(x + 2 * MarkRadius + 8, y), QString("dorit %1").arg(desired));
    }
}

// Called only from SetSurface, after surface_ has been set.
void DecisionSurfaceView::Describe() { setAccessibleDescription(DescribeDecisionSurface(*surface_)); }

QString DescribeDecisionSurface(const DecisionSurface& surface)
{
    const SurfaceGrid& grid = surface.Grid;
    const int n = grid.Samples;
    const auto above = [&](int k1, int k2) { return surface.At(k1, k2) > Level; };

    int count = 0;
    for (double value : surface.Values)
        count += value > Level;
    // Rounded to whole percent: 8192 of 16384 samples gives 50.
    const int percent = static_cast<int>(std::lround(100.0 * count / surface.Values.size()));

    // The range is that of the first and last samples, so it includes the grid's margin beyond 0
    // and 1.
    QString text =
        QString("Iesirea retelei pentru intrari de la %1 la %2: peste %3 pe %4% din patrat.")
            .arg(tk::FixedText(grid.Position(0), 3, 2), tk::FixedText(grid.Position(n - 1), 3, 2), Number(Level))
            .arg(percent);
    const int patternInputs[4][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    for (const auto& inputs : patternInputs) {
        const double value = surface.At(grid.IndexOf(inputs[0]), grid.IndexOf(inputs[1]));
        text += QString(" Modelul (%1, %2): %3, %4 %5.")
                    .arg(inputs[0])
                    .arg(inputs[1])
                    .arg(tk::FixedText(value, 5, 4), value > Level ? "peste" : "sub", Number(Level));
    }

    // Each ninth of the square counts as above 0.5 when most of its samples are.
    QStringList ninths;
    // Rows from top to bottom and columns from left to right, so the list reads like lines of
    // text.
    for (int row = 2; row >= 0; --row) {
        for (int column = 0; column < 3; ++column) {
            int inside = 0, total = 0;
            // Integer division splits the samples into bands with no gaps or overlap. For n = 128
            // the bands are 0..41, 42..84 and 85..127.
            for (int k2 = row * n / 3; k2 < (row + 1) * n / 3; ++k2)
                for (int k1 = column * n / 3; k1 < (column + 1) * n / 3; ++k1, ++total)
                    inside += above(k1, k2);
            // A strict majority is needed; a tie does not count as above.
            if (2 * inside > total)
                ninths << NinthName(column, row);
        }
    }
    text += " Pe noua zone ale patratului (intrarea 1 spre dreapta, intrarea 2 in sus), peste " + Number(Level) + ": ";
    // No ninth gives "niciuna" and all nine give "toate"; otherwise the names are listed.
    if (ninths.isEmpty())
        text += "niciuna.";
    else if (ninths.size() == 9)
        text += "toate.";
    else
        text += ninths.join(", ") + ".";
    return text;
}

}  // namespace bptrainer
