// main() of the window tests: a QApplication on the offscreen platform in the
// programs' font, and the dialog recorder and the long runs' fake clock installed
// and reset before every test; file dialogs fail the test unless it answers them.

#include "testing/PictureMenuDriving.h"
#include "testing/TestSupport.h"
#include "toolkit/Form.h"
#include "toolkit/LongRun.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

class ResetBetweenTests : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        tk::testing::Dialogs().Reset();
        tk::SetDialogSink(&tk::testing::Dialogs());
        tk::testing::LongRunTime().Reset();
        tk::SetLongRunClock([] { return tk::testing::LongRunTime().Read(); });
        tk::SetLongRunScreenReaderCheck({});
        tk::testing::RefuseFileDialogs();
    }
};

}  // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    // Every window in the programs' font, as tk::Application sets it.
    tk::UseProgramFont();
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetBetweenTests);
    return RUN_ALL_TESTS();
}
