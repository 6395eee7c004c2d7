// What a screen reader hears of a transfer chart: its title, the points of each
// series and the range of each axis, in the window's words.

#include "testing/TestSupport.h"
#include "testing/WindowDriving.h"
#include "windows/neuroni1.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace neuronlab {
namespace {

TEST(TransferChartDescription, TellsTitleSeriesAndAxisRanges)
{
    QLocale::setDefault(QLocale::c());
    {
        TForm1 form;
        form.Show();
        tk::testing::ProcessEvents();
        EXPECT_EQ(form.Chart1->accessibleDescription(),
                  "Functia de transfer a neuronului: seria 1: 0 puncte, seria 2: 0 puncte; axa orizontala de la "
                  "-10.05 la 10.05; axa verticala de la -1 la 1");
        tk::testing::MoveSlider(form.TrackBar2, 5);
        tk::testing::ProcessEvents();
        EXPECT_EQ(form.Chart1->accessibleDescription(),
                  "Functia de transfer a neuronului: seria 1: 21 puncte, seria 2: 21 puncte; axa orizontala de la "
                  "-10.05 la 10.05; axa verticala de la -10.05 la 10.05");
    }
    QLocale::setDefault(QLocale::system());
}

}  // namespace
}  // namespace neuronlab
