// Every text of the trainer's picture menus is shown whole, under the C and the
// Romanian locale (CTest runs it at scale factor 2 as well): the menu of each
// picture, the window's menu and its submenus, in the trainer, the decision
// surface window and the step window.

#include "testing/PictureMenuDriving.h"
#include "testing/RowName.h"
#include "testing/TestSupport.h"
#include "testing/TextFit.h"
#include "testing/UserLocales.h"
#include "testing/WindowDriving.h"
#include "toolkit/LocaleNumbers.h"
#include "window/StepWindow.h"
#include "window/SurfaceWindow.h"
#include "window/Unit1.h"

#include <QMenu>
#include <gtest/gtest.h>

namespace {

using TrainerMenuTextFit = tk::testing::UnderLocale;

TEST_P(TrainerMenuTextFit, EveryMenuTextHasRoom)
{
    bptrainer::TForm1 form;
    form.Show();
    // A network and a rate, so that the surface and the step table show.
    tk::testing::ChooseOption(form.RadioGroupFunctie, 2);
    tk::testing::ChooseOption(form.RadioGroupInvatare, 1);
    tk::testing::ChooseOption(form.RadioGroupPrag, 0);
    tk::testing::ChooseOption(form.RadioGrupNeuroni, 0);
    tk::testing::Click(form.Button1);
    tk::testing::ReplaceText(form.Edit8, tk::GeneralText(0.5));
    form.Surface->Open();
    tk::testing::Click(form.StepButton);
    tk::testing::ProcessEvents();
    int menus = 0;
    for (QWidget* window :
         {static_cast<QWidget*>(&form), static_cast<QWidget*>(form.Surface), static_cast<QWidget*>(form.Step)}) {
        window->activateWindow();
        tk::testing::ProcessEvents();
        tk::testing::ForEachPictureMenu(window, [&](QMenu& menu) {
            ++menus;
            EXPECT_EQ(tk::testing::TextFit(&menu).Problems(), QStringList()) << window->windowTitle().toStdString();
        });
    }
    // Two pictures: their two menus, the window's and its two submenus; the
    // surface's and the step table's twice each.
    EXPECT_EQ(menus, 2 + 4 + 2 + 2);
}

INSTANTIATE_TEST_SUITE_P(Locales, TrainerMenuTextFit, ::testing::ValuesIn(tk::testing::PointAndCommaLocales()),
                         tk::testing::RowName);

}  // namespace
