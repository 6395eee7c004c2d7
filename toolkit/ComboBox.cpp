#include "toolkit/Controls.h"

#include "toolkit/ControlStyle.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>

namespace tk {

ComboBox::ComboBox(QWidget* parent, int x, int y, int width, const QStringList& items) : Control(parent)
{
    setStyle(detail::ControlStyle());  // a narrow arrow button, a wide text field
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    addItems(items);
    setCurrentIndex(-1);
    setGeometry(x, y, width, sizeHint().height());
    // QComboBox selects an item whose text was typed when editing ends (Enter,
    // focus lost); here typed text never selects anything.
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);

    connect(this, &QComboBox::activated, this, [this](int index) {
        typed_ = false;
        if (lineEdit()->text() != itemText(index))
            lineEdit()->setText(itemText(index));
        RunGuarded(OnChange);
    });
    connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString&) {
        typed_ = true;
        RunGuarded(OnChange);
    });
}

int ComboBox::ItemIndex() const { return typed_ ? -1 : currentIndex(); }

void ComboBox::SetItemIndex(int index)
{
    typed_ = false;
    setCurrentIndex(index);
    // setCurrentIndex leaves typed text when the index does not change.
    const QString text = index >= 0 && index < count() ? itemText(index) : QString();
    if (lineEdit()->text() != text)
        lineEdit()->setText(text);
}

QString ComboBox::Text() const { return currentText(); }

void ComboBox::ShowChosenItemFromItsStart()
{
    // The field otherwise scrolls to the cursor, which a choice leaves at the end.
    connect(this, &QComboBox::currentIndexChanged, this, [this] { lineEdit()->setCursorPosition(0); });
}

void ComboBox::keyPressEvent(QKeyEvent* event)
{
    // Enter belongs to the form (its default button) unless the list is open.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !view()->isVisible()) {
        event->ignore();
        return;
    }
    QComboBox::keyPressEvent(event);
}

}  // namespace tk
