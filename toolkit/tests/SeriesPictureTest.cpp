// The picture of a reduced series against the picture of every point, painted
// as Qt Charts paints a line series: antialiased, a one-pixel pen with flat caps,
// one line per segment, clipped to the plot.
//
// Where the reduction keeps every point the pictures are the same. Where it
// drops points they cannot be: Qt blends each segment on its own, so a column
// crossed by thousands of segments a thousandth of a pixel long comes out paler
// or darker than one crossed by the few segments that join the same extremes,
// and only the dropped points themselves could reproduce that. What holds
// instead is the bound the reduction is built for: in each bin (never wider
// than a pixel) the drawn line reaches the same lowest and highest value as the
// full one, between the same first and last point, and leaves the bin by the
// same segment; so wherever one picture has clear ink (a quarter of full
// strength or more), the other has ink within one pixel.

#include "testing/RowName.h"
#include "toolkit/SeriesStore.h"

#include <QImage>
#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>
#include <random>

namespace {

using tk::detail::SeriesStore;

const QColor Background(212, 209, 200);
constexpr int PlotHeight = 120;

struct Plot {
    int width;
    double xFrom, xTo, yFrom, yTo;
};

// Qt Charts maps a point into the plot and paints each segment with drawLine;
// the plot rarely starts on a whole pixel.
template <typename Points>
QImage Paint(const Points& points, const Plot& plot)
{
    QImage image(plot.width + 20, PlotHeight + 20, QImage::Format_ARGB32_Premultiplied);
    image.fill(Background);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(QColor(255, 0, 0));
    pen.setWidth(1);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.translate(10.4, 9.7);
    painter.setClipRect(QRectF(0, 0, plot.width, PlotHeight));
    const double dx = plot.width / (plot.xTo - plot.xFrom);
    const double dy = PlotHeight / (plot.yTo - plot.yFrom);
    const auto map = [&](const QPointF& p) { return QPointF((p.x() - plot.xFrom) * dx, (plot.yTo - p.y()) * dy); };
    for (qsizetype i = 1; i < static_cast<qsizetype>(points.size()); ++i)
        painter.drawLine(map(points[i - 1]), map(points[i]));
    return image;
}

int Ink(QRgb pixel)
{
    return std::max({std::abs(qRed(pixel) - Background.red()), std::abs(qGreen(pixel) - Background.green()),
                     std::abs(qBlue(pixel) - Background.blue())});
}

// Pixels of `a` with at least `strong` ink that have no ink at all in `b`
// within one pixel.
int Unmatched(const QImage& a, const QImage& b, int strong)
{
    int unmatched = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            if (Ink(a.pixel(x, y)) < strong)
                continue;
            bool inked = false;
            for (int v = std::max(0, y - 1); v <= std::min(b.height() - 1, y + 1) && !inked; ++v)
                for (int u = std::max(0, x - 1); u <= std::min(b.width() - 1, x + 1) && !inked; ++u)
                    inked = Ink(b.pixel(u, v)) > 0;
            unmatched += !inked;
        }
    return unmatched;
}

double TrainingError(int i, int count) { return 0.25 * std::exp(-5.0 * i / count) + 0.25 / (1 + 10.0 * i / count); }

struct PictureCase {
    const char* name;
    double (*y)(int i, int count);
};

const PictureCase Curves[] = {
    {"TrainingError", TrainingError},
    {"Zigzag", [](int i, int count) { return TrainingError(i, count) + 0.02 * std::sin(i * 0.7); }},
    {"Noise",
     [](int i, int) { return std::sin(i * 12.9898) * 43758.5453 - std::floor(std::sin(i * 12.9898) * 43758.5453); }},
    {"RareSpikes", [](int i, int count) { return i % 9973 == 0 ? 1.0 : TrainingError(i, count); }},
    {"Plateaus", [](int i, int) { return static_cast<double>((i / 28571) % 3); }},
};

class ReducedPicture : public ::testing::TestWithParam<PictureCase> {};

TEST_P(ReducedPicture, HasInkWithinAPixelOfEveryPoint)
{
    constexpr int Count = 200000;
    SeriesStore store;
    std::vector<QPointF> all;
    double low = 1e300, high = -1e300;
    for (int i = 1; i <= Count; ++i) {
        const double y = GetParam().y(i, Count);
        store.Add(i, y);
        all.emplace_back(i, y);
        low = std::min(low, y);
        high = std::max(high, y);
    }
    ASSERT_TRUE(store.Summarised());
    for (int width : {97, 450, 1000, SeriesStore::MaxExactColumns}) {
        const Plot plot{width, 1, Count, low, high};
        const QList<QPointF> drawn = store.Drawn(plot.xFrom, plot.xTo, width);
        ASSERT_LT(drawn.size(), 9 * width + 16);
        const QImage full = Paint(all, plot);
        const QImage reduced = Paint(drawn, plot);
        EXPECT_EQ(Unmatched(full, reduced, 64), 0) << width << " pixels";
        EXPECT_EQ(Unmatched(reduced, full, 64), 0) << width << " pixels";
    }
}

INSTANTIATE_TEST_SUITE_P(Curves, ReducedPicture, ::testing::ValuesIn(Curves), tk::testing::RowName);

// A short run, or one whose bins hold few points, loses nothing: the same picture.
TEST(ReducedPicture, IsTheSamePictureWhenNoPointIsDropped)
{
    for (int count : {10, 1500}) {
        SeriesStore store;
        std::vector<QPointF> all;
        for (int i = 1; i <= count; ++i) {
            store.Add(i, TrainingError(i, count) + 0.02 * std::sin(i * 0.7));
            all.emplace_back(i, TrainingError(i, count) + 0.02 * std::sin(i * 0.7));
        }
        const Plot plot{450, 0, static_cast<double>(count), 0, 0.6};
        const QList<QPointF> drawn = store.Drawn(plot.xFrom, plot.xTo, plot.width);
        EXPECT_EQ(drawn.size(), count);
        EXPECT_EQ(Paint(drawn, plot), Paint(all, plot)) << count << " points";
    }
}

}  // namespace
