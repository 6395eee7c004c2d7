/*
 * Holds callbacks until a top-level window's first paint, then runs them two event-loop turns
 * later. One filter object per application, installed on the application object, catches that
 * paint event. Work added after the paint goes straight into a queued call instead of the list.
 */
#include "toolkit/AfterFirstPaint.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <utility>
#include <vector>

namespace tk {
namespace {

class FirstPaintWait : public QObject {
public:
    explicit FirstPaintWait(QObject* parent) : QObject(parent) { parent->installEventFilter(this); }

    void Add(std::function<void()> work)
    {
        if (painted_)
            QMetaObject::invokeMethod(this, std::move(work), Qt::QueuedConnection);
        else
            waiting_.push_back(std::move(work));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only a paint event of a top-level window counts; every event passes on untouched.
        if (event->type() != QEvent::Paint || !watched->isWidgetType() || !static_cast<QWidget*>(watched)->isWindow())
            return false;
        // Removed at once, so later paints do not schedule RunWaiting again.
        parent()->removeEventFilter(this);
        painted_ = true;
        // Two nested queued calls put RunWaiting two turns after this paint event.
        QMetaObject::invokeMethod(
            this,
            [this] {
                QMetaObject::invokeMethod(
                    this, [this] { RunWaiting(); }, Qt::QueuedConnection);
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    void RunWaiting()
    {
        std::vector<std::function<void()>> works;
        works.swap(waiting_);
        for (const std::function<void()>& work : works)
            work();
    }

    bool painted_ = false;
    std::vector<std::function<void()>> waiting_;
};

}  // namespace

void AfterFirstPaint(std::function<void()> work)
{
    // One per application object, its child: a new application (the next window
    // test) waits for its own first paint.
    static QPointer<FirstPaintWait> wait;
    // A new object when the old one died with its application or belongs to another one.
    if (wait == nullptr || wait->parent() != qApp)
        wait = new FirstPaintWait(qApp);
    wait->Add(std::move(work));
}

}  // namespace tk
