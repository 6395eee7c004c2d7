// The decision surface view: what it paints where (the colours of the map, the
// marks of the patterns) and what it tells a screen reader.

#include "window/SurfaceView.h"
#include "core/Training.h"

#include <QAccessible>
#include <QLocale>
#include <QPixmap>
#include <gtest/gtest.h>

using namespace bptrainer;

namespace {

// The fixed network after it has learned the exclusive or (pattern by pattern,
// rate 0.5, 5000 cycles): outputs about 0.03, 0.97, 0.98, 0.02.
TrainerState LearnedXor()
{
    // Resetting the random seed before building the network lets every call start from the same
    // random state, so the exact outputs checked in the description test repeat from run to run.
    ResetRandomSeed();
    TrainerState state;
    state.SetupTrainingSet();
    state.SelectTargets(LogicXor);
    state.InitFixedNetwork();
    TrainNetwork(state, PatternByPattern, true, 0.5, 5000, nullptr);
    return state;
}

class SurfaceViewTest : public testing::Test {
protected:
    void SetUp() override
    {
        // With US English as the default locale, numbers print with a point, so texts such as
        // "0.0255" and "-0.09" can be matched literally. TearDown restores the system locale so
        // later tests are not affected.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // Sizing the view to its hint before each test gives PointOf and grab the same pixel
        // layout in every run.
        view.resize(view.sizeHint());
    }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    QColor PixelAt(const QImage& image, QPointF point) const
    {
        // Points are in logical pixels, while the grabbed image holds device pixels. At ratio 2,
        // point (10, 20) reads pixel (20, 40), so the check also holds at a scale factor above 1.
        return image.pixelColor(point.toPoint() * image.devicePixelRatio());
    }
    static int Distance(const QColor& a, const QColor& b)
    {
        // Sum of the absolute red, green and blue differences, with alpha ignored. A bound of 60
        // allows, for example, 20 off in each channel.
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
    }

