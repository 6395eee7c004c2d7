// bptrainer's icon is built into the program and shown on its window.

#include "window/ProgramIcon.h"
#include "testing/TestSupport.h"
#include "window/Unit1.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QPixmap>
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
    // At the sizes the window system gets: the pictures drawn at build time, the
    // drawing's pixels.
    for (const int side : {16, 32, 64, 128}) {
        EXPECT_TRUE(QFile::exists(QString(":/icons/bptrainer-%1.rgba").arg(side))) << side;
        EXPECT_EQ(form.windowIcon().pixmap(QSize(side, side), 1.0).toImage(),
                  QIcon(":/icons/bptrainer.svg").pixmap(QSize(side, side), 1.0).toImage())
            << side;
    }
    QApplication::setWindowIcon(QIcon());
}

}  // namespace
