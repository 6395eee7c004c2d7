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
// Chooses an item with the keyboard: Down to it from the top, then Enter (Right
// for a submenu, which then becomes the open menu).
void ChooseMenuItem(QMenu* menu, const QString& text);
// Closes every open popup menu with Escape.
void CloseMenus();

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

// The lines of a data text that are neither comments ("# ...") nor empty, split
// at `separator`.
std::vector<QStringList> DataLines(const QString& text, QChar separator);

}  // namespace tk::testing
