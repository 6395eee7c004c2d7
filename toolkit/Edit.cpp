#include "toolkit/Controls.h"

#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <limits>
#include <utility>

namespace tk {
namespace {

// QLineEdit keeps its text this far from the sides of its contents.
constexpr int TextMargin = 2;

}  // namespace

Edit::Edit(QWidget* parent, int x, int y, int width, int height) : Control(parent)
{
    setGeometry(x, y, width, height);
    connect(this, &QLineEdit::textChanged, this, [this](const QString&) {
        NarrowToWidestText();
        // Typing, pasting, undo: every change not made by SetText.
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
    // Choosing the letters measures the text at several stretches, each a font
    // match: about a millisecond, which an empty field at start need not cost.
    widest_ = widest;
    if (!text().isEmpty() || hasFocus())
        NarrowToWidestText();
}

void Edit::focusInEvent(QFocusEvent* event)
{
    NarrowToWidestText();  // before the cursor is drawn
    QLineEdit::focusInEvent(event);
}

void Edit::NarrowToWidestText()
{
    if (widest_.isEmpty())
        return;
    const QString widest = std::exchange(widest_, QString());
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
    // The text narrows with the stretch, so the widest stretch that fits is
    // searched for rather than tried one by one: every stretch measured costs a
    // font match, a few tenths of a millisecond at start. A guess takes the width
    // as a scale times the stretch, each glyph rounded to whole pixels: every
    // width measured bounds the scale, and the guess puts the stretch where the
    // middle of those bounds reaches the room. The first guess takes the scale
    // from the face's width at its own stretch (taken as the normal one; a narrow
    // face's own stretch is narrower). When the bounds disagree, or after four
    // guesses, the rest is found by halving. The narrowest stretch is the answer
    // both when it fits and when nothing does, so it is never measured.
    const double reach = room + 0.5;
    const double rounding = 0.5 * std::max<qsizetype>(1, widest.size());
    double scaleLow = 0;
    double scaleHigh = std::numeric_limits<double>::infinity();
    const auto narrowDown = [&](int stretch) {
        narrowed.setStretch(stretch);
        const int width = QFontMetrics(narrowed.resolve(font()), this).horizontalAdvance(widest);
        (width <= room ? fitting : tooWide) = stretch;
        scaleLow = std::max(scaleLow, (width - rounding) / stretch);
        scaleHigh = std::min(scaleHigh, (width + rounding) / stretch);
    };
    const int ownWidth = std::max(1, fontMetrics().horizontalAdvance(widest));
    for (int guesses = 0; tooWide - fitting > 1; ++guesses) {
        double next = fitting + (tooWide - fitting) / 2;
        if (guesses == 0)
            next = static_cast<int>(QFont::Unstretched) * reach / ownWidth;
        else if (guesses < 4 && scaleLow <= scaleHigh)
            next = reach / ((scaleLow + scaleHigh) / 2);
        narrowDown(std::clamp(static_cast<int>(next), fitting + 1, tooWide - 1));
    }
    narrowed.setStretch(fitting);
    setFont(narrowed);
}

}  // namespace tk
