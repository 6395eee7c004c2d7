#pragma once
// Driving the menu that copies and saves a window's pictures (tk::PictureMenu) as
// a user does: a right click through the window system (which asks for the menu
// as a real click does), the menu's items read and chosen, the file dialog
// answered; and reading back what was copied or saved.

#include "toolkit/SaveDialog.h"

#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <functional>
#include <ostream>
#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace tk::testing {

// A right click at `position` (the widget's coordinates, its centre if none),
// delivered to the widget's window as the window system delivers it.
void RightClick(QWidget* widget, QPoint position = {-1, -1});

// The popup menu open now, or nullptr.
QMenu* OpenPopupMenu();
// The texts of a menu's items, in order (a submenu by its title).
QStringList MenuItemTexts(const QMenu* menu);
QAction* MenuItem(const QMenu* menu, const QString& text);
// Chooses an item with the keyboard: Down to it, then Enter (Right
// for a submenu, which then becomes the open menu).
void ChooseMenuItem(QMenu* menu, const QString& text);
// Closes every open popup menu with Escape.
void CloseMenus();

// Every menu a user can open on `window`'s pictures: the menu of each picture
// by a right click on it, the window's menu by the menu key and each of its
// submenus. `check` sees each while it is open.
void ForEachPictureMenu(QWidget* window, const std::function<void(QMenu&)>& check);

// A file dialog would wait for a user: one that a test does not answer fails it
// (installed before every test).
void RefuseFileDialogs();

// Answers the file dialogs of the test: each asks for the next path given, whose
// kind its suffix says (the first kind if none matches); a dialog with no path
// left is cancelled. Records the requests. Installed for the object's life.
class ChosenFiles {
public:
    explicit ChosenFiles(QStringList paths);
    ~ChosenFiles();
    ChosenFiles(const ChosenFiles&) = delete;
    ChosenFiles& operator=(const ChosenFiles&) = delete;
    std::vector<SaveRequest> requests;

private:
    QStringList paths_;
};

// The text on the clipboard, and its image.
QString ClipboardText();
QImage ClipboardImage();

// A file's bytes, or empty.
QByteArray FileBytes(const QString& path);

// A table of copied or saved numbers as a reader of the text finds it: its
// comment lines (without "# "), its header and its rows, split at the separator.
// Tables lie an empty line apart.
struct ReadTable {
    QStringList comments;
    QStringList columns;
    std::vector<QStringList> rows;
};
std::vector<ReadTable> ReadTables(const QString& text, QChar separator);

// A number of such a table, read as strictly as a program reading it back does
// (std::from_chars, the whole text), with `decimalSeparator`; fails the test
// otherwise.
double ReadNumber(const QString& text, QChar decimalSeparator = '.');
// The same double, bit for bit.
bool SameDouble(double a, double b);

}  // namespace tk::testing

// Texts in test failures as text.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
