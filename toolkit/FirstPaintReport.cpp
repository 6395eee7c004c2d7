#include "toolkit/FirstPaintReport.h"

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <qguiapplication_platform.h>
#include <xcb/xcb.h>

namespace tk {
namespace {

// Waits until the window system has handled every request sent so far. On X a
// request that needs a reply goes through the same connection as the pictures
// and the server answers in order. This runs no Qt events, unlike
// QGuiApplication::sync(): work the program has queued for after its first
// window (AfterFirstPaint) must not count as start-up.
void RoundTripToWindowSystem()
{
    // Offscreen there is no window system to wait for (Qt's offscreen platform
    // may still answer for X, with no connection).
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr)
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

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
        RoundTripToWindowSystem();
        timespec used{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
        std::printf("first paint %.3f\n", used.tv_sec * 1e3 + used.tv_nsec * 1e-6);
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }

    bool done_ = false;
};

}  // namespace

void ReportFirstPaintIfAsked()
{
    if (qEnvironmentVariableIsEmpty("TK_QUIT_AFTER_FIRST_PAINT"))
        return;
    qApp->installEventFilter(new FirstPaintWatch(qApp));
}

}  // namespace tk
