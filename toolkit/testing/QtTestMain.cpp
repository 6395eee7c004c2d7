// main() of the window tests: a QApplication on the offscreen platform, and the
// dialog recorder installed and emptied before every test.

#include "TestSupport.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

class ResetDialogs : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        tk::testing::Dialogs().Reset();
        tk::SetDialogSink(&tk::testing::Dialogs());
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
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetDialogs);
    return RUN_ALL_TESTS();
}
