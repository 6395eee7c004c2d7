// Taking the trainer's pictures away: the menu on the error chart, the network
// picture and the decision surface, by mouse and keyboard; what is copied and
// saved, read back against what the window holds; a save that fails.

#include "TrainerWindowFixture.h"
#include "core/CycleTrace.h"
#include "core/DecisionSurface.h"
#include "testing/PictureMenuDriving.h"
#include "testing/UserLocales.h"
#include "toolkit/LocaleNumbers.h"
#include "toolkit/PictureMenu.h"
#include "window/CycleTable.h"
#include "window/NetworkPicture.h"
#include "window/StepWindow.h"
#include "window/SurfaceView.h"

#include <QAccessible>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>

using namespace bptrainer;
using tk::testing::ChosenFiles;
using tk::testing::ReadNumber;
using tk::testing::ReadTables;
using tk::testing::SameDouble;

namespace {

const QStringList AllItems = {"Copiaza imaginea", "Salveaza imaginea...", "Copiaza datele", "Salveaza datele..."};

class TrainerPictures : public TrainerWindowTest {
protected:
    QString Path(const QString& name) const { return QDir(folder.path()).filePath(name); }

    // The errors of a batch run of `cycles` at rate 0.5 from the trainer's state,
    // computed apart from the window.
    std::vector<double> RunErrors(int cycles) const
    {
        TrainerState copy = form->State;
        std::vector<double> errors;
        TrainNetwork(copy, Batch, true, 0.5, cycles, [&](double, double error) { errors.push_back(error); });
        return errors;
    }

    // The items of the menu a right click on `widget` opens, then closes it.
    static QStringList ItemsOnRightClick(QWidget* widget, QStringList* enabled = nullptr)
    {
        tk::testing::RightClick(widget);
        QMenu* menu = tk::testing::OpenPopupMenu();
        QStringList texts = tk::testing::MenuItemTexts(menu);
        if (menu != nullptr && enabled != nullptr)
            for (const QAction* action : menu->actions())
                if (action->isEnabled())
                    *enabled << action->text();
        tk::testing::CloseMenus();
        return texts;
    }

    tk::PictureMenu* Menu() const { return form->Pictures; }

