#pragma once
// Support for window tests: link the `tk_testing` library, which brings a main()
// that starts a QApplication on the offscreen platform (unless QT_QPA_PLATFORM
// says otherwise) and installs a dialog recorder before every test.

#include "toolkit/Application.h"
#include "toolkit/Dialogs.h"

#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

class QIcon;
class QWidget;

namespace tk::testing {

// Records the boxes and beeps instead of showing them; cleared before each test.
struct RecordedDialogs : DialogSink {
    QStringList warnings;
    QStringList errors;
    int beeps = 0;
    void Warning(const QString& text) override { warnings << text; }
    void Beep() override { ++beeps; }
    void ErrorReport(const QString& text) override { errors << text; }
    void Reset()
    {
        warnings.clear();
        errors.clear();
        beeps = 0;
    }
};

RecordedDialogs& Dialogs();

// The clock of long runs (LongRun.h) in window tests, reset before each test: it
// stands still unless a test moves it, so no run opens a progress window because
// the machine happens to be slow.
struct FakeClock {
    std::chrono::nanoseconds now{};
    // Added after every reading: every step of a run then seems to take this long.
    std::chrono::nanoseconds perReading{};
    // Called with every time read, before it is handed to the run: lets a test
    // act at a given moment of a run (post a click, say).
    std::function<void(std::chrono::nanoseconds)> onReading;
    int readings = 0;

    std::chrono::nanoseconds Read();
    void Reset();
};

FakeClock& LongRunTime();

// Lets the event loop run once (posted events, pending chart redraws).
void ProcessEvents();

// Renders a widget (a whole form, say) into a PNG file; returns false on failure.
bool SaveWidgetPng(QWidget* widget, const QString& path);

// The application object of a whole program run, as a program's main() makes it.
// The forms created while it lives are the program's, the first one its main form.
class TestApplication {
public:
    TestApplication();
    // Runs the event loop as Application::Run does, doing `actions` once it runs;
    // returns its exit code, 99 if it still ran after five seconds.
    int Run(const std::function<void()>& actions);

private:
    int argc_ = 1;
    char name_[5] = "test";
    char* argv_[2] = {name_, nullptr};
    tk::Application application_;
};

// Whether the icon draws something (not only transparent pixels) at size x size.
bool IconIsDrawn(const QIcon& icon, int size);

// Texts as GoogleTest prints them readably, one std::string each: for checks
// that report their faults as lines, EXPECT_THAT(Lines(check.Problems()), IsEmpty()).
std::vector<std::string> Lines(const QStringList& lines);

}  // namespace tk::testing
