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
    int fitting = QFont::UltraCondensed + 1;  // fits, or no wider stretch does
    int tooWide = QFont::Unstretched + 1;     // does not fit
    // The text's width at `fitting` and at `tooWide`; 0 until measured there.
    int fittingWidth = 0;
    int tooWideWidth = 0;
    const auto narrowDown = [&](int stretch) {
        narrowed.setStretch(stretch);
        const int width = QFontMetrics(narrowed.resolve(font()), this).horizontalAdvance(widest);
        (width <= room ? fitting : tooWide) = stretch;
        (width <= room ? fittingWidth : tooWideWidth) = width;
    };
    // The text narrows with the stretch, so the widest stretch that fits is
    // searched for rather than tried one by one: every stretch measured costs a
    // font match, a few tenths of a millisecond at start. A guess takes the width
    // as growing in step with the stretch and rounded to whole pixels, and puts
    // the stretch where it reaches the room: the first from the face's width at
    // its own stretch (taken as the normal one), the next ones between the
    // stretches measured on either side, or from the one measured (a narrow
    // face's own stretch is narrower than normal). After four guesses the rest
    // is found by halving. The narrowest stretch is the answer both when it fits
    // and when nothing does, so it is never measured.
    const double reach = room + 0.5;
    const int ownWidth = std::max(1, fontMetrics().horizontalAdvance(widest));
    for (int guesses = 0; tooWide - fitting > 1; ++guesses) {
        double next = fitting + (tooWide - fitting) / 2;
        if (guesses < 4) {
            if (fittingWidth > 0 && tooWideWidth > 0)
                next =
                    fitting + (reach - fittingWidth) * (tooWide - fitting) / std::max(1, tooWideWidth - fittingWidth);
            else if (tooWideWidth > 0)
                next = tooWide * reach / tooWideWidth;
            else if (fittingWidth > 0)
                next = fitting * reach / fittingWidth;
            else
                next = static_cast<int>(QFont::Unstretched) * reach / ownWidth;
        }
        narrowDown(std::clamp(static_cast<int>(next), fitting + 1, tooWide - 1));
    }
    narrowed.setStretch(fitting);
    setFont(narrowed);
}

}  // namespace tk
