#include "Controls.h"

namespace tk {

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

}  // namespace tk
