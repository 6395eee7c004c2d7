/*
 * Holds a captioned group of radio buttons laid out column by column, with a button group that
 * numbers each button by its place in the list. ItemIndex reads the checked number. SetItemIndex
 * checks a button itself, with settingIndex_ keeping the toggled handler quiet, and then runs
 * OnClick once. Clearing the choice runs no OnClick. The buttons are placed again whenever the
 * font changes.
 */
#include "toolkit/Controls.h"

#include "toolkit/CaptionedFrame.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFontMetrics>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace tk {

RadioGroup::RadioGroup(QWidget* parent, int x, int y, int width, int height, const QString& caption,
                       const QStringList& items, int columns)
    : Control(caption, parent), group_(new QButtonGroup(this)), columns_(std::max(columns, 1))
{
    setGeometry(x, y, width, height);
    for (int i = 0; i < items.size(); ++i) {
        auto* item = new QRadioButton(items[i], this);
        group_->addButton(item, i);
        items_.push_back(item);
    }
    ArrangeItems();
    // A button turns checked only when another item is chosen, never when the
    // current one is clicked again.
    connect(group_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked && !settingIndex_)
            RunGuarded(OnClick);
    });
}

int RadioGroup::ItemIndex() const { return group_->checkedId(); }

void RadioGroup::SetItemIndex(int index)
{
    const int last = static_cast<int>(items_.size()) - 1;
    // Out-of-range indices are clamped, so anything below -1 clears the choice and anything past
    // the end picks the last item.
    index = std::clamp(index, -1, last);
    if (index == ItemIndex())
        return;
    if (index < 0) {
        // An exclusive group keeps its checked button: lift exclusivity to clear it.
        group_->setExclusive(false);
        // A button is checked here, since ItemIndex is not already -1.
        group_->checkedButton()->setChecked(false);
        group_->setExclusive(true);
        return;
    }
    settingIndex_ = true;
    items_[index]->setChecked(true);
    settingIndex_ = false;
    RunGuarded(OnClick);
}

QRadioButton* RadioGroup::Item(int index) const { return items_.at(index); }

void RadioGroup::changeEvent(QEvent* event)
{
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        ArrangeItems();
}

void RadioGroup::ArrangeItems()
{
    // Column by column, each item one row's share of the room under the caption.
    if (items_.empty())
        return;
    const int count = static_cast<int>(items_.size());
    // For example, 5 items, 2 columns and a height of 100 with 16-pixel text give 3 per column, 79
    // pixels of room, items 26 high, and a top of 17.
    const int perColumn = (count + columns_ - 1) / columns_;
    const int itemWidth = (width() - 10) / columns_;
    const int textHeight = fontMetrics().height();
    const int room = height() - textHeight - 5;
    const int itemHeight = room / perColumn;
    const int top = textHeight + 1 + (room % perColumn) / 2;
    for (int i = 0; i < count; ++i)
        items_[i]->setGeometry((i / perColumn) * itemWidth + 8, (i % perColumn) * itemHeight + top, itemWidth,
                               itemHeight);
}

void RadioGroup::paintEvent(QPaintEvent*) { detail::PaintCaptionedFrame(this, title()); }

}  // namespace tk