    QTemporaryDir folder;
};

// The run the issue names: 5000 cycles of XOR, the data saved through the chart's
// menu hold every cycle with the error the run computed, to the last bit.
TEST_F(TrainerPictures, AfterARunTheErrorChartSavesEveryPointAsItWasComputed)
{
    InitFixed();
    const std::vector<double> expected = RunErrors(5000);
    Train("0.5", "5000");

    tk::testing::RightClick(form->Chart1);
    QMenu* menu = tk::testing::OpenPopupMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(tk::testing::MenuItemTexts(menu), AllItems);
    ChosenFiles chosen({Path("eroarea.csv")});
    tk::testing::ChooseMenuItem(menu, "Salveaza datele...");

    ASSERT_EQ(chosen.requests.size(), 1u);
    EXPECT_EQ(chosen.requests[0].fileName, "eroarea-la-antrenare");
    EXPECT_EQ(chosen.requests[0].start, tk::StartFolder::Documents);
    const auto tables = ReadTables(QString::fromUtf8(tk::testing::FileBytes(Path("eroarea.csv"))), ',');
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_TRUE(tables[0].comments.isEmpty());
    EXPECT_EQ(tables[0].columns, QStringList({"Ciclul", "Eroarea"}));
    ASSERT_EQ(tables[0].rows.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        ASSERT_EQ(ReadNumber(tables[0].rows[i][0]), double(i + 1));
        ASSERT_TRUE(SameDouble(ReadNumber(tables[0].rows[i][1]), expected[i])) << "cycle " << i + 1;
    }
    EXPECT_TRUE(dialogs.warnings.isEmpty());
}

// Past the points a chart keeps exactly, the data say so above the points kept.
TEST_F(TrainerPictures, AnErrorChartOfReducedStretchesSaysSoAboveItsPoints)
{
    InitFixed();
    tk::testing::ChooseOption(form->RadioGroupEroare, 1);
    Train("0.5", "70000");
    ASSERT_GT(form->Series1->Count(), tk::LineSeries::ExactPoints);

    Menu()->CopyData(0);
    const auto tables = ReadTables(tk::testing::ClipboardText(), '\t');
    ASSERT_EQ(tables.size(), 1u);
    const std::vector<QPointF> kept = form->Series1->Points();
    ASSERT_EQ(tables[0].comments.size(), 1);
    EXPECT_TRUE(tables[0].comments[0].contains("65536")) << tables[0].comments[0].toStdString();
    EXPECT_TRUE(tables[0].comments[0].endsWith(QString("%1 din 70000.").arg(kept.size())));
    ASSERT_EQ(tables[0].rows.size(), kept.size());
    for (std::size_t i = 0; i < kept.size(); ++i) {
        ASSERT_TRUE(SameDouble(ReadNumber(tables[0].rows[i][0]), kept[i].x()));
        ASSERT_TRUE(SameDouble(ReadNumber(tables[0].rows[i][1]), kept[i].y()));
    }
}

// Saved as SVG and PNG, the chart is what the window shows: the SVG draws like
// the window, the PNG has twice its pixels, says so in its resolution, and shows
// the panel's colour and the red curve.
TEST_F(TrainerPictures, TheErrorChartSavesAsTheWindowShowsIt)
{
    InitFixed();
    Train("0.5", "500");
    ChosenFiles chosen({Path("eroarea.svg"), Path("eroarea.png")});
    Menu()->SaveImage(0);
    Menu()->SaveImage(0);
    ASSERT_EQ(chosen.requests.size(), 2u);
    EXPECT_EQ(chosen.requests[0].start, tk::StartFolder::Pictures);

    const QImage screen = form->Chart1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QSvgRenderer svg(tk::testing::FileBytes(Path("eroarea.svg")));
    ASSERT_TRUE(svg.isValid());
    EXPECT_EQ(svg.defaultSize(), form->Chart1->size());
    QImage drawn(screen.size(), QImage::Format_RGB32);
    drawn.fill(Qt::white);
    {
        QPainter painter(&drawn);
        svg.render(&painter);
    }
    int differing = 0;
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x) {
            const QColor a = screen.pixelColor(x, y);
            const QColor b = drawn.pixelColor(x, y);
            differing +=
                std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) > 120;
        }
    // Antialiasing aside, every pixel alike.
    EXPECT_LT(differing, screen.width() * screen.height() / 50);

    QImage png;
    ASSERT_TRUE(png.load(Path("eroarea.png"), "PNG"));
    EXPECT_EQ(png.size(), form->Chart1->size() * 2);
    EXPECT_NEAR(png.dotsPerMeterX() * 0.0254, 192, 0.5);
    EXPECT_EQ(png.pixelColor(1, 1), QColor(212, 209, 200));
    int red = 0;
    for (int y = 0; y < png.height(); ++y)
        for (int x = 0; x < png.width(); ++x) {
            const QColor c = png.pixelColor(x, y);
            red += c.red() > 200 && c.green() < 100 && c.blue() < 100;
        }
    // The curve, two device pixels wide, across the plot.
    EXPECT_GT(red, png.width());
}

