#include "toolkit/Controls.h"

#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionFrame>

namespace tk {
namespace {

// QLineEdit keeps its text this far from the sides of its contents.
constexpr int TextMargin = 2;

}  // namespace

Edit::Edit(QWidget* parent, int x, int y, int width, int height) : Control(parent)
{
    setGeometry(x, y, width, height);
    // Typing, pasting, undo: every change not made by SetText.
    connect(this, &QLineEdit::textChanged, this, [this](const QString&) {
        if (!settingText_)
            RunGuarded(OnChange);
    });
}

QString Edit::Text() const { return text(); }

void Edit::SetText(const QString& text)
{
    if (text == this->text())
        return;
    settingText_ = true;
    setText(text);
    settingText_ = false;
    setCursorPosition(0);  // a narrow field shows the start of a long text
    // Fired from here, so that an exception of the handler travels back to the
    // caller through this call only.
    RunGuarded(OnChange);
}

void Edit::SetBorderless(bool borderless) { setFrame(!borderless); }

void Edit::SetColors(const QColor& text, const QColor& background)
{
    QPalette p = palette();
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Base, background);
    setPalette(p);
}

void Edit::SetWidestText(const QString& widest)
{
    setTextMargins(-TextMargin, 0, -TextMargin, 0);
    QStyleOptionFrame option;
    initStyleOption(&option);
    const int room = style()->subElementRect(QStyle::SE_LineEditContents, &option, this).width();
    if (fontMetrics().horizontalAdvance(widest) <= room)
        return;
    // Qt draws a face at another stretch than its own by scaling it: the widest
    // stretch that fits, down to half the normal width. Only the stretch is set,
    // so that family and size still come from the form.
    QFont narrowed;
    for (int stretch = QFont::Unstretched; stretch > QFont::UltraCondensed; --stretch) {
        narrowed.setStretch(stretch);
        if (QFontMetrics(narrowed.resolve(font()), this).horizontalAdvance(widest) <= room)
            break;
    }
    setFont(narrowed);
}

}  // namespace tk
