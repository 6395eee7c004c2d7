// The text-fit check of popup menus: an item with the room its style asks for
// passes; one squeezed, or a menu running off its screen, is reported.

#include "testing/PictureMenuDriving.h"
#include "testing/TestSupport.h"
#include "testing/TextFit.h"

#include <QMenu>
#include <QScreen>
#include <gtest/gtest.h>

namespace {

TEST(MenuTextFit, FindsItemsWithoutRoomAndMenusOffTheScreen)
{
    QMenu menu;
    menu.addAction("Salveaza imaginea...");
    menu.addMenu("Functia de transfer a neuronului de iesire")->addAction("Copiaza datele");
    menu.popup(QPoint(10, 10));
    tk::testing::ProcessEvents();
    EXPECT_EQ(tk::testing::TextFit(&menu).Problems(), QStringList());

    menu.setFixedWidth(60);
    const QStringList squeezed = tk::testing::TextFit(&menu).Problems();
    ASSERT_EQ(squeezed.size(), 2);
    EXPECT_TRUE(squeezed[0].startsWith("menu item \"Salveaza imaginea...\" needs ")) << squeezed[0].toStdString();

    const QRect screen = menu.screen()->geometry();
    menu.move(screen.right() - 20, screen.top());
    EXPECT_TRUE(tk::testing::TextFit(&menu).Problems().last().contains("runs beyond its screen"));
    menu.close();
}

}  // namespace