// The network picture takes the nine labels written on it; its numbers are every
// weight and threshold with what it connects, as the trainer holds them.
TEST_F(TrainerPictures, TheNetworkPictureCarriesItsLabelsAndItsParameters)
{
    QStringList enabled;
    EXPECT_EQ(ItemsOnRightClick(form->Image1, &enabled), AllItems);
    EXPECT_EQ(enabled, AllItems.mid(0, 2)) << "no network yet: nothing behind the picture";

    InitFixed();
    // A right click on a label lying on the picture opens the picture's menu.
    EXPECT_EQ(ItemsOnRightClick(form->Label7), AllItems);
    ChosenFiles chosen({Path("retea.svg")});
    Menu()->SaveImage(1);
    const QByteArray svg = tk::testing::FileBytes(Path("retea.svg"));
    EXPECT_TRUE(QSvgRenderer(svg).isValid());
    for (const QString& caption : WeightCaptions() + ThresholdCaptions())
        EXPECT_TRUE(svg.contains(">" + caption.toUtf8() + "</text>")) << caption.toStdString();

    Menu()->CopyData(1);
    const auto tables = ReadTables(tk::testing::ClipboardText(), '\t');
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(tables[0].columns, QStringList({"Parametrul", "De la", "La", "Valoarea"}));
    const TrainerState& s = form->State;
    const std::vector<std::pair<QStringList, double>> expected = {
        {{"Ponderea", "Intrarea 1", "Neuronul ascuns 1"}, s.W1(0, 0)},
        {{"Ponderea", "Intrarea 1", "Neuronul ascuns 2"}, s.W1(1, 0)},
        {{"Ponderea", "Intrarea 2", "Neuronul ascuns 1"}, s.W1(0, 1)},
        {{"Ponderea", "Intrarea 2", "Neuronul ascuns 2"}, s.W1(1, 1)},
        {{"Ponderea", "Neuronul ascuns 1", "Neuronul de iesire"}, s.W2(0, 0)},
        {{"Ponderea", "Neuronul ascuns 2", "Neuronul de iesire"}, s.W2(0, 1)},
        {{"Pragul", "", "Neuronul ascuns 1"}, s.B1(0, 0)},
        {{"Pragul", "", "Neuronul ascuns 2"}, s.B1(1, 0)},
        {{"Pragul", "", "Neuronul de iesire"}, s.B2(0, 0)},
    };
    ASSERT_EQ(tables[0].rows.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(tables[0].rows[i].mid(0, 3), expected[i].first);
        EXPECT_TRUE(SameDouble(ReadNumber(tables[0].rows[i][3]), expected[i].second)) << i;
    }
}

// Without thresholds the picture writes 0 for each; so do its numbers, saying why.
TEST_F(TrainerPictures, WithoutThresholdsTheNumbersSayEachIsZero)
{
    ChooseOptions(LogicXor, Batch, 1, 0);
    tk::testing::Click(form->Button1);
    Menu()->CopyData(1);
    const auto tables = ReadTables(tk::testing::ClipboardText(), '\t');
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(tables[0].comments, QStringList{"Nu se folosesc praguri: fiecare prag este 0."});
    ASSERT_EQ(tables[0].rows.size(), 9u);
    for (std::size_t i = 6; i < 9; ++i)
        EXPECT_EQ(tables[0].rows[i][3], "0");
}

