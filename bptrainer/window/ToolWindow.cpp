#include "window/ToolWindow.h"

#include <QKeyEvent>
#include <QScreen>
#include <algorithm>

namespace bptrainer {

namespace {

constexpr int Gap = 6;  // between the trainer and a tool window

}  // namespace

ToolWindow::ToolWindow(QWidget* owner, const QString& caption) : owner_(owner)
{
    SetCaption(caption);
    SetBorder(Border::Sizeable);
    SetCentredOnFirstShow(false);
    // A tool window: above its owner, without a taskbar entry of its own, closed
    // (hidden) with the owner's program.
    setParent(owner, windowFlags() | Qt::Tool);
}

void ToolWindow::OpenWithFocus(QWidget* focus)
{
    if (!placed_ && owner_ != nullptr)
        PlaceBesideOwner();
    placed_ = true;
    Show();
    // The window takes the keyboard at once, also when it was shown before.
    activateWindow();
    focus->setFocus(Qt::OtherFocusReason);
}

// Right of the trainer if the screen has room there, else left of it, else at
// the screen's right edge; level with the trainer's top.
void ToolWindow::PlaceBesideOwner()
{
    const QRect trainer = owner_->frameGeometry();
    QScreen* screen = owner_->screen();
    if (screen == nullptr)
        return;
    const QRect available = screen->availableGeometry();
    const QSize outer = frameGeometry().size();
    int x = trainer.right() + 1 + Gap;
    if (x + outer.width() > available.right() + 1)
        x = trainer.left() - Gap - outer.width();
    if (x < available.left())
        x = available.right() + 1 - outer.width();
    const int y =
        std::clamp(trainer.top(), available.top(), std::max(available.top(), available.bottom() + 1 - outer.height()));
    move(x, y);
}

void ToolWindow::keyPressEvent(QKeyEvent* event)
{
    // A tool window closes with Escape.
    if (event->key() == Qt::Key_Escape) {
        Close();
        event->accept();
        return;
    }
    tk::Form::keyPressEvent(event);
}

void ToolWindow::closeEvent(QCloseEvent* event)
{
    // Closed while it had the keyboard: the trainer takes it back, on every
    // platform, at the control that had it before this window opened.
    const bool active = isActiveWindow();
    tk::Form::closeEvent(event);
    if (active && owner_ != nullptr && owner_->isVisible())
        owner_->activateWindow();
}

}  // namespace bptrainer
