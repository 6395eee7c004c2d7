// The yardstick of bench_startup: a bare Qt Widgets program, one label in one
// window, that reports its first paint as the programs do.

#include "toolkit/FirstPaintReport.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    tk::ReportFirstPaintIfAsked();
    QLabel label("Hello");
    label.resize(211, 155);
    label.show();
    return QApplication::exec();
}