    DecisionSurfaceView view;
};

TEST_F(SurfaceViewTest, PaintsTheOutputAndMarksThePatternsInTheirDesiredColours)
{
    const TrainerState state = LearnedXor();
    view.SetSurface(ComputeDecisionSurface(state, true));
    view.SetTargets(std::array<double, 4>{0, 1, 1, 0});
    const QImage image = view.grab().toImage();

    // The map between the patterns: low along the diagonal from (0, 0) to (1, 1),
    // high in the two other corners, whatever the marks cover.
    EXPECT_LT(Distance(PixelAt(image, view.PointOf(0.5, 0.5)), DecisionSurfaceView::OutputColor(0.0)), 60);
    // Points at -0.07 and 1.07 lie outside the unit square but inside the map, which the
    // description gives as -0.09 to 1.09. There no mark covers the pixel, so it shows the
    // network's own output.
    EXPECT_LT(Distance(PixelAt(image, view.PointOf(-0.07, 1.07)), DecisionSurfaceView::OutputColor(1.0)), 60);
    EXPECT_LT(Distance(PixelAt(image, view.PointOf(1.07, -0.07)), DecisionSurfaceView::OutputColor(1.0)), 60);
    // The marks' centres carry the desired outputs' colours.
    EXPECT_EQ(PixelAt(image, view.PointOf(0, 0)), DecisionSurfaceView::OutputColor(0.0));
    // Mark centres are compared exactly, with no tolerance, because their colour comes from the
    // target alone.
    EXPECT_EQ(PixelAt(image, view.PointOf(0, 1)), DecisionSurfaceView::OutputColor(1.0));
    EXPECT_EQ(PixelAt(image, view.PointOf(1, 0)), DecisionSurfaceView::OutputColor(1.0));
    EXPECT_EQ(PixelAt(image, view.PointOf(1, 1)), DecisionSurfaceView::OutputColor(0.0));

    // With another function chosen, the marks change colour; the map stays.
    view.SetTargets(std::array<double, 4>{0, 0, 0, 1});
    const QImage and_ = view.grab().toImage();
    EXPECT_EQ(PixelAt(and_, view.PointOf(0, 1)), DecisionSurfaceView::OutputColor(0.0));
    EXPECT_EQ(PixelAt(and_, view.PointOf(1, 1)), DecisionSurfaceView::OutputColor(1.0));
    // The centre pixel is identical in both grabs, so SetTargets changes only the marks and leaves
    // the map as it was.
    EXPECT_EQ(PixelAt(and_, view.PointOf(0.5, 0.5)), PixelAt(image, view.PointOf(0.5, 0.5)));
}

TEST_F(SurfaceViewTest, OutputColoursRunFromBlueThroughWhiteToOrange)
{
    EXPECT_EQ(DecisionSurfaceView::OutputColor(0.0), QColor(33, 102, 172));
    EXPECT_EQ(DecisionSurfaceView::OutputColor(0.5), QColor(247, 247, 247));
    EXPECT_EQ(DecisionSurfaceView::OutputColor(1.0), QColor(230, 97, 1));
    // Between the anchors the blue channel falls as the output rises: 0.25 is bluer than 0.75.
    EXPECT_GT(DecisionSurfaceView::OutputColor(0.25).blue(), DecisionSurfaceView::OutputColor(0.75).blue());
}

TEST_F(SurfaceViewTest, TellsAScreenReaderWhereTheOutputLiesAbove05)
{
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(&view);
    EXPECT_TRUE(node->text(QAccessible::Name).startsWith("Suprafata de decizie"));
    // Before any SetSurface call, the description reports that no network exists yet.
    EXPECT_EQ(node->text(QAccessible::Description), "Nu exista inca o retea.");
    EXPECT_TRUE(view.focusPolicy() & Qt::TabFocus);

    // Calling LearnedXor again gives the same trained network, so the four pattern outputs below
    // are exact.
    view.SetSurface(ComputeDecisionSurface(LearnedXor(), true));
    const QString description = node->text(QAccessible::Description);
    for (const char* part :
         {"Iesirea retelei pentru intrari de la -0.09 la 1.09: peste 0.5 pe 30% din patrat.",
          "Modelul (0, 0): 0.0255, sub 0.5.", "Modelul (0, 1): 0.9712, peste 0.5.",
          "Modelul (1, 0): 0.9757, peste 0.5.", "Modelul (1, 1): 0.0227, sub 0.5.",
          "Pe noua zone ale patratului (intrarea 1 spre dreapta, intrarea 2 in sus), peste 0.5: stanga-sus, "
          "dreapta-jos."})
        EXPECT_TRUE(description.contains(part)) << description.toStdString() << "\nlacks: " << part;

    // SetUnavailable drops the surface, and its text becomes the whole description.
    view.SetUnavailable("Iesirea retelei nu poate fi calculata.");
    EXPECT_FALSE(view.HasSurface());
    EXPECT_EQ(node->text(QAccessible::Description), "Iesirea retelei nu poate fi calculata.");
}

TEST_F(SurfaceViewTest, NamesTheNinthsAboveHalfOrSaysNoneOrAll)
{
    DecisionSurface surface;
    // The 144 values fill a 12 by 12 grid, indexed k2 * 12 + k1 as the loop below writes them.
    surface.Grid = SurfaceGrid{12, 1};
    surface.Values.assign(144, 0.2);
    EXPECT_TRUE(DescribeDecisionSurface(surface).endsWith("peste 0.5: niciuna."));
    surface.Values.assign(144, 0.8);
    EXPECT_TRUE(DescribeDecisionSurface(surface).endsWith("peste 0.5: toate."));
    // Above 0.5 only where input 1 is small: the left column of ninths.
    for (int k2 = 0; k2 < 12; ++k2)
        for (int k1 = 0; k1 < 12; ++k1)
            surface.Values[k2 * 12 + k1] = k1 < 4 ? 0.9 : 0.1;
    // k1 < 4 covers columns 0 to 3, the first third of 12. So all three left ninths lie above 0.5,
    // listed top to bottom.
    EXPECT_TRUE(DescribeDecisionSurface(surface).endsWith("peste 0.5: stanga-sus, stanga-mijloc, stanga-jos."))
        << DescribeDecisionSurface(surface).toStdString();
}

}  // namespace
