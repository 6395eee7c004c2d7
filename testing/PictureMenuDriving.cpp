/*
 * These helpers drive popup menus, the save dialog and the clipboard the way a user does, and read
 * back what was copied or saved. A right click is sent through the window handle; OpenPopupMenu
 * finds the menu it opened; ChooseMenuItem reaches an item with the arrow keys; CloseMenus presses
 * Escape until no popup is left. ForEachPictureMenu chains these steps for every picture. A
 * ChosenFiles object replaces the refusing save chooser while it exists and puts it back when
 * destroyed. ReadTables and ReadNumber parse copied text strictly.
 */
#include "testing/PictureMenuDriving.h"

#include "testing/TestSupport.h"
#include "testing/WindowDriving.h"
#include "toolkit/PictureMenu.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTest>
#include <QWindow>
#include <bit>
#include <charconv>
#include <cstdint>
#include <gtest/gtest.h>

namespace tk::testing {

void RightClick(QWidget* widget, QPoint position)
{
    // The point (-1, -1) stands for "none given" and becomes the widget's centre.
    if (position == QPoint(-1, -1))
        position = widget->rect().center();
    QWidget* window = widget->window();
    // The position is mapped into window coordinates: a widget at (10, 20) clicked at (5, 5)
    // receives the click at (15, 25).
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, Qt::NoModifier, widget->mapTo(window, position));
    ProcessEvents();
}

// This is nullptr when no popup is open or when the active popup is not a QMenu.
QMenu* OpenPopupMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

QStringList MenuItemTexts(const QMenu* menu)
{
    QStringList texts;
    if (menu == nullptr)
        return texts;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            texts << action->text();
    return texts;
}

QAction* MenuItem(const QMenu* menu, const QString& text)
{
    if (menu == nullptr)
        return nullptr;
    for (QAction* action : menu->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

void ChooseMenuItem(QMenu* menu, const QString& text)
{
    QAction* item = MenuItem(menu, text);
    if (item == nullptr) {
        ADD_FAILURE() << "no menu item " << text.toStdString();
        return;
    }
    // Down moves to the next enabled item (the first when none is active yet).
    for (qsizetype i = 0; i <= menu->actions().size() && menu->activeAction() != item; ++i)
        QTest::keyClick(menu, Qt::Key_Down);
    EXPECT_EQ(menu->activeAction(), item) << "the keys do not reach " << text.toStdString();
    // Right opens a submenu, which then becomes the active popup; Return triggers a plain item.
    QTest::keyClick(menu, item->menu() != nullptr ? Qt::Key_Right : Qt::Key_Return);
    ProcessEvents();
}

void CloseMenus()
{
    // Each Escape closes only the topmost popup, so the loop closes a submenu before its parent.
    while (QWidget* popup = QApplication::activePopupWidget()) {
        QTest::keyClick(popup, Qt::Key_Escape);
        ProcessEvents();
    }
    ProcessEvents();
}

void ForEachPictureMenu(QWidget* window, const std::function<void(QMenu&)>& check)
{
    const auto* pictures = window->findChild<PictureMenu*>();
    ASSERT_NE(pictures, nullptr) << "no picture menu";
    for (int i = 0; i < pictures->Count(); ++i) {
        RightClick(pictures->Picture(i).area.picture);
        QMenu* menu = OpenPopupMenu();
        ASSERT_NE(menu, nullptr) << pictures->Picture(i).title.toStdString();
        check(*menu);
        CloseMenus();
    }
    for (int i = 0; i < pictures->Count(); ++i) {
        // The window menu is opened once per picture. With more than one picture, each pass enters
        // that picture's submenu by its title; with a single picture, only the window menu itself
        // is checked.
        PressKey(window, Qt::Key_Menu);
        QMenu* menu = OpenPopupMenu();
        ASSERT_NE(menu, nullptr);
        check(*menu);
        if (pictures->Count() > 1) {
            ChooseMenuItem(menu, pictures->Picture(i).title);
            QMenu* submenu = OpenPopupMenu();
            // The submenu must be a new popup and not the window menu still being active.
            ASSERT_NE(submenu, menu);
            check(*submenu);
        }
        CloseMenus();
    }
}

void RefuseFileDialogs()
{
    // A cancelled choice is returned after the failure is recorded, so the code that asked for the
    // dialog continues.
    SetSaveChooser([](const SaveRequest& request) -> std::optional<SaveChoice> {
        ADD_FAILURE() << "unexpected file dialog: " << request.title.toStdString();
        return std::nullopt;
    });
}

ChosenFiles::ChosenFiles(QStringList paths) : paths_(std::move(paths))
{
    // The lambda captures this; the destructor reinstalls the refusing chooser so that the lambda
    // is never called after the object is gone.
    SetSaveChooser([this](const SaveRequest& request) -> std::optional<SaveChoice> {
        requests.push_back(request);
        if (paths_.isEmpty())
            return std::nullopt;
        const QString path = paths_.takeFirst();
        SaveChoice choice{path, 0};
        // The last kind whose suffix matches is chosen, and 0 is kept when none matches. For
        // "a.csv" with the kinds png and csv, the choice is 1.
        for (std::size_t i = 0; i < request.kinds.size(); ++i)
            if (QFileInfo(path).suffix() == request.kinds[i].suffix)
                choice.kind = static_cast<int>(i);
        return choice;
    });
}

ChosenFiles::~ChosenFiles() { RefuseFileDialogs(); }

QString ClipboardText() { return QApplication::clipboard()->text(); }

QImage ClipboardImage() { return QApplication::clipboard()->image(); }

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives the same empty result as an empty file.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

std::vector<ReadTable> ReadTables(const QString& text, QChar separator)
{
    std::vector<ReadTable> tables;
    // Any run of empty lines ends the current table without adding an empty one. A "# " line
    // counts as a comment only before the header; after it, such a line is read as a row.
    bool startsTable = true;
    for (const QString& line : text.split('\n')) {
        if (line.isEmpty()) {
            startsTable = true;
            continue;
        }
        if (startsTable)
            tables.emplace_back();
        startsTable = false;
        ReadTable& table = tables.back();
        if (line.startsWith("# ") && table.columns.isEmpty())
            table.comments << line.mid(2);
        else if (table.columns.isEmpty())
            table.columns = line.split(separator);
        else
            table.rows.push_back(line.split(separator));
    }
    return tables;
}

double ReadNumber(const QString& text, QChar decimalSeparator)
{
    std::string chars = text.toStdString();
    // The separator is replaced first: "1,5" read with ',' becomes "1.5". Any text that is not
    // wholly consumed fails the test and returns 0.
    for (char& c : chars)
        if (c == decimalSeparator.toLatin1())
            c = '.';
    double value = 0;
    const auto [end, error] = std::from_chars(chars.data(), chars.data() + chars.size(), value);
    EXPECT_TRUE(error == std::errc{} && end == chars.data() + chars.size()) << "not a number: " << chars;
    return value;
}

// Comparing the bits tells 0.0 from -0.0, which == treats as equal.
bool SameDouble(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

}  // namespace tk::testing
