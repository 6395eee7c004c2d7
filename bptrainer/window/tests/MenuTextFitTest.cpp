// Every text of the trainer's picture menus is shown whole, under the C and the
// Romanian locale (CTest runs it at scale factor 2 as well): the menu of each
// picture, the window's menu and its submenus, in the trainer and in the
// decision surface window.

#include "testing/PictureMenuDriving.h"
#include "testing/TestSupport.h"
#include "testing/TextFit.h"
#include "window/SurfaceWindow.h"
#include "window/Unit1.h"

#include <QLocale>
#include <QMenu>
#include <gtest/gtest.h>

namespace {

class TrainerMenuTextFit : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(GetParam())); }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }
};

TEST_P(TrainerMenuTextFit, EveryMenuTextHasRoom)
{
    bptrainer::TForm1 form;
    form.Show();
    form.Surface->Open();
    tk::testing::ProcessEvents();
    int menus = 0;
    for (QWidget* window : {static_cast<QWidget*>(&form), static_cast<QWidget*>(form.Surface)}) {
        window->activateWindow();
        tk::testing::ProcessEvents();
        tk::testing::ForEachPictureMenu(window, [&](QMenu& menu) {
            ++menus;
            EXPECT_EQ(tk::testing::TextFit(&menu).Problems(), QStringList()) << window->windowTitle().toStdString();
        });
    }
    // Two pictures: their two menus, the window's and its two submenus; the surface's twice.
    EXPECT_EQ(menus, 2 + 4 + 2);
}

INSTANTIATE_TEST_SUITE_P(Locales, TrainerMenuTextFit, ::testing::Values("C", "ro_RO"),
                         [](const auto& info) { return std::string(info.param) == "C" ? "C" : "Romanian"; });

}  // namespace
