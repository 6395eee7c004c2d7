// Taking the neuron windows' pictures away: the menu on every transfer chart and
// diagram, by mouse and keyboard, and what it copies and saves.

#include "toolkit/PictureMenu.h"
#include "NeuronWindows.h"
#include "testing/PictureMenuDriving.h"
#include "testing/RowName.h"
#include "testing/TestSupport.h"
#include "testing/WindowDriving.h"
#include "toolkit/Picture.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QSvgRenderer>
#include <QTemporaryDir>

using namespace neuronlab;
using tk::testing::ReadNumber;
using tk::testing::ReadTables;
using tk::testing::SameDouble;

namespace {

const QStringList AllItems = {"Copiaza imaginea", "Salveaza imaginea...", "Copiaza datele", "Salveaza datele..."};
const QStringList ImageItems = AllItems.mid(0, 2);

class NeuronPictures : public ::testing::TestWithParam<WindowCase> {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::Romanian, QLocale::Romania));
        window = GetParam().create();
        window.form->Show();
        tk::testing::ProcessEvents();
        menu = window.form->findChild<tk::PictureMenu*>();
        ASSERT_NE(menu, nullptr);
        // Every slider a step up: every chart has its curve, every value a text.
        for (const SliderView& slider : window.view.sliders)
            tk::testing::PressKey(slider.slider, Qt::Key_Right);
        tk::testing::ProcessEvents();
    }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    // The menu's picture shown by `widget`, or -1.
    int IndexOf(const QWidget* widget) const
    {
        for (int i = 0; i < menu->Count(); ++i)
            if (menu->Picture(i).area.picture == widget)
                return i;
        return -1;
    }
    // A point of `picture` where nothing else of the window lies.
    QPoint BarePoint(QWidget* picture) const
    {
        for (int y = 2; y < picture->height(); y += 3)
            for (int x = 2; x < picture->width(); x += 3)
                if (window.form->childAt(picture->mapTo(window.form.get(), QPoint(x, y))) == picture)
                    return {x, y};
        ADD_FAILURE() << "no bare point";
        return {};
    }
    std::vector<int> Diagrams() const
    {
        std::vector<int> diagrams;
        for (int i = 0; i < menu->Count(); ++i)
            if (qobject_cast<tk::Picture*>(menu->Picture(i).area.picture) != nullptr)
                diagrams.push_back(i);
        return diagrams;
    }

    TestWindow window;
    tk::PictureMenu* menu = nullptr;
};

void ExpectRows(const tk::testing::ReadTable& table, const std::vector<QPointF>& points)
{
    ASSERT_EQ(table.rows.size(), points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_TRUE(SameDouble(ReadNumber(table.rows[i][0], ','), points[i].x())) << i;
        EXPECT_TRUE(SameDouble(ReadNumber(table.rows[i][1], ','), points[i].y())) << i;
    }
}

// A right click on every transfer chart offers all four items; "Copiaza datele"
// copies its curve and its green line, numbers with the user's separator.
TEST_P(NeuronPictures, EveryTransferChartCopiesItsCurveAndItsMarker)
{
    for (const NeuronView& neuron : window.view.neurons) {
        SCOPED_TRACE(neuron.name.toStdString());
        ASSERT_GE(IndexOf(neuron.chart), 0);
        tk::testing::RightClick(neuron.chart);
        QMenu* open = tk::testing::OpenPopupMenu();
        ASSERT_NE(open, nullptr);
        EXPECT_EQ(tk::testing::MenuItemTexts(open), AllItems);
        tk::testing::ChooseMenuItem(open, "Copiaza datele");

        const auto tables = ReadTables(tk::testing::ClipboardText(), '\t');
        ASSERT_EQ(tables.size(), neuron.marker ? 2u : 1u);
        EXPECT_EQ(tables[0].comments, QStringList{"Functia de transfer"});
        EXPECT_EQ(tables[0].columns, QStringList({"Intrarea neta", "Iesirea"}));
        ExpectRows(tables[0], tk::testing::Points(neuron.curve));
        if (neuron.marker) {
            EXPECT_EQ(tables[1].columns, QStringList({"Intrarea neta", "Ordonata"}));
            ExpectRows(tables[1], tk::testing::Points(neuron.marker));
        }
    }
}

