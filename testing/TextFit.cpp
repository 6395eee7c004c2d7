/*
 * Finds the texts a window shows cut off or hidden. Measure runs on the first query and caches its
 * results until SetTexts or AllowCut clears measured_. It lists the window's controls and has
 * Collect place every text each control may show, in window coordinates with the room the
 * control's style gives it. It keeps the widest text per control and checks it against its room,
 * the frames around it, controls stacked above it and other controls' texts. Report files each
 * fault as a problem, or as an allowed cut for controls given AllowCut. A popup menu goes through
 * MenuProblems instead.
 */
#include "testing/TextFit.h"

#include "toolkit/CaptionedFrame.h"
#include "toolkit/Controls.h"
#include "toolkit/Picture.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStyleOptionMenuItem>
#include <QTextDocument>
#include <algorithm>

namespace tk::testing {
namespace {

// QLineEdit keeps its text this far from the sides of its contents (qlineedit_p.h).
constexpr int LineEditHorizontalMargin = 2;
// Push buttons put this much space between icon and text (QCommonStyle).
constexpr int ButtonIconSpacing = 4;

// Only trailing whitespace is dropped. Leading blanks stay because their width still moves the
// text: "  ab " becomes "  ab".
QString RightTrimmed(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1].isSpace())
        --end;
    return text.left(end);
}

// Returns the whitespace run at the start; an all-blank text is returned whole.
QString LeadingBlanks(const QString& text)
{
    qsizetype end = 0;
    while (end < text.size() && text[end].isSpace())
        ++end;
    return text.left(end);
}

// True for empty and all-whitespace texts, which draw nothing and are never measured.
bool IsBlank(const QString& text) { return RightTrimmed(text).isEmpty(); }

// The visible part of a one-line text drawn with `alignment` in `room`: from its
// first to its last non-blank character, a line high.
QRect InkOfLine(const QFontMetrics& metrics, const QString& text, const QRect& room, Qt::Alignment alignment)
{
    // Alignment flags other than HCenter/Right and VCenter/Bottom leave the text at the left and
    // top. With AlignHCenter, a 60 px text in a 100 px room starts 20 px in.
    const int width = metrics.horizontalAdvance(text);
    const int height = metrics.height();
    int left = room.left();
    if (alignment & Qt::AlignHCenter)
        left += (room.width() - width) / 2;
    else if (alignment & Qt::AlignRight)
        left += room.width() - width;
    int top = room.top();
    if (alignment & Qt::AlignVCenter)
        top += (room.height() - height) / 2;
    else if (alignment & Qt::AlignBottom)
        top += room.height() - height;
    // The ink skips the blanks at both ends. For "  ab", start is the width of two spaces and end
    // is the width of the whole text. The width is kept at least 1 px so the ink is never an empty
    // rectangle.
    const int start = metrics.horizontalAdvance(LeadingBlanks(text));
    const int end = metrics.horizontalAdvance(RightTrimmed(text));
    return QRect(left + start, top, std::max(end - start, 1), height);
}

QRect ToWindow(const QWidget* widget, const QWidget* window, const QRect& rect)
{
    // mapTo of the origin gives the widget's offset inside window, so window is expected to be
    // widget itself or one of its ancestors.
    return rect.translated(widget->mapTo(window, QPoint(0, 0)));
}

// Where a control shows in a fault report: its class, place and accessible name.
QString Describe(const QWidget* control, const QWidget* window)
{
    // Measure later matches allowed cuts by this text followed by a colon.
    const QRect place = ToWindow(control, window, control->rect());
    QString text = QString("%1 at (%2, %3) %4x%5")
                       .arg(control->metaObject()->className())
                       .arg(place.x())
                       .arg(place.y())
                       .arg(place.width())
                       .arg(place.height());
    if (!control->accessibleName().isEmpty())
        text += QString(" \"%1\"").arg(control->accessibleName());
    return text;
}

QString Size(const QRect& rect) { return QString("%1x%2").arg(rect.width()).arg(rect.height()); }

