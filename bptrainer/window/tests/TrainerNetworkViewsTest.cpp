// What the trainer window shows of the network it trains: the picture for any
// number of hidden neurons (what it draws, what it tells a screen reader, what
// the mouse finds) and the decision surface window with its button.

#include "TrainerWindowFixture.h"
#include "core/DecisionSurface.h"
#include "testing/RowName.h"
#include "toolkit/LocaleNumbers.h"
#include "window/NetworkDiagram.h"
#include "window/NetworkPicture.h"
#include "window/SurfaceView.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QToolTip>
#include <algorithm>
#include <optional>

using namespace bptrainer;

namespace {

std::string HiddenRowName(int hidden)
{
    switch (hidden) {
    case 1:
        return "One";
    case 3:
        return "Three";
    case 5:
        return "Five";
    case 10:
        return "Ten";
    }
    return "Hidden" + std::to_string(hidden);
}

class TrainerNetworkViews : public TrainerWindowTest {
protected:
    // A random network of `hidden` neurons set up by "Initializare ponderi".
    void InitRandom(int hidden, int thresholds = 0, int learning = Batch)
    {
        tk::testing::ChooseOption(form->RadioGroupFunctie, LogicXor);
        tk::testing::ChooseOption(form->RadioGroupInvatare, learning);
        tk::testing::ChooseOption(form->RadioGroupPrag, thresholds);
        tk::testing::ReplaceText(form->Edit6, QString::number(hidden));
        tk::testing::ChooseOption(form->RadioGrupNeuroni, 1);
        tk::testing::Click(form->Button1);
    }
    NetworkPicture* Picture() const { return form->Image1->findChild<NetworkPicture*>(); }
    QString PictureDescription() const
    {
        return QAccessible::queryAccessibleInterface(form->Image1)->text(QAccessible::Description);
    }
    static QString Text(double value) { return tk::FixedText(value, 6, 4); }
    DecisionSurfaceView* View() const { return form->Surface->View(); }
    std::vector<double> Expected(bool thresholds = true) const
    {
        return ComputeDecisionSurface(form->State, thresholds).Values;
    }
};

// Up to ten hidden neurons the picture writes every weight and threshold, and
// the description names each with what it connects: 4N + 1 of them (21 for
// five). The window's nine labels stay empty, as they do for every network but
// the two-neuron one.
class DiagramOfRandomNetwork : public TrainerNetworkViews, public testing::WithParamInterface<int> {};

TEST_P(DiagramOfRandomNetwork, DescribesEveryWeightAndThresholdWithWhatItConnects)
{
    const int hidden = GetParam();
    InitRandom(hidden);
    Train("0.5", "20");
    EXPECT_EQ(WeightCaptions(), QStringList(6, ""));
    EXPECT_EQ(ThresholdCaptions(), QStringList(3, ""));

    const QString description = PictureDescription();
    EXPECT_TRUE(description.startsWith(QString("Reteaua are %1.").arg(HiddenNeuronCount(hidden))))
        << description.toStdString();
    QStringList expected;
    for (int i = 0; i < hidden; ++i) {
        const QString neuron = QString::number(i + 1);
        expected << "Ponderea de la intrarea 1 la neuronul ascuns " + neuron + ": " + Text(form->State.W1(i, 0)) + "."
                 << "Ponderea de la intrarea 2 la neuronul ascuns " + neuron + ": " + Text(form->State.W1(i, 1)) + "."
                 << "Ponderea de la neuronul ascuns " + neuron + " la iesire: " + Text(form->State.W2(0, i)) + "."
                 << "Pragul neuronului ascuns " + neuron + ": " + Text(form->State.B1(i, 0)) + ".";
    }
    expected << "Pragul neuronului de iesire: " + Text(form->State.B2(0, 0)) + ".";
    for (const QString& part : expected)
        EXPECT_TRUE(description.contains(part)) << part.toStdString();
    EXPECT_EQ(description.count(": "), 4 * hidden + 1);
    if (hidden == 5) {
        EXPECT_EQ(description.count(": "), 21);
    }

    // The picture draws that network: its column of hidden neurons (navy disks),
    // and every value written beside its connection or neuron (dark or teal
    // text in its box, which hides the lines under it).
    const NetworkLayout& layout = Picture()->Layout();
    EXPECT_EQ(layout.style, NetworkLayout::Style::Detailed);
    EXPECT_EQ(layout.hiddenNodes.size(), static_cast<std::size_t>(hidden));
    const QImage image = form->Image1->grab().toImage();
    for (const DiagramNode& node : layout.hiddenNodes) {
        const QPoint inside(static_cast<int>(node.centre.x - node.radius / 2),
                            static_cast<int>(node.centre.y + node.radius / 2));
        EXPECT_EQ(image.pixelColor(inside), QColor(0, 0, 128));
    }
    for (const DiagramValue& value : layout.values) {
        ASSERT_TRUE(value.label) << NetworkPicture::Meaning(value.parameter).toStdString();
        int ink = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                ink += value.label->Contains({x + 0.5, y + 0.5}) && c.red() < 100 && qGray(c.rgb()) < 140;
            }
        EXPECT_GT(ink, 10) << "no text in the box of " << NetworkPicture::Meaning(value.parameter).toStdString();
        const DiagramPoint centre = value.label->Centre();
        const QString tip = Picture()->ToolTipAt(QPointF(centre.x, centre.y));
        EXPECT_TRUE(tip.startsWith(NetworkPicture::Meaning(value.parameter))) << tip.toStdString();
        EXPECT_TRUE(tip.endsWith(": " + Picture()->ValueText(value.parameter))) << tip.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(HiddenNeurons, DiagramOfRandomNetwork, testing::Values(1, 3, 5, 10),
                         tk::testing::RowNameBy(HiddenRowName));

TEST_F(TrainerNetworkViews, TwoHiddenNeuronsDrawTheSamePictureAsBefore)
{
    auto render = [this] {
        QImage image(form->Image1->size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        form->Image1->render(&image, {}, {}, QWidget::DrawChildren);
        return image;
    };
    const QImage before = render();
    QImage expected(before.size(), QImage::Format_ARGB32);
    expected.fill(Qt::transparent);
    {
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(double(expected.width()) / NetworkDiagramSize().width(),
                      double(expected.height()) / NetworkDiagramSize().height());
        DrawNetworkDiagram(painter);
    }
    EXPECT_EQ(before, expected);

    InitFixed(LogicXor, Batch);
    Train("0.5", "3");
    EXPECT_EQ(render(), expected);
    EXPECT_EQ(Picture()->Layout().style, NetworkLayout::Style::WindowLabels);
    // The nine values, in the description too.
    const QString description = PictureDescription();
    EXPECT_TRUE(description.contains("Ponderea de la intrarea 1 la neuronul ascuns 1: " + form->Label7->Caption()));
    EXPECT_TRUE(description.contains("Pragul neuronului de iesire: " + form->Label13->Caption()));
    EXPECT_EQ(description.count(": "), 9);
}

TEST_F(TrainerNetworkViews, AThousandHiddenNeuronsAreCountedAndSummed)
{
    InitRandom(1000);
    const NetworkLayout& layout = Picture()->Layout();
    EXPECT_EQ(layout.style, NetworkLayout::Style::Dense);
    ASSERT_TRUE(layout.countAnchor);
    const QString description = PictureDescription();
    EXPECT_TRUE(description.startsWith("Reteaua are 1000 de neuroni ascunsi. Ponderile de la intrari sunt intre "))
        << description.toStdString();
    EXPECT_EQ(description.count("Ponderea"), 0);

    // The count is written under the column: dark text pixels there.
    const QImage image = form->Image1->grab().toImage();
    const QPoint anchor(static_cast<int>(layout.countAnchor->x), static_cast<int>(layout.countAnchor->y));
    int dark = 0;
    for (int dx = -40; dx <= 40; ++dx)
        dark += qGray(image.pixel(anchor + QPoint(dx, 0))) < 100;
    EXPECT_GT(dark, 5);
    // The connections are told apart by sign: reddish (positive) and bluish
    // (negative) strokes between the inputs and the column.
    int reddish = 0, bluish = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = image.width() / 5; x < image.width() * 2 / 5; ++x) {
            const QColor c = image.pixelColor(x, y);
            reddish += c.alpha() > 0 && c.red() > c.blue() + 60;
            bluish += c.alpha() > 0 && c.blue() > c.red() + 60;
        }
    EXPECT_GT(reddish, 100);
    EXPECT_GT(bluish, 100);
}

// The picture changes with the labels: at an initialisation and after a run, not
// when a hidden-neuron choice replaces the network.
TEST_F(TrainerNetworkViews, PictureFollowsTheLabelsNotTheChoice)
{
    InitFixed();
    tk::testing::ReplaceText(form->Edit6, "3");
    tk::testing::ChooseOption(form->RadioGrupNeuroni, 1);
    EXPECT_EQ(form->State.HiddenCount, 3);
    EXPECT_EQ(Picture()->Layout().hidden, 2);
    Train("0.5", "2");
    EXPECT_EQ(Picture()->Layout().hidden, 3);
}

// The picture is drawn once and kept between repaints; each network shown draws
// it again. What the screen shows after a run is what the same picture drawn
// directly shows, and not what it showed before the run; a repaint of the
// kept picture changes nothing.
class KeptNetworkPicture : public TrainerNetworkViews, public testing::WithParamInterface<int> {
protected:
    QImage OnScreen() const
    {
        tk::testing::ProcessEvents();
        return form->screen()->grabWindow(form->winId()).toImage();
    }
};

TEST_P(KeptNetworkPicture, IsDrawnAgainForEachNetworkShown)
{
    InitRandom(GetParam());
    const QImage initialised = OnScreen();
    Train("0.5", "1");
    const QImage trained = OnScreen();
    form->repaint();
    EXPECT_EQ(OnScreen(), trained);

    form->Image1->SetKept(false);
    const QImage direct = OnScreen();
    EXPECT_NE(trained, initialised);
    EXPECT_EQ(trained, direct);
}

INSTANTIATE_TEST_SUITE_P(HiddenNeurons, KeptNetworkPicture, testing::Values(5, 1000),
                         tk::testing::RowNameBy(HiddenRowName));

TEST_F(TrainerNetworkViews, WithoutThresholdsTheDescriptionSaysZero)
{
    InitRandom(3, 1);
    EXPECT_TRUE(PictureDescription().contains("Pragul neuronului ascuns 2: 0."));
    EXPECT_TRUE(PictureDescription().contains("Pragul neuronului de iesire: 0."));
}

// Resting on a connection away from every text shows that connection's value.
TEST_F(TrainerNetworkViews, TheMouseShowsTheValueOfTheConnectionUnderIt)
{
    InitRandom(10);
    const NetworkLayout& layout = Picture()->Layout();
    const DiagramValue& connection = *std::find_if(layout.values.begin(), layout.values.end(), [](const auto& value) {
        return value.parameter.kind == DiagramParameter::Kind::InputWeight && value.parameter.hidden == 9;
    });
    // Near the hidden end of the connection, where the lines part, clear of the texts.
    std::optional<QPointF> point;
    for (double t = 0.95; t > 0.5 && !point; t -= 0.01) {
        const DiagramPoint p{connection.from.x + t * (connection.to.x - connection.from.x),
                             connection.from.y + t * (connection.to.y - connection.from.y)};
        const bool onText = std::any_of(layout.values.begin(), layout.values.end(),
                                        [&](const DiagramValue& value) { return value.label->Contains(p); });
        const auto found = ParameterAt(layout, p, 4);
        if (!onText && found && found->kind == connection.parameter.kind && found->hidden == 9 &&
            found->input == connection.parameter.input)
            point = QPointF(p.x, p.y);
    }
    ASSERT_TRUE(point);
    QHelpEvent event(QEvent::ToolTip, point->toPoint(), form->Image1->mapToGlobal(point->toPoint()));
    QCoreApplication::sendEvent(form->Image1, &event);
    const DiagramParameter& p = connection.parameter;
    EXPECT_EQ(QToolTip::text(), NetworkPicture::Meaning(p) + ": " + Text(form->State.W1(p.hidden, p.input)));
    QToolTip::hideText();
}

// The button lies in free space of the layout, covers nothing, comes last in
// the tab order and opens the window on the screen, whose view takes the focus.
TEST_F(TrainerNetworkViews, SurfaceButtonOpensTheWindowWithoutCoveringAControl)
{
    const QRect button = form->SurfaceButton->geometry();
    EXPECT_EQ(form->SurfaceButton->text(), "Suprafata de decizie...");
    for (QObject* child : form->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        const bool control = widget != nullptr && widget != form->SurfaceButton && !widget->isWindow();
        EXPECT_FALSE(control && widget->geometry().intersects(button)) << child->metaObject()->className();
    }
    EXPECT_TRUE(form->rect().contains(button));

    EXPECT_FALSE(form->Surface->isVisible());
    tk::testing::Click(form->SurfaceButton);
    EXPECT_TRUE(form->Surface->isVisible());
    // Wholly on the screen, which here is smaller than the trainer's place.
    EXPECT_TRUE(form->Surface->screen()->availableGeometry().contains(form->Surface->frameGeometry()));
    EXPECT_EQ(form->Surface->Caption(), "Suprafata de decizie");
    EXPECT_TRUE(form->Surface->isWindow());
    EXPECT_EQ(form->Surface->parentWidget(), form.get());
    EXPECT_TRUE(View()->accessibleName().startsWith("Suprafata de decizie"));
    // Nothing to show before a network exists.
    EXPECT_FALSE(View()->HasSurface());

    tk::testing::PressKey(form->Surface, Qt::Key_Escape);
    EXPECT_FALSE(form->Surface->isVisible());
}

// An open window follows the network: a hidden-neuron choice, an initialisation,
// every run; a function choice only recolours the patterns.
TEST_F(TrainerNetworkViews, OpenWindowShowsTheCurrentNetworksSurface)
{
    tk::testing::Click(form->SurfaceButton);
    tk::testing::ChooseOption(form->RadioGroupFunctie, LogicXor);
    tk::testing::ChooseOption(form->RadioGroupInvatare, Batch);
    tk::testing::ChooseOption(form->RadioGroupPrag, 0);
    tk::testing::ChooseOption(form->RadioGrupNeuroni, 0);
    ASSERT_TRUE(View()->HasSurface());
    EXPECT_EQ(View()->Surface()->Values, Expected());
    const int afterChoice = form->Surface->Computations();

    tk::testing::Click(form->Button1);
    EXPECT_EQ(form->Surface->Computations(), afterChoice + 1);
    EXPECT_EQ(View()->Surface()->Values, Expected());

    Train("0.5", "50");
    EXPECT_EQ(form->Surface->Computations(), afterChoice + 2);
    EXPECT_EQ(View()->Surface()->Values, Expected());
    const std::vector<double> trained = View()->Surface()->Values;
    Train("0.5", "50");
    EXPECT_NE(View()->Surface()->Values, trained);
    EXPECT_EQ(View()->Surface()->Values, Expected());

    const int beforeFunction = form->Surface->Computations();
    tk::testing::ChooseOption(form->RadioGroupFunctie, LogicAnd);
    EXPECT_EQ(form->Surface->Computations(), beforeFunction);

    // A new hidden count replaces the network at once, and so does every
    // "Initializare ponderi" with the random option (a new draw).
    tk::testing::ReplaceText(form->Edit6, "4");
    tk::testing::ChooseOption(form->RadioGrupNeuroni, 1);
    EXPECT_EQ(form->State.HiddenCount, 4);
    EXPECT_EQ(View()->Surface()->Values, Expected());
    const std::vector<double> firstDraw = View()->Surface()->Values;
    tk::testing::Click(form->Button1);
    EXPECT_NE(View()->Surface()->Values, firstDraw);
    EXPECT_EQ(View()->Surface()->Values, Expected());

    // Without thresholds, the surface of the network a run then trains.
    tk::testing::ChooseOption(form->RadioGroupPrag, 1);
    tk::testing::Click(form->Button1);
    EXPECT_EQ(View()->Surface()->Values, Expected(false));
}

// The surface at the four patterns is what the window shows after a batch run:
// the outputs a run shows are computed before its last update, so a rate of 0
// (no update) makes the two the same network, bit for bit and as written.
TEST_F(TrainerNetworkViews, AtThePatternsTheSurfaceIsTheOutputsShown)
{
    for (const int hidden : {2, 5}) {
        SCOPED_TRACE(hidden);
        if (hidden == 2)
            InitFixed(LogicXor, Batch);
        else
            InitRandom(hidden);
        tk::testing::Click(form->SurfaceButton);
        Train("0.5", "200");
        Train("0", "1");
        const DecisionSurface& surface = *View()->Surface();
        const int patterns[4][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
        for (int q = 0; q < 4; ++q) {
            const double value = surface.At(surface.Grid.IndexOf(patterns[q][0]), surface.Grid.IndexOf(patterns[q][1]));
            EXPECT_EQ(value, form->State.Outputs(0, q)) << "pattern " << q + 1;
            EXPECT_EQ(tk::FixedText(value, 5, 4), OutputTexts()[q]) << "pattern " << q + 1;
            // The view says the same number to a screen reader.
            EXPECT_TRUE(View()->accessibleDescription().contains(
                QString("Modelul (%1, %2): %3").arg(patterns[q][0]).arg(patterns[q][1]).arg(OutputTexts()[q])));
        }
        form->Surface->Close();
    }
}

// A closed window computes nothing; opening it computes the surface once.
TEST_F(TrainerNetworkViews, ClosedWindowWaitsUntilItOpens)
{
    InitRandom(5, 0, PatternByPattern);
    Train("0.5", "100");
    EXPECT_EQ(form->Surface->Computations(), 0);
    tk::testing::Click(form->SurfaceButton);
    EXPECT_EQ(form->Surface->Computations(), 1);
    EXPECT_EQ(View()->Surface()->Values, Expected());
    tk::testing::Click(form->SurfaceButton);  // already open: nothing new
    EXPECT_EQ(form->Surface->Computations(), 1);
}

// A run that overflows leaves a network whose output cannot be computed; the
// window says so instead of showing the surface of the network before the run.
TEST_F(TrainerNetworkViews, WindowSaysWhenTheOutputCannotBeComputed)
{
    InitFixed(LogicXor, Batch);
    tk::testing::Click(form->SurfaceButton);
    ASSERT_TRUE(View()->HasSurface());
    Train("1e300", "5");
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_FALSE(View()->HasSurface());
    EXPECT_TRUE(View()->accessibleDescription().startsWith("Iesirea retelei nu poate fi calculata"));
}

}  // namespace
