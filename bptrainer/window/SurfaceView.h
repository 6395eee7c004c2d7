#pragma once
// The decision surface on screen: the network's output over the input square as
// a colour map (blue for 0 through white for 0.5 to orange for 1), the line where
// it crosses 0.5, the four training patterns marked in the colour of their
// desired outputs, the two input axes and a small legend. A screen reader hears
// its name, "Suprafata de decizie", and a description of where the output lies
// above 0.5.
//
// The view shows what it is given; the trainer window computes the surface.

#include "core/DecisionSurface.h"
#include "core/SurfaceContour.h"

#include <QFontMetricsF>
#include <QImage>
#include <QRectF>
#include <QWidget>
#include <array>
#include <optional>
#include <vector>

class QPainter;

namespace bptrainer {

class DecisionSurfaceView : public QWidget {
    Q_OBJECT
public:
    explicit DecisionSurfaceView(QWidget* parent = nullptr);

    // The surface to show, with the desired outputs of the four patterns
    // (columns of the training set), or none before a function is chosen.
    void SetSurface(const DecisionSurface& surface);
    void SetTargets(const std::optional<std::array<double, 4>>& targets);
    // No surface to show, and why (no network yet, an overflow).
    void SetUnavailable(const QString& reason);

    bool HasSurface() const { return surface_.has_value(); }
    const DecisionSurface* Surface() const { return surface_ ? &*surface_ : nullptr; }
    const std::optional<std::array<double, 4>>& Targets() const { return targets_; }

    // The colour of an output value in the map and of a desired value's mark.
    static QColor OutputColor(double value);
    // Where input pair (x1, x2) lies in the widget.
    QPointF PointOf(double x1, double x2) const;

    QSize sizeHint() const override;

    // Every text the view draws and the box it takes (view coordinates): a line
    // of text, a line read upwards, or a text wrapped inside its box.
    struct ViewText {
        QString text;
        QRectF box;
        enum class Way { Line, UpLine, Wrapped } way;
    };
    std::vector<ViewText> Texts() const;
    // The square of the colour map (view coordinates).
    QRectF PlotRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Layout;
    struct LegendPlaces {
        QRectF bar;               // the colour scale
        double lineBaseline;      // the text beside the 0.5 line's sample
        double markBaselines[2];  // the texts beside the two marks
    };
    Layout Arrange() const;
    LegendPlaces PlaceLegend(const Layout& layout, const QFontMetricsF& metrics) const;
    void Describe();

    // The steps of painting a surface, in this order, then the texts.
    void DrawMap(QPainter& painter, const QRectF& plot) const;
    void DrawPatterns(QPainter& painter) const;
    void DrawFrameAndTicks(QPainter& painter, const QRectF& plot) const;
    void DrawLegend(QPainter& painter, const Layout& layout) const;
    void DrawTexts(QPainter& painter) const;

    std::optional<DecisionSurface> surface_;
    std::optional<std::array<double, 4>> targets_;
    QImage map_;
    std::vector<ContourSegment> contour_;
    QString unavailable_;
};

// The text a screen reader gets for a surface: the input range, the share of it
// where the output lies above 0.5, the output at each pattern, and which ninths
// of the square lie above 0.5.
QString DescribeDecisionSurface(const DecisionSurface& surface);

}  // namespace bptrainer