// The decision surface window's menu (from the keyboard, one picture: its items
// at once) copies the four patterns and the whole grid, as the view holds them.
TEST_F(TrainerPictures, TheDecisionSurfaceHandsOutItsGridAndPatterns)
{
    form->Surface->Open();
    tk::testing::ProcessEvents();
    tk::testing::PressKey(form->Surface->View(), Qt::Key_Menu);
    QMenu* menu = tk::testing::OpenPopupMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(tk::testing::MenuItemTexts(menu), AllItems);
    EXPECT_FALSE(tk::testing::MenuItem(menu, "Copiaza datele")->isEnabled()) << "no network yet";
    tk::testing::CloseMenus();

    InitFixed();
    Train("0.5", "200");
    const DecisionSurface* surface = form->Surface->View()->Surface();
    ASSERT_NE(surface, nullptr);
    tk::testing::PressKey(form->Surface->View(), Qt::Key_F10, Qt::ShiftModifier);
    tk::testing::ChooseMenuItem(tk::testing::OpenPopupMenu(), "Copiaza datele");

    const auto tables = ReadTables(tk::testing::ClipboardText(), '\t');
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(tables[0].columns, QStringList({"Intrarea 1", "Intrarea 2", "Valoarea dorita", "Iesirea retelei"}));
    const SurfaceGrid& grid = surface->Grid;
    const double desired[4] = {0, 1, 1, 0};
    const int inputs[4][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    ASSERT_EQ(tables[0].rows.size(), 4u);
    for (int q = 0; q < 4; ++q) {
        const QStringList& row = tables[0].rows[q];
        EXPECT_EQ(row.mid(0, 3), QStringList({QString::number(inputs[q][0]), QString::number(inputs[q][1]),
                                              QString::number(desired[q])}));
        EXPECT_TRUE(
            SameDouble(ReadNumber(row[3]), surface->At(grid.IndexOf(inputs[q][0]), grid.IndexOf(inputs[q][1]))));
    }
    EXPECT_EQ(tables[1].columns, QStringList({"Intrarea 1", "Intrarea 2", "Iesirea retelei"}));
    ASSERT_EQ(tables[1].rows.size(), surface->Values.size());
    for (int k2 = 0; k2 < grid.Samples; ++k2) {
        for (int k1 = 0; k1 < grid.Samples; ++k1) {
            const QStringList& row = tables[1].rows[static_cast<std::size_t>(k2) * grid.Samples + k1];
            ASSERT_TRUE(SameDouble(ReadNumber(row[0]), grid.Position(k1)));
            ASSERT_TRUE(SameDouble(ReadNumber(row[1]), grid.Position(k2)));
            ASSERT_TRUE(SameDouble(ReadNumber(row[2]), surface->At(k1, k2)));
        }
    }
}

// The step window's menu (the menu key in its table: one picture, its items at
// once) copies the cycle's table: its headers, every cell with its full value
// (formulas as text, with decimal points under every locale), then the cycle's
// error, bit for bit as traced. The image takes the table with its heading.
TEST_F(TrainerPictures, TheStepTableHandsOutEveryValueOfTheCycle)
{
    QLocale::setDefault(QLocale(QLocale::Romanian, QLocale::Romania));
    InitFixed(LogicXor, Batch);
    tk::testing::ReplaceText(form->Edit8, "0,5");
    tk::testing::Click(form->StepButton);
    tk::testing::ProcessEvents();
    const CycleTrace expected = TraceNextCycle(form->State, Batch, true, 0.5);

    tk::testing::PressKey(form->Step->Table, Qt::Key_Menu);
    QMenu* menu = tk::testing::OpenPopupMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(tk::testing::MenuItemTexts(menu), AllItems);
    tk::testing::ChooseMenuItem(menu, "Copiaza datele");

    const auto tables = ReadTables(tk::testing::ClipboardText(), '\t');
    ASSERT_EQ(tables.size(), 2u);
    const CycleTableModel* model = form->Step->Model();
    ASSERT_EQ(tables[0].columns.size(), model->columnCount() + 1);
    ASSERT_EQ(static_cast<int>(tables[0].rows.size()), model->rowCount());
    int numbers = 0;
    for (int row = 0; row < model->rowCount(); ++row) {
        EXPECT_EQ(tables[0].rows[row][0], model->SpokenRowHeader(row));
        for (int column = 0; column < model->columnCount(); ++column) {
            const QString cell = tables[0].rows[row][column + 1];
            if (cell.isEmpty() || cell.startsWith("Modelul"))
                continue;
            if (cell.contains('=')) {
                EXPECT_FALSE(cell.contains(',')) << cell.toStdString();
            } else {
                // The number the table shows in full, bit for bit.
                EXPECT_TRUE(SameDouble(ReadNumber(cell, ','), tk::ParseNumber(model->FullText(row, column))))
                    << cell.toStdString();
                ++numbers;
            }
        }
    }
    EXPECT_GT(numbers, 20);
    EXPECT_EQ(tables[1].columns, QStringList{"Eroarea ciclului"});
    ASSERT_EQ(tables[1].rows.size(), 1u);
    EXPECT_TRUE(SameDouble(ReadNumber(tables[1].rows[0][0], ','), expected.CycleError));

    form->Step->Pictures()->CopyImage(0);
    const QRect heading = form->Step->Heading->geometry();
    const QRect table = form->Step->Table->geometry();
    EXPECT_EQ(tk::testing::ClipboardImage().size(), (heading | form->Step->Settings->geometry() | table).size() * 2);
}

// The menu key anywhere in the trainer, here in a field, opens a submenu for
// each picture; the clipboard then gets the chosen picture's image, twice the
// pixels of the window's. The window keeps its focus where it was.
TEST_F(TrainerPictures, TheMenuKeyOffersEachPictureOfTheWindow)
{
    InitFixed();
    form->Edit8->setFocus();
    tk::testing::PressKey(form->Edit8, Qt::Key_Menu);
    QMenu* menu = tk::testing::OpenPopupMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(tk::testing::MenuItemTexts(menu), QStringList({"Eroarea la antrenare", "Schema retelei"}));
    tk::testing::ChooseMenuItem(menu, "Schema retelei");
    QMenu* submenu = tk::testing::OpenPopupMenu();
    ASSERT_NE(submenu, menu);
    EXPECT_EQ(tk::testing::MenuItemTexts(submenu), AllItems);
    tk::testing::ChooseMenuItem(submenu, "Copiaza imaginea");
    EXPECT_EQ(tk::testing::OpenPopupMenu(), nullptr);
    EXPECT_EQ(tk::testing::ClipboardImage().size(), form->Image1->size() * 2);
    EXPECT_EQ(form->focusWidget(), form->Edit8);
}

// A screen reader meets the open menu in the application's tree, as a popup
// menu with its items named (the platform's bridge announces it as it opens).
TEST_F(TrainerPictures, TheMenuReachesScreenReaders)
{
    tk::testing::RightClick(form->Chart1);
    QMenu* menu = tk::testing::OpenPopupMenu();
    ASSERT_NE(menu, nullptr);
    QAccessibleInterface* popup = QAccessible::queryAccessibleInterface(menu);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->role(), QAccessible::PopupMenu);
    EXPECT_FALSE(popup->state().invisible);
    ASSERT_NE(popup->parent(), nullptr);
    EXPECT_EQ(popup->parent()->role(), QAccessible::Application);
    QStringList names;
    for (int i = 0; i < popup->childCount(); ++i) {
        EXPECT_EQ(popup->child(i)->role(), QAccessible::MenuItem);
        names << popup->child(i)->text(QAccessible::Name);
    }
    EXPECT_EQ(names, AllItems);
    tk::testing::CloseMenus();
}