// The controls of a window: the widgets placed on the window or on a frame of it
// (the parts of a list, memo or chart are not controls of their own).
std::vector<const QWidget*> Controls(const QWidget* window)
{
    std::vector<const QWidget*> controls;
    // findChildren searches recursively. Of its results, only visible non-window widgets whose
    // parent is the window or a group box are kept. A label in a group box counts; a memo's
    // viewport does not.
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        const QWidget* parent = widget->parentWidget();
        if (!widget->isVisibleTo(window) || widget->isWindow())
            continue;
        if (parent == window || qobject_cast<const QGroupBox*>(parent) != nullptr)
            controls.push_back(widget);
    }
    return controls;
}

bool IsAncestor(const QWidget* ancestor, const QWidget* widget)
{
    // The walk starts from the parent, so a widget is never its own ancestor.
    for (const QWidget* w = widget->parentWidget(); w != nullptr; w = w->parentWidget())
        if (w == ancestor)
            return true;
    return false;
}

// Whether `upper` is drawn above `lower` (neither contains the other): siblings
// later in their parent's children are drawn later.
bool StackedAbove(const QWidget* upper, const QWidget* lower)
{
    // Climbs both ancestor chains until two ancestors share a parent, then compares their places
    // in that parent's children. It returns false when no such pair exists.
    for (const QWidget* a = upper; a != nullptr; a = a->parentWidget()) {
        for (const QWidget* b = lower; b != nullptr; b = b->parentWidget()) {
            if (a->parentWidget() != nullptr && a->parentWidget() == b->parentWidget()) {
                const QObjectList& siblings = a->parentWidget()->children();
                return siblings.indexOf(a) > siblings.indexOf(b);
            }
        }
    }
    return false;
}

// The room inside a frame that a text of a control on it must keep to: within the
// frame's lines and a pixel clear of them.
QRect InsideOf(const QWidget* container)
{
    // For a group box this is the inside its captioned frame reports, shrunk 1 px on each side.
    // Any other widget, the window included, gives its whole rect.
    if (qobject_cast<const QGroupBox*>(container) != nullptr)
        return tk::detail::CaptionedFrameInside(container).adjusted(1, 1, -1, -1);
    return container->rect();
}

// The room of a line edit's text, as QLineEdit::paintEvent lays it out.
QRect LineEditRoom(const QLineEdit* edit)
{
    // Rebuilds the frame option QLineEdit paints with, so SE_LineEditContents yields the same
    // rectangle. The text margins and a fixed 2 px per side come off it: a 100 px contents rect
    // with no text margins leaves 96 px.
    QStyleOptionFrame panel;
    panel.initFrom(edit);
    panel.rect = edit->contentsRect();
    panel.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, edit) : 0;
    panel.midLineWidth = 0;
    panel.state |= QStyle::State_Sunken;
    if (edit->isReadOnly())
        panel.state |= QStyle::State_ReadOnly;
    panel.features = QStyleOptionFrame::None;
    QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &panel, edit);
    contents = contents.marginsRemoved(edit->textMargins());
    return contents.adjusted(LineEditHorizontalMargin, 0, -LineEditHorizontalMargin, 0);
}

