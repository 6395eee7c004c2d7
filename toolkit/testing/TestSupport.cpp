/*
 * Test helpers shared by the window tests: one dialog recorder and one fake clock, each a
 * function-local static created on first use, plus event flushing and widget snapshots.
 * FakeClock::Read returns the current time, then advances it and counts the call.
 */
#include "TestSupport.h"

#include <QCoreApplication>
#include <QWidget>

namespace tk::testing {

RecordedDialogs& Dialogs()
{
    static RecordedDialogs recorded;
    return recorded;
}

std::chrono::nanoseconds FakeClock::Read()
{
    const std::chrono::nanoseconds time = now;
    now += perReading;
    ++readings;
    // The callback gets the time being returned, not the advanced one.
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

}  // namespace tk::testing
