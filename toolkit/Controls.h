#pragma once
// The controls the windows are built from. Each is a thin class over a Qt widget,
// created on a parent (a Form or a GroupBox) at client coordinates, and each
// fires its events exactly as the windows expect (see the comment of each event).

#include "toolkit/Control.h"
#include "toolkit/Handler.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QStringList>
#include <functional>
#include <vector>

class QButtonGroup;
class QRadioButton;

namespace tk {

namespace detail {
class TrackBarAccessible;
}

// A label sized to its text (unless wrapped); transparent by default.
class Label : public Control<QLabel> {
    Q_OBJECT
public:
    Label(QWidget* parent, int x, int y, const QString& caption = {});
    void SetCaption(const QString& caption);
    QString Caption() const;
    void SetColor(const QColor& color);
    // Wrapped and/or centred text in a fixed box of width x height.
    void SetWrapped(int width, int height, bool centred);
    void SetCentred(bool centred);
    // A fixed box of width x height instead of the size of the text (not wrapped).
    void SetBox(int width, int height);
    // Whether the label takes the size of its text (neither wrapped nor boxed).
    bool AutoSize() const;

    Handler OnClick;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool autoSize_ = true;  // sized to its text
    void FitToText();
};

// A slider. OnChange fires on every scroll action of the user (arrow keys by 1,
// page keys by 2, wheel, drag), even when the position did not change, after the
// new position is set; and when code sets a different position.
class TrackBar : public Control<QSlider> {
    Q_OBJECT
public:
    enum class TickSide { None, LeftOrTop, RightOrBelow };
    TrackBar(QWidget* parent, int x, int y, int width, int height, Qt::Orientation orientation);
    void SetRange(int minimum, int maximum);
    void SetTicks(int every, TickSide side);
    void SetThumbLength(int pixels);
    int Position() const;
    void SetPosition(int position);

    // What a screen reader hears of the slider instead of its bare position: the
    // text `shownText` gives (what the window shows of the value, in the user's
    // decimal separator) as the slider's description and value text, renewed after
    // every change, once OnChange has run; and as its number, the position divided
    // by `positionsPerUnit`, in which unit a screen reader also sets it.
    void SetValueText(std::function<QString()> shownText, int positionsPerUnit = 1);

    Handler OnChange;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class detail::TrackBarAccessible;
    void ApplyUserAction();
    void Changed();  // OnChange, then what a screen reader hears
    double ValueAt(int position) const;

    std::function<QString()> shownText_;
    int positionsPerUnit_ = 1;
};

// A drop-down list with an editable text field. Setting the item index from code
// fires nothing; a user's choice fires OnChange; typing into the text field fires
// OnChange and the index then reads -1. Enter never adds the typed text as an item.
class ComboBox : public Control<QComboBox> {
    Q_OBJECT
public:
    ComboBox(QWidget* parent, int x, int y, int width, const QStringList& items);
    int ItemIndex() const;
    void SetItemIndex(int index);
    QString Text() const;
    // From now on a chosen item wider than the text field shows its start, not its end.
    void ShowChosenItemFromItsStart();

    Handler OnChange;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool typed_ = false;
};

// A one-line edit field. Setting a different text fires OnChange at once, inside
// SetText; setting the same text fires nothing; typing fires it too.
class Edit : public Control<QLineEdit> {
    Q_OBJECT
public:
    Edit(QWidget* parent, int x, int y, int width, int height);
    QString Text() const;
    void SetText(const QString& text);
    void SetBorderless(bool borderless);
    void SetColors(const QColor& text, const QColor& background);
    // Keeps `widest`, the widest text the field shows, whole in a field too narrow
    // for it: the text runs up to the frame and its letters are drawn narrower.
    // The narrower letters are chosen when the field first shows a text or a
    // cursor (an empty field without the focus shows nothing they change): at
    // once if it already does.
    void SetWidestText(const QString& widest);

    Handler OnChange;

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    void NarrowToWidestText();

    bool settingText_ = false;  // SetText fires OnChange itself
    QString widest_;            // what SetWidestText still has to narrow the letters for
};

// A multi-line text, read-only or editable; lines kept exactly (trailing blanks too).
// Tab moves on to the next control, even in an editable memo.
class Memo : public Control<QPlainTextEdit> {
    Q_OBJECT
public:
    Memo(QWidget* parent, int x, int y, int width, int height, const QStringList& lines, bool readOnly);
    QStringList Lines() const;
};

// An option group: a captioned frame of radio items in one or more columns.
// Setting the index from code to another item fires OnClick, to -1 fires nothing;
// a user's click on another item fires OnClick, on the current item nothing.
class RadioGroup : public Control<QGroupBox> {
    Q_OBJECT
public:
    RadioGroup(QWidget* parent, int x, int y, int width, int height, const QString& caption, const QStringList& items,
               int columns = 1);
    int ItemIndex() const;
    void SetItemIndex(int index);
    QRadioButton* Item(int index) const;

    Handler OnClick;

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void ArrangeItems();

    QButtonGroup* group_;
    std::vector<QRadioButton*> items_;
    int columns_;
    bool settingIndex_ = false;  // SetItemIndex fires OnClick itself
};

// A push button or bitmap button. A disabled button fires nothing.
class Button : public Control<QPushButton> {
    Q_OBJECT
public:
    enum class Glyph { None, Ok, Abort };
    Button(QWidget* parent, int x, int y, int width, int height, const QString& caption, Glyph glyph = Glyph::None);

    Handler OnClick;

protected:
    void keyPressEvent(QKeyEvent* event) override;  // Enter presses a focused button
};

// A captioned frame; controls created on it use its client coordinates.
class GroupBox : public Control<QGroupBox> {
    Q_OBJECT
public:
    GroupBox(QWidget* parent, int x, int y, int width, int height, const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tk