// The default and auto-default features are copied so that the style is asked for content
// rectangles with the same features the button paints with.
QStyleOptionButton ButtonOption(const QAbstractButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    if (const auto* push = qobject_cast<const QPushButton*>(button)) {
        if (push->isDefault())
            option.features |= QStyleOptionButton::DefaultButton;
        if (push->autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
    }
    return option;
}

// The faults of a popup menu's items: each item's room must hold what the style
// asks for its text (as QMenu sizes its items), and the menu must lie on its
// screen, where nothing of it is cut.
QStringList MenuProblems(const QMenu* menu)
{
    QStringList problems;
    const QFontMetrics metrics(menu->font());
    for (QAction* action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        QStyleOptionMenuItem option;
        option.initFrom(menu);
        option.text = action->text();
        option.menuItemType = action->menu() != nullptr ? QStyleOptionMenuItem::SubMenu : QStyleOptionMenuItem::Normal;
        option.checkType = QStyleOptionMenuItem::NotCheckable;
        option.maxIconWidth = 0;
        option.reservedShortcutWidth = 0;
        option.font = menu->font();
        // Ampersands are removed before measuring because they mark mnemonics rather than being
        // drawn.
        const QSize text(metrics.horizontalAdvance(QString(action->text()).remove('&')), metrics.height());
        // The style sizes a bare menu item around the text, with no icon column, check mark or
        // shortcut room. The height is then checked against the text's line height only.
        const QSize needed = menu->style()->sizeFromContents(QStyle::CT_MenuItem, &option, text, menu);
        // The item as laid out, within what the menu shows of it.
        const QRect room = menu->actionGeometry(action).intersected(menu->rect());
        // Because the item's geometry is first clipped to the menu rect, an item reaching past the
        // menu's edge is judged by its visible part.
        if (room.width() < needed.width() || room.height() < text.height())
            problems << QString("menu item \"%1\" needs %2x%3, has %4x%5")
                            .arg(action->text())
                            .arg(needed.width())
                            .arg(text.height())
                            .arg(room.width())
                            .arg(room.height());
    }
    if (const QScreen* screen = menu->screen()) {
        // frameGeometry includes the menu's frame, so the whole popup must lie inside the screen's
        // geometry. A menu without a screen skips this check.
        if (!screen->geometry().contains(menu->frameGeometry()))
            problems << QString("menu at %1,%2 %3x%4 runs beyond its screen")
                            .arg(menu->x())
                            .arg(menu->y())
                            .arg(menu->width())
                            .arg(menu->height());
    }
    return problems;
}

}  // namespace

TextFit::TextFit(const QWidget* window) : window_(window) {}

// Any change makes the next Problems or AllowedCuts call measure again.
void TextFit::SetTexts(const QWidget* control, const QStringList& texts)
{
    texts_[control] = texts;
    measured_ = false;
}

void TextFit::AllowCut(const QWidget* control, const QString& reason)
{
    allowed_[control] = reason;
    measured_ = false;
}

QStringList TextFit::Problems() const
{
    Measure();
    return problems_;
}

QStringList TextFit::AllowedCuts() const
{
    Measure();
    return allowedCuts_;
}

QStringList TextFit::TextsOf(const QWidget* control, const QString& shown) const
{
    // The shown text comes first, and duplicates and blank texts are dropped. A control showing ""
    // with no extra texts therefore yields an empty list, and nothing of it is measured.
    QStringList texts = texts_.value(control);
    texts.prepend(shown);
    texts.removeDuplicates();
    texts.removeIf(IsBlank);
    return texts;
}

void TextFit::Report(const QWidget* control, const QString& fault) const
{
    // Report is const because it is called while measuring; it writes only the mutable result
    // lists.
    const QString line = Describe(control, window_) + ": " + fault;
    if (allowed_.contains(control))
        allowedCuts_ << line + " -- allowed: " + allowed_.value(control);
    else
        problems_ << line;
}