// A diagram has no numbers behind it of its own: only the image items, from a
// right click on it or on a value written on it; a slider lying on it keeps its
// own behaviour. Its SVG carries every value written on it, and its image has
// twice the pixels of the part of the window it takes.
TEST_P(NeuronPictures, TheDiagramCarriesTheValuesWrittenOnIt)
{
    const std::vector<int> diagrams = Diagrams();
    ASSERT_EQ(diagrams.size(), 1u);
    const tk::MenuPicture& diagram = menu->Picture(diagrams[0]);

    tk::testing::RightClick(diagram.area.picture, BarePoint(diagram.area.picture));
    EXPECT_EQ(tk::testing::MenuItemTexts(tk::testing::OpenPopupMenu()), ImageItems);
    tk::testing::CloseMenus();
    tk::testing::RightClick(window.view.sliders.front().value);
    EXPECT_EQ(tk::testing::MenuItemTexts(tk::testing::OpenPopupMenu()), ImageItems);
    tk::testing::CloseMenus();
    tk::testing::RightClick(window.view.sliders.front().slider);
    EXPECT_EQ(tk::testing::OpenPopupMenu(), nullptr);

    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath("schema.svg");
    tk::testing::ChosenFiles chosen({path});
    menu->SaveImage(diagrams[0]);
    const QByteArray svg = tk::testing::FileBytes(path);
    EXPECT_TRUE(QSvgRenderer(svg).isValid());
    EXPECT_EQ(QSvgRenderer(svg).defaultSize(), tk::PictureBounds(diagram.area).size());
    for (const SliderView& slider : window.view.sliders)
        EXPECT_TRUE(svg.contains(">" + slider.value->Caption().toHtmlEscaped().toUtf8() + "</text>"))
            << slider.value->Caption().toStdString();

    menu->CopyImage(diagrams[0]);
    EXPECT_EQ(tk::testing::ClipboardImage().size(), tk::PictureBounds(diagram.area).size() * 2);
}

// The menu key or Shift+F10, wherever the focus is, opens a submenu for each
// picture of the window; the window keeps its focus where it was.
TEST_P(NeuronPictures, TheMenuKeyOffersEveryPictureOfTheWindow)
{
    QStringList titles;
    for (int i = 0; i < menu->Count(); ++i)
        titles << menu->Picture(i).title;
    ASSERT_EQ(titles.size(), static_cast<qsizetype>(window.view.neurons.size() + 1));
    for (QWidget* control : window.view.tabOrder) {
        for (const auto& [key, modifiers] :
             {std::pair(Qt::Key_Menu, Qt::NoModifier), std::pair(Qt::Key_F10, Qt::ShiftModifier)}) {
            window.form->activateWindow();
            tk::testing::ProcessEvents();
            control->setFocus();
            QWidget* focused = window.form->focusWidget();
            tk::testing::PressKey(focused, key, modifiers);
            QMenu* open = tk::testing::OpenPopupMenu();
            ASSERT_NE(open, nullptr) << control->metaObject()->className();
            EXPECT_EQ(tk::testing::MenuItemTexts(open), titles);
            tk::testing::CloseMenus();
            // The window keeps the control that had the focus, to give it back.
            EXPECT_EQ(window.form->focusWidget(), focused);
        }
    }
    // Each submenu has its picture's items.
    tk::testing::PressKey(window.view.tabOrder.front(), Qt::Key_Menu);
    tk::testing::ChooseMenuItem(tk::testing::OpenPopupMenu(), titles.front());
    EXPECT_EQ(tk::testing::MenuItemTexts(tk::testing::OpenPopupMenu()), AllItems);
    tk::testing::CloseMenus();
}

INSTANTIATE_TEST_SUITE_P(EveryNeuronWindow, NeuronPictures, ::testing::ValuesIn(AllNeuronWindows()),
                         tk::testing::RowName);

}  // namespace
