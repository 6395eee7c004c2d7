// The picture menu on a small form of a chart, a picture with a label on it and a
// field: which right clicks and keys open it and for what, what its items copy
// and save, the file kinds offered, a failed save; and the picture as an image
// and as SVG (sizes, resolution, the label drawn with it, the focus mark left out).

#include "toolkit/PictureMenu.h"
#include "testing/PictureMenuDriving.h"
#include "testing/TestSupport.h"
#include "testing/WindowDriving.h"
#include "toolkit/Chart.h"
#include "toolkit/Controls.h"
#include "toolkit/Form.h"
#include "toolkit/Picture.h"
#include "toolkit/SeriesTable.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

using tk::testing::ChosenFiles;

const tk::PictureMenuTexts Texts{
    .copyImage = "Copy image",
    .saveImage = "Save image...",
    .copyData = "Copy data",
    .saveData = "Save data...",
    .saveImageTitle = "Saving the image",
    .saveDataTitle = "Saving the data",
    .pngFiles = "PNG image",
    .svgFiles = "SVG image",
    .csvFiles = "CSV data",
    .notWritten = "%1 not written: %2",
};
const QStringList AllItems = {"Copy image", "Save image...", "Copy data", "Save data..."};

const QColor Square(0, 0, 128);

class PictureMenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale::c());
        form = std::make_unique<tk::Form>();
        form->SetClientSize(500, 300);
        chart = new tk::Chart(form.get(), 10, 10, 300, 150);
        chart->BottomAxis().SetMinMax(0, 10);
        chart->LeftAxis().SetMinMax(0, 1);
        series = chart->AddLineSeries(Qt::red);
        for (int i = 0; i <= 10; ++i)
            series->AddXY(i, i / 10.0);
        picture = new tk::Picture(form.get(), 320, 10, 100, 80);
        picture->SetDrawing(
            QSize(100, 80), [](QPainter& painter) { painter.fillRect(20, 20, 40, 40, Square); }, false);
        // A label on the picture, and one reaching beyond its right edge.
        onPicture = new tk::Label(form.get(), 330, 70, "p = 2.5");
        beside = new tk::Label(form.get(), 400, 40, "iesire 0.75");
        field = new tk::Edit(form.get(), 10, 200, 100, 21);
        other = new tk::Edit(form.get(), 120, 200, 100, 21);
        form->SetTabOrder({field, other});

        menu = new tk::PictureMenu(form.get(), Texts);
        menu->Add({.title = "Chart", .fileName = "chart", .area = {chart}, .data = [this] {
                       return std::optional(tk::DataTables{tk::SeriesTable(*series, "x", "y", "")});
                   }});
        menu->Add({.title = "Picture", .fileName = "picture", .area = {picture, {onPicture, beside}}});
        form->Show();
        tk::testing::ProcessEvents();
    }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    QString Path(const QString& name) const { return QDir(folder.path()).filePath(name); }

    std::unique_ptr<tk::Form> form;
    tk::Chart* chart = nullptr;
    tk::LineSeries* series = nullptr;
    tk::Picture* picture = nullptr;
    tk::Label* onPicture = nullptr;
    tk::Label* beside = nullptr;
    tk::Edit* field = nullptr;
    tk::Edit* other = nullptr;
    tk::PictureMenu* menu = nullptr;
    QTemporaryDir folder;
    tk::testing::RecordedDialogs& dialogs = tk::testing::Dialogs();
};

// A right click opens the menu of the picture it falls on, or of the picture a
// control it falls on belongs to; elsewhere nothing of the menu's.
TEST_F(PictureMenuTest, ARightClickOpensTheMenuOfThePictureUnderIt)
{
    const std::vector<std::pair<QWidget*, QStringList>> cases = {
        {chart, AllItems},
        {picture, AllItems.mid(0, 2)},
        {onPicture, AllItems.mid(0, 2)},
        {beside, AllItems.mid(0, 2)},
    };
    for (const auto& [widget, items] : cases) {
        tk::testing::RightClick(widget);
        EXPECT_EQ(tk::testing::MenuItemTexts(tk::testing::OpenPopupMenu()), items) << widget->metaObject()->className();
        EXPECT_EQ(tk::testing::OpenPopupMenu(), menu->OpenMenu());
        tk::testing::CloseMenus();
    }
    // A field keeps its own menu; the form's bare background has none.
    tk::testing::RightClick(field);
    EXPECT_FALSE(tk::testing::MenuItemTexts(tk::testing::OpenPopupMenu()).contains("Copy image"));
    tk::testing::CloseMenus();
    tk::testing::RightClick(form.get(), QPoint(450, 250));
    EXPECT_EQ(tk::testing::OpenPopupMenu(), nullptr);
}

