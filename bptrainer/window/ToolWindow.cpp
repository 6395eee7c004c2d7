#include "window/ToolWindow.h"

#include "toolkit/ToolWindowPlace.h"

#include <QKeyEvent>

namespace bptrainer {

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
        tk::PlaceBesideOwner(this, owner_);
    placed_ = true;
    Show();
    // The window takes the keyboard at once, also when it was shown before.
    activateWindow();
    focus->setFocus(Qt::OtherFocusReason);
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
