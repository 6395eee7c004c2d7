#pragma once
// Checks that every text of a window is shown whole: each text measured with its
// control's font against the room the control's style gives it, kept inside the
// frame or window around it, and neither covered by a control stacked above it
// nor overlapping another text.
//
// Texts measured: labels (plain, wrapped or in a fixed box), edit fields (their
// text, or the texts a test says they show), the items of a drop-down list against
// its text field, push buttons (beside their icon), radio buttons, group captions
// and the lines of a memo (each must fit without wrapping). Charts draw their own
// texts and are not looked into.
//
// Given an open popup menu instead of a window, it checks each item: the room
// the menu gives it holds what the style needs for its text (and a submenu's
// arrow), and the menu lies whole on its screen.

#include <QHash>
#include <QRect>
#include <QString>
#include <QStringList>
#include <vector>

class QWidget;

namespace tk::testing {

class TextFit {
public:
    explicit TextFit(const QWidget* window);

    // The texts `control` (a label, an edit field or a list) shows in normal use,
    // measured besides the one it shows now: the longest of them must fit.
    void SetTexts(const QWidget* control, const QStringList& texts);
    // `control` shows only part of its text on purpose; its cuts are listed with
    // the reason instead of being reported. A cut allowed but not met is reported.
    void AllowCut(const QWidget* control, const QString& reason);

    // One line per fault: where, which text, what is wrong. Empty when all fit.
    QStringList Problems() const;
    // One line per allowed cut met: where, which text, the reason.
    QStringList AllowedCuts() const;

private:
    struct Placed {
        const QWidget* control;
        QString text;
        QRect ink;   // where the visible part of the text is drawn, window coordinates
        QRect room;  // the room the control gives it, window coordinates
    };
    void Measure() const;
    void Collect(const QWidget* control, std::vector<Placed>& texts) const;
    QStringList TextsOf(const QWidget* control, const QString& shown) const;
    void Report(const QWidget* control, const QString& fault) const;

    const QWidget* window_;
    QHash<const QWidget*, QStringList> texts_;
    QHash<const QWidget*, QString> allowed_;
    mutable QStringList problems_;
    mutable QStringList allowedCuts_;
    mutable bool measured_ = false;
};

}  // namespace tk::testing
