#include "toolkit/Controls.h"

#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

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
    // stretch that fits, down to half the normal width (the narrowest tried when
    // none fits). Only the stretch is set, so that family and size still come
    // from the form.
    QFont narrowed;
    const auto fits = [&](int stretch) {
        narrowed.setStretch(stretch);
        return QFontMetrics(narrowed.resolve(font()), this).horizontalAdvance(widest) <= room;
    };
    // The text narrows with the stretch, so the widest stretch that fits is
    // searched for rather than tried one by one (every stretch measured costs a
    // font match, a few tenths of a millisecond at start): first the stretch
    // that scales the text to the room and its neighbour, then by halving.
    // The narrowest stretch is the answer both when it fits and when nothing
    // does, so it is never measured.
    int fitting = QFont::UltraCondensed + 1;  // fits, or no wider stretch does
    int tooWide = QFont::Unstretched + 1;     // does not fit
    const auto narrowDown = [&](int stretch) {
        if (stretch > fitting && stretch < tooWide)
            (fits(stretch) ? fitting : tooWide) = stretch;
    };
    const int guess = QFont::Unstretched * room / std::max(1, fontMetrics().horizontalAdvance(widest));
    narrowDown(guess);
    narrowDown(fitting == guess ? guess + 1 : guess - 1);
    while (tooWide - fitting > 1)
        narrowDown(fitting + (tooWide - fitting) / 2);
    narrowed.setStretch(fitting);
    setFont(narrowed);
}

}  // namespace tk
