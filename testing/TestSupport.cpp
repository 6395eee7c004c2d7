/*
 * Keeps one dialog recorder and one fake clock alive for the whole process as function-local
 * statics, and adds helpers that flush the event loop, grab widgets, look for drawn icon pixels
 * and turn string lists into std::string vectors.
 */
#include "testing/TestSupport.h"

#include <QCoreApplication>
#include <QIcon>
#include <QImage>
#include <QTimer>
#include <QWidget>

namespace tk::testing {

RecordedDialogs& Dialogs()
{
    static RecordedDialogs recorded;
    return recorded;
}

std::chrono::nanoseconds FakeClock::Read()
{
    // The time is handed out before it advances. With perReading at 10 ms, the readings return 0,
    // 10 and 20 ms, and onReading sees the same value that is returned.
    const std::chrono::nanoseconds time = now;
    now += perReading;
    ++readings;
    if (onReading)
        onReading(time);
    return time;
}

void FakeClock::Reset()
{
    now = {};
    perReading = {};
    onReading = nullptr;
    readings = 0;
}

FakeClock& LongRunTime()
{
    static FakeClock clock;
    return clock;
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
    // The fail-safe timer lives on this stack frame, so it stops when Run returns. If the loop is
    // still running after 5000 ms, it ends with exit code 99.
    QTimer failSafe;
    failSafe.callOnTimeout([] { QCoreApplication::exit(99); });
    failSafe.start(5000);
    return application_.Run();
}

bool IconIsDrawn(const QIcon& icon, int size)
{
    const QImage image = icon.pixmap(size, size).toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return true;
    return false;
}

std::vector<std::string> Lines(const QStringList& lines)
{
    std::vector<std::string> result;
    for (const QString& line : lines)
        result.push_back(line.toStdString());
    return result;
}

}  // namespace tk::testing
