/*
 * A plain-text label that, while autoSize_ is set, resizes itself to its text after every caption
 * or font change. SetWrapped and SetBox give it a fixed box instead, and later texts no longer
 * change its size. A left-button release inside the label runs OnClick through RunGuarded.
 */
#include "toolkit/Controls.h"

#include <QEvent>
#include <QMouseEvent>

namespace tk {

Label::Label(QWidget* parent, int x, int y, const QString& caption) : Control(parent)
{
    // Plain text, so a caption that contains markup is shown as it is written and never as rich
    // text.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    move(x, y);
    SetCaption(caption);
}

void Label::SetCaption(const QString& caption)
{
    setText(caption);
    // Resizes only while autoSize_ holds; in a fixed box the new text keeps the old size.
    FitToText();
}

QString Label::Caption() const { return text(); }

void Label::SetColor(const QColor& color)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    setPalette(p);
}

void Label::SetWrapped(int width, int height, bool centred)
{
    // Cleared first, so that a later caption or font change cannot undo the given width and
    // height.
    autoSize_ = false;
    setWordWrap(true);
    resize(width, height);
    SetCentred(centred);
}

void Label::SetCentred(bool centred) { setAlignment((centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop); }

void Label::SetBox(int width, int height)
{
    autoSize_ = false;
    setWordWrap(false);
    resize(width, height);
}

bool Label::AutoSize() const { return autoSize_; }

void Label::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    // The release position has to lie inside the label, so a press that is dragged out and
    // released elsewhere is not a click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        RunGuarded(OnClick);
}

void Label::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    // A new font changes sizeHint, so an auto-sized label takes its new size here.
    if (event->type() == QEvent::FontChange)
        FitToText();
}

void Label::FitToText()
{
    if (autoSize_)
        resize(sizeHint());
}

}  // namespace tk
