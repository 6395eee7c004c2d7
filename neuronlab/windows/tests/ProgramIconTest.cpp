// neuronlab's icon is built into the program and shown on every window.

#include "windows/ProgramIcon.h"
#include "testing/TestSupport.h"
#include "windows/ProgramWindows.h"
#include "windows/Unit1.h"
#include "windows/neuroni1.h"
#include "windows/neuroni2.h"
#include "windows/neuroni3.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QPixmap>
#include <gtest/gtest.h>

using namespace neuronlab;

namespace {

TEST(ProgramIcon, IsBuiltInAndShownOnEveryWindow)
{
    EXPECT_TRUE(tk::testing::IconIsDrawn(QIcon(":/icons/neuronlab.svg"), 32)) << "the copy built into the program";

    ShowProgramIcon();
    const ProgramWindows windows;
    for (tk::Form* form : std::initializer_list<tk::Form*>{Form0, Form1, Form2, Form3}) {
        form->Show();
        EXPECT_TRUE(tk::testing::IconIsDrawn(form->windowIcon(), 16)) << form->Caption().toStdString();
        EXPECT_TRUE(tk::testing::IconIsDrawn(form->windowIcon(), 48)) << form->Caption().toStdString();
    }
    EXPECT_EQ(QGuiApplication::desktopFileName(), "neuronlab");
    // At the sizes the window system gets: the pictures drawn at build time, the
    // drawing's pixels.
    for (const int side : {16, 32, 64, 128}) {
        EXPECT_TRUE(QFile::exists(QString(":/icons/neuronlab-%1.rgba").arg(side))) << side;
        EXPECT_EQ(Form0->windowIcon().pixmap(QSize(side, side), 1.0).toImage(),
                  QIcon(":/icons/neuronlab.svg").pixmap(QSize(side, side), 1.0).toImage())
            << side;
    }
    QApplication::setWindowIcon(QIcon());
}

}  // namespace