void TextFit::Collect(const QWidget* control, std::vector<Placed>& texts) const
{
    // Each branch works out the room the control's style gives its text and the ink each candidate
    // text would take in it, following how that widget paints.
    const QFontMetrics metrics = control->fontMetrics();
    // A text placed at `ink` in `room` (both in the control's coordinates).
    auto place = [&](const QString& text, const QRect& ink, const QRect& room) {
        texts.push_back({control, text, ToWindow(control, window_, ink), ToWindow(control, window_, room)});
    };

    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        // contentsRect already excludes the frame. The label's margin is then taken off all four
        // sides, giving the room used both for alignment and for the fit check.
        const int margin = label->margin();
        const QRect box = label->contentsRect().adjusted(margin, margin, -margin, -margin);
        const auto* tkLabel = qobject_cast<const tk::Label*>(label);
        for (const QString& text : TextsOf(control, label->text())) {
            if (label->wordWrap()) {
                // Wrapped labels are measured by boundingRect with the label's alignment plus
                // TextWordWrap. A text too long even when wrapped comes out as ink taller than the
                // box.
                const int flags = int(label->alignment()) | Qt::TextWordWrap;
                place(text, metrics.boundingRect(box, flags, text), box);
            } else if (tkLabel != nullptr && tkLabel->AutoSize()) {
                // The label takes the size of whatever text it is given.
                const QRect own(box.topLeft(), QSize(metrics.horizontalAdvance(text), metrics.height()));
                place(text, InkOfLine(metrics, text, own, Qt::AlignLeft | Qt::AlignTop), own);
            } else {
                place(text, InkOfLine(metrics, text, box, label->alignment()), box);
            }
        }
    } else if (const auto* list = qobject_cast<const QComboBox*>(control)) {
        // Any item may become the current text, so every item is measured in the edit field's
        // room, together with the current text and any texts from SetTexts.
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->itemText(i);
        QRect room;
        const QWidget* field = list;
        // An editable list draws its text in its line edit, whose room is mapped into the list's
        // coordinates. A non-editable list draws in the style's edit-field sub-control.
        if (list->lineEdit() != nullptr) {
            field = list->lineEdit();
            room = ToWindow(field, list, LineEditRoom(list->lineEdit()));
        } else {
            QStyleOptionComboBox option;
            option.initFrom(list);
            option.editable = false;
            room = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
        }
        QStringList shown = TextsOf(control, list->currentText());
        shown.append(items);
        shown.removeDuplicates();
        for (const QString& text : shown)
            place(text, InkOfLine(metrics, text, room, Qt::AlignLeft | Qt::AlignVCenter), room);
    } else if (const auto* edit = qobject_cast<const QLineEdit*>(control)) {
        const QRect room = LineEditRoom(edit);
        for (const QString& text : TextsOf(control, edit->text()))
            place(text, InkOfLine(metrics, text, room, edit->alignment()), room);
    } else if (const auto* button = qobject_cast<const QPushButton*>(control)) {
        const QStyleOptionButton option = ButtonOption(button);
        const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        if (!IsBlank(button->text())) {
            // Icon and text are centred together; the pair must fit.
            const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + ButtonIconSpacing;
            const int width = icon + metrics.horizontalAdvance(button->text());
            const int height = std::max(metrics.height(), button->icon().isNull() ? 0 : button->iconSize().height());
            // Example: a 16 px icon plus 4 px spacing and a 60 px text give 80 px, which, centred
            // in a 100 px room, start 10 px in.
            const QRect ink(room.left() + (room.width() - width) / 2, room.top() + (room.height() - height) / 2, width,
                            height);
            place(button->text(), ink, room);
        }
    } else if (const auto* option = qobject_cast<const QRadioButton*>(control)) {
        const QStyleOptionButton styleOption = ButtonOption(option);
        // SE_RadioButtonContents leaves out the indicator, so the text is measured in the space
        // beside it.
        const QRect room = option->style()->subElementRect(QStyle::SE_RadioButtonContents, &styleOption, option);
        if (!IsBlank(option->text()))
            place(option->text(), InkOfLine(metrics, option->text(), room, Qt::AlignLeft | Qt::AlignVCenter), room);
    } else if (const auto* memo = qobject_cast<const QPlainTextEdit*>(control)) {
        // Every line must fit the width, so that none wraps in mid-sentence.
        const QWidget* viewport = memo->viewport();
        // Only the sides lose the document margin. The lines are checked here one by one, and the
        // memo then adds its whole room as a single placed text for the frame and overlap checks.
        const int margin = int(memo->document()->documentMargin());
        const QRect room = ToWindow(viewport, memo, viewport->rect().adjusted(margin, 0, -margin, 0));
        for (const QString& line : memo->toPlainText().split('\n')) {
            // Trailing blanks do not count against the width.
            const int width = metrics.horizontalAdvance(RightTrimmed(line));
            if (width > room.width())
                Report(control, QString("line \"%1\" needs %2 px, has %3").arg(line).arg(width).arg(room.width()));
        }
        place("(the memo's text)", room, room);
    }

    if (const auto* box = qobject_cast<const QGroupBox*>(control)) {
        // This is a separate if rather than another branch, so it runs for any group box. Its
        // caption room starts at CaptionLeft and ends at the inside's right edge, one line high at
        // the top.
        const QRect inside = tk::detail::CaptionedFrameInside(box);
        const QRect room(tk::detail::CaptionLeft, 0, inside.right() - tk::detail::CaptionLeft, metrics.height());
        if (!IsBlank(box->title()))
            place(box->title(), InkOfLine(metrics, box->title(), room, Qt::AlignLeft | Qt::AlignTop), room);
    }
}