// The copied numbers use the user's decimal separator: a comma under Romanian.
TEST_F(TrainerPictures, CopiedNumbersTakeTheUsersDecimalSeparator)
{
    QLocale::setDefault(QLocale(QLocale::Romanian, QLocale::Romania));
    InitFixed();
    Train("0,5", "3");
    const std::vector<QPointF> points = form->Series1->Points();
    Menu()->CopyData(0);
    const auto tables = ReadTables(tk::testing::ClipboardText(), '\t');
    ASSERT_EQ(tables.size(), 1u);
    ASSERT_EQ(tables[0].rows.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(tables[0].rows[i][1].contains(',')) << tables[0].rows[i][1].toStdString();
        EXPECT_TRUE(SameDouble(ReadNumber(tables[0].rows[i][1], ','), points[i].y()));
    }
}

// A file that cannot be written gives the warning naming it and why, and leaves
// nothing behind.
TEST_F(TrainerPictures, ASaveIntoAMissingFolderWarnsAndLeavesNothing)
{
    InitFixed();
    Train("0.5", "10");
    const QString path = Path("lipsa/eroarea.csv");
    ChosenFiles chosen({path});
    Menu()->SaveData(0);
    ASSERT_EQ(dialogs.warnings.size(), 1);
    EXPECT_TRUE(dialogs.warnings[0].startsWith("Fisierul " + QDir::toNativeSeparators(path) + " nu a putut fi scris: "))
        << dialogs.warnings[0].toStdString();
    EXPECT_GT(dialogs.warnings[0].size(), ("Fisierul " + path + " nu a putut fi scris: ").size());
    EXPECT_FALSE(QFileInfo::exists(Path("lipsa")));
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

// No picture takes the keyboard's focus: the tab order stays the layout's.
TEST_F(TrainerPictures, NoPictureTakesTheFocus)
{
    for (int i = 0; i < Menu()->Count(); ++i) {
        const tk::PictureArea& area = Menu()->Picture(i).area;
        EXPECT_EQ(area.picture->focusPolicy(), Qt::NoFocus) << i;
        for (const QWidget* child : area.picture->findChildren<QWidget*>())
            EXPECT_EQ(child->focusPolicy(), Qt::NoFocus) << i;
    }
}

}  // namespace