// The menu key and Shift+F10, also in a field, open a submenu per picture; a
// window of one picture gets that picture's items at once. Other keys pass.
TEST_F(PictureMenuTest, TheMenuKeysOpenTheWindowsMenuWhereverTheFocusIs)
{
    for (const auto& [key, modifiers] :
         {std::pair(Qt::Key_Menu, Qt::NoModifier), std::pair(Qt::Key_F10, Qt::ShiftModifier)}) {
        tk::testing::PressKey(field, key, modifiers);
        EXPECT_EQ(tk::testing::MenuItemTexts(tk::testing::OpenPopupMenu()), QStringList({"Chart", "Picture"}));
        tk::testing::CloseMenus();
    }
    tk::testing::PressKey(field, Qt::Key_F10);
    tk::testing::PressKey(field, Qt::Key_Menu, Qt::ControlModifier);
    EXPECT_EQ(tk::testing::OpenPopupMenu(), nullptr);

    tk::Form single;
    auto* alone = new tk::Picture(&single, 0, 0, 50, 50);
    auto* edit = new tk::Edit(&single, 0, 60, 50, 21);
    auto* singleMenu = new tk::PictureMenu(&single, Texts);
    singleMenu->Add({.title = "Alone", .fileName = "alone", .area = {alone}});
    single.Show();
    tk::testing::PressKey(edit, Qt::Key_Menu);
    EXPECT_EQ(tk::testing::MenuItemTexts(tk::testing::OpenPopupMenu()), AllItems.mid(0, 2));
    tk::testing::CloseMenus();
}

// A picture the window does not show now is left out of the keyboard's menu.
TEST_F(PictureMenuTest, TheKeyboardsMenuHoldsOnlyThePicturesShown)
{
    picture->hide();
    tk::testing::PressKey(field, Qt::Key_Menu);
    EXPECT_EQ(tk::testing::MenuItemTexts(tk::testing::OpenPopupMenu()), AllItems);
    tk::testing::CloseMenus();
    chart->hide();
    tk::testing::PressKey(field, Qt::Key_Menu);
    EXPECT_EQ(tk::testing::OpenPopupMenu(), nullptr);
}

// Numbers that are not there now leave their items disabled.
TEST_F(PictureMenuTest, ItemsOfNumbersNotThereAreDisabled)
{
    tk::Form form2;
    auto* empty = new tk::Picture(&form2, 0, 0, 50, 50);
    auto* menu2 = new tk::PictureMenu(&form2, Texts);
    menu2->Add({.title = "Empty", .fileName = "empty", .area = {empty}, .data = [] {
                    return std::optional<tk::DataTables>();
                }});
    form2.Show();
    tk::testing::RightClick(empty);
    QMenu* open = tk::testing::OpenPopupMenu();
    ASSERT_EQ(tk::testing::MenuItemTexts(open), AllItems);
    EXPECT_TRUE(tk::testing::MenuItem(open, "Copy image")->isEnabled());
    EXPECT_FALSE(tk::testing::MenuItem(open, "Copy data")->isEnabled());
    EXPECT_FALSE(tk::testing::MenuItem(open, "Save data...")->isEnabled());
    tk::testing::CloseMenus();
}

// The image of a picture takes the part of the window it and its controls take,
// at two device pixels per logical one (192 dots per inch): the drawing, the
// labels on it and beside it, on the window's colour.
TEST_F(PictureMenuTest, TheImageHoldsThePictureAndItsLabelsAtTwiceThePixels)
{
    const tk::PictureArea& area = menu->Picture(1).area;
    const QRect bounds = tk::PictureBounds(area);
    EXPECT_EQ(bounds, picture->geometry() | beside->geometry());

    menu->CopyImage(1);
    const QImage image = tk::testing::ClipboardImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(image.size(), bounds.size() * 2);
    EXPECT_NEAR(image.dotsPerMeterX() * 0.0254, 192, 0.5);
    EXPECT_EQ(image.pixelColor(2 * 40, 2 * 40), Square);
    EXPECT_EQ(image.pixelColor(2, 2), form->palette().color(QPalette::Window));
    // Some ink of each label, where it lies.
    const auto inked = [&](const QWidget* label) {
        const QRect at((label->geometry().translated(-bounds.topLeft())).topLeft() * 2, label->size() * 2);
        for (int y = at.top(); y <= at.bottom(); ++y)
            for (int x = at.left(); x <= at.right(); ++x)
                if (image.pixelColor(x, y).lightness() < 80)
                    return true;
        return false;
    };
    EXPECT_TRUE(inked(onPicture));
    EXPECT_TRUE(inked(beside));
}

