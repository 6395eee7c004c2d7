// bptrainer's icon is built into the program and shown on its window.

#include "window/ProgramIcon.h"
#include "testing/TestSupport.h"
#include "window/Unit1.h"

#include <QApplication>
#include <QIcon>
#include <gtest/gtest.h>

namespace {

TEST(ProgramIcon, IsBuiltInAndShownOnTheWindow)
{
    EXPECT_TRUE(tk::testing::IconIsDrawn(QIcon(":/icons/bptrainer.svg"), 32)) << "the copy built into the program";

    bptrainer::ShowProgramIcon();
    bptrainer::TForm1 form;
    form.Show();
    EXPECT_TRUE(tk::testing::IconIsDrawn(form.windowIcon(), 16));
    EXPECT_TRUE(tk::testing::IconIsDrawn(form.windowIcon(), 48));
    EXPECT_EQ(QGuiApplication::desktopFileName(), "bptrainer");
    QApplication::setWindowIcon(QIcon());
}

}  // namespace
