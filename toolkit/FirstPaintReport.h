#pragma once
// The moment a program's first window is on the screen, for start-up
// measurements (bench/StartupBench.cpp). When the environment variable
// TK_QUIT_AFTER_FIRST_PAINT is set, the program writes the line
// "first paint <milliseconds>" on standard output as soon as its first window
// has been painted, handed to the window system and the window system has
// taken it, with the processor time the process has used so far (all its
// threads), and then quits as if its main window had been closed. Without the
// variable nothing changes.
//
// Header only and on Qt Widgets alone, so that a bare Qt program (the
// benchmark's yardstick) reports the same moment the same way.

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <cstdio>
#include <ctime>

namespace tk {

namespace detail {

class FirstPaintWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!done_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            done_ = true;
            // The window's whole repaint, and its flush to the window system, ends
            // before the event loop runs this.
            QMetaObject::invokeMethod(this, &FirstPaintWatch::Report, Qt::QueuedConnection);
        }
        return false;
    }

private:
    static void Report()
    {
        // A round trip to the window system: it has drawn what it was sent.
        QGuiApplication::sync();
        timespec used{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
        std::printf("first paint %.3f\n", used.tv_sec * 1e3 + used.tv_nsec * 1e-6);
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }

    bool done_ = false;
};

}  // namespace detail

// Call once the application object exists, before its first window shows.
inline void ReportFirstPaintIfAsked()
{
    if (qEnvironmentVariableIsEmpty("TK_QUIT_AFTER_FIRST_PAINT"))
        return;
    qApp->installEventFilter(new detail::FirstPaintWatch(qApp));
}

}  // namespace tk