// Saved through the menu: the kind the name's suffix says, PNG or SVG, each read
// back; the dialogs start in the pictures and the documents folders with the
// picture's name proposed.
TEST_F(PictureMenuTest, SavesTheKindTheNameSays)
{
    ChosenFiles chosen({Path("a.svg"), Path("b.png"), Path("c.csv")});
    menu->SaveImage(1);
    menu->SaveImage(1);
    menu->SaveData(0);
    ASSERT_EQ(chosen.requests.size(), 3u);
    EXPECT_EQ(chosen.requests[0].title, "Saving the image");
    EXPECT_EQ(chosen.requests[0].fileName, "picture");
    EXPECT_EQ(chosen.requests[0].start, tk::StartFolder::Pictures);
    ASSERT_EQ(chosen.requests[0].kinds.size(), 2u);
    EXPECT_EQ(chosen.requests[0].kinds[0].suffix, "png");
    EXPECT_EQ(chosen.requests[0].kinds[1].suffix, "svg");
    EXPECT_EQ(chosen.requests[2].title, "Saving the data");
    EXPECT_EQ(chosen.requests[2].start, tk::StartFolder::Documents);
    ASSERT_EQ(chosen.requests[2].kinds.size(), 1u);
    EXPECT_EQ(chosen.requests[2].kinds[0].suffix, "csv");

    const QByteArray svg = tk::testing::FileBytes(Path("a.svg"));
    QSvgRenderer renderer(svg);
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.defaultSize(), tk::PictureBounds(menu->Picture(1).area).size());
    EXPECT_TRUE(svg.contains(">p = 2.5</text>"));
    EXPECT_TRUE(svg.contains(">iesire 0.75</text>"));
    EXPECT_TRUE(svg.contains("<title>Picture</title>"));

    QImage png;
    ASSERT_TRUE(png.load(Path("b.png"), "PNG"));
    EXPECT_EQ(png.size(), tk::PictureBounds(menu->Picture(1).area).size() * 2);

    const auto tables = tk::testing::ReadTables(QString::fromUtf8(tk::testing::FileBytes(Path("c.csv"))), ',');
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(tables[0].rows.size(), 11u);
    EXPECT_TRUE(dialogs.warnings.isEmpty());
}

// A save the user cancels writes nothing; one that cannot be written warns with
// the file and the reason and leaves the old file.
TEST_F(PictureMenuTest, ACancelledOrFailedSaveLeavesTheFolderAsItWas)
{
    ChosenFiles cancelled({});
    menu->SaveData(0);
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    EXPECT_TRUE(dialogs.warnings.isEmpty());

    QDir(folder.path()).mkdir("dosar");
    ChosenFiles chosen({Path("dosar")});
    menu->SaveImage(0);
    ASSERT_EQ(dialogs.warnings.size(), 1);
    EXPECT_EQ(dialogs.warnings[0],
              QDir::toNativeSeparators(Path("dosar")) + " not written: Filename refers to a directory");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"dosar"});
}

// The copied numbers are tab-separated, with the user's decimal separator.
TEST_F(PictureMenuTest, CopiedNumbersTakeTheUsersSeparator)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    menu->CopyData(0);
    const auto tables = tk::testing::ReadTables(tk::testing::ClipboardText(), '\t');
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(tables[0].columns, QStringList({"x", "y"}));
    ASSERT_EQ(tables[0].rows.size(), 11u);
    EXPECT_EQ(tables[0].rows[3], QStringList({"3", "0,3"}));
}

// While a picture is drawn for export, the widgets know it (to leave out the
// focus mark); never otherwise.
TEST_F(PictureMenuTest, WidgetsKnowWhenTheyAreDrawnForExport)
{
    std::vector<bool> seen;
    picture->SetDrawing(
        QSize(100, 80), [&](QPainter&) { seen.push_back(tk::DrawingForExport()); }, false);
    picture->repaint();
    tk::PictureImage(menu->Picture(1).area);
    tk::PictureSvg(menu->Picture(1).area, "t");
    picture->grab();
    EXPECT_EQ(seen, std::vector<bool>({false, true, true, false}));
    EXPECT_FALSE(tk::DrawingForExport());
}

}  // namespace
