// Every text of the neuron windows' picture menus is shown whole (CTest runs it
// at scale factor 2 as well): the menu of each chart and diagram, the window's
// menu and its submenus.

#include "NeuronWindows.h"
#include "testing/PictureMenuDriving.h"
#include "testing/RowName.h"
#include "testing/TestSupport.h"
#include "testing/TextFit.h"

#include <QMenu>

using namespace neuronlab;

namespace {

class NeuronMenuTextFit : public ::testing::TestWithParam<WindowCase> {};

TEST_P(NeuronMenuTextFit, EveryMenuTextHasRoom)
{
    TestWindow window = GetParam().create();
    window.form->Show();
    tk::testing::ProcessEvents();
    int menus = 0;
    tk::testing::ForEachPictureMenu(window.form.get(), [&](QMenu& menu) {
        ++menus;
        EXPECT_EQ(tk::testing::TextFit(&menu).Problems(), QStringList());
    });
    // Each chart and the diagram: its menu, the window's menu and the submenu.
    EXPECT_EQ(menus, 3 * static_cast<int>(window.view.neurons.size() + 1));
}

INSTANTIATE_TEST_SUITE_P(EveryNeuronWindow, NeuronMenuTextFit, ::testing::ValuesIn(AllNeuronWindows()),
                         tk::testing::RowName);

}  // namespace