void TextFit::Measure() const
{
    if (measured_)
        return;
    // measured_ is set before the work, so later calls return the cached lists untouched.
    measured_ = true;
    problems_.clear();
    allowedCuts_.clear();
    // A popup menu gets only the menu checks. The allowed-cut bookkeeping at the end does not run
    // for it.
    if (const auto* menu = qobject_cast<const QMenu*>(window_)) {
        problems_ = MenuProblems(menu);
        return;
    }

    const std::vector<const QWidget*> controls = Controls(window_);
    std::vector<Placed> texts;
    for (const QWidget* control : controls) {
        // Of the texts a control shows, the widest (from the same start, or centred
        // in the same room) covers all the others.
        std::vector<Placed> shown;
        Collect(control, shown);
        // Keeps one text per control; a control with no texts adds nothing.
        const auto widest = std::max_element(
            shown.begin(), shown.end(), [](const Placed& a, const Placed& b) { return a.ink.width() < b.ink.width(); });
        if (widest != shown.end())
            texts.push_back(*widest);
    }

    for (const Placed& placed : texts) {
        const QString what = QString("\"%1\" (%2)").arg(placed.text, Size(placed.ink));
        // Within the control's own room ...
        if (!placed.room.contains(placed.ink))
            Report(placed.control, QString("%1 does not fit its room of %2").arg(what, Size(placed.room)));
        // ... within every frame around it and the window ...
        for (const QWidget* container = placed.control->parentWidget(); container != nullptr;
             container = container->parentWidget()) {
            // Walks outwards from the parent. It stops at the first frame that fails to hold the
            // ink, so one overflow is reported once, and it also stops at the window.
            const QRect inside = ToWindow(container, window_, InsideOf(container));
            if (!inside.contains(placed.ink)) {
                Report(placed.control,
                       QString("%1 runs beyond %2").arg(what, container == window_ ? "the window" : "its frame"));
                break;
            }
            if (container == window_)
                break;
        }
        // ... under no control stacked above it (pictures are drawn transparent and
        // labels are measured as texts) ...
        for (const QWidget* other : controls) {
            // The control itself, its ancestors and descendants, labels and pictures are skipped.
            // Any other control drawn later whose rect touches the ink is reported.
            if (other == placed.control || IsAncestor(other, placed.control) || IsAncestor(placed.control, other) ||
                qobject_cast<const QLabel*>(other) != nullptr || qobject_cast<const tk::Picture*>(other) != nullptr)
                continue;
            if (StackedAbove(other, placed.control) && ToWindow(other, window_, other->rect()).intersects(placed.ink))
                Report(placed.control, QString("%1 lies under %2").arg(what, Describe(other, window_)));
        }
    }
    // ... and clear of every other control's texts.
    for (size_t i = 0; i < texts.size(); ++i) {
        // Each pair of texts is compared once. The fault goes to b when b has an allowed cut and
        // to a otherwise, so an overlap counts as allowed when either control may be cut.
        for (size_t j = i + 1; j < texts.size(); ++j) {
            const Placed& a = texts[i];
            const Placed& b = texts[j];
            if (a.control == b.control || !a.ink.intersects(b.ink))
                continue;
            const QString fault =
                QString("\"%1\" overlaps \"%2\" of %3").arg(a.text, b.text, Describe(b.control, window_));
            Report(allowed_.contains(b.control) ? b.control : a.control, fault);
        }
    }

    // Every control given AllowCut must have produced at least one allowed-cut line starting with
    // its description; otherwise that becomes a problem.
    for (auto it = allowed_.constBegin(); it != allowed_.constEnd(); ++it) {
        const QString prefix = Describe(it.key(), window_) + ":";
        const bool met = std::any_of(allowedCuts_.cbegin(), allowedCuts_.cend(),
                                     [&](const QString& line) { return line.startsWith(prefix); });
        if (!met)
            problems_ << prefix + " a cut is allowed but none was met (" + it.value() + ")";
    }
}

}  // namespace tk::testing
