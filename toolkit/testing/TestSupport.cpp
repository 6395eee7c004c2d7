#include "TestSupport.h"

#include <QCoreApplication>
#include <QWidget>

namespace tk::testing {

RecordedDialogs& Dialogs()
{
    static RecordedDialogs recorded;
    return recorded;
}

void ProcessEvents()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

bool SaveWidgetPng(QWidget* widget, const QString& path)
{
    ProcessEvents();  // pending chart redraws first
    return widget != nullptr && widget->grab().save(path, "PNG");
}

}  // namespace tk::testing
