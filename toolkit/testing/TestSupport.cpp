#include "TestSupport.h"

#include <QCoreApplication>
#include <QTimer>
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

TestApplication::TestApplication() : application_(argc_, argv_) {}

int TestApplication::Run(const std::function<void()>& actions)
{
    QTimer::singleShot(0, actions);
    QTimer failSafe;
    failSafe.callOnTimeout([] { QCoreApplication::exit(99); });
    failSafe.start(5000);
    return application_.Run();
}

}  // namespace tk::testing
