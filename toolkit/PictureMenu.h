#pragma once
// Taking a window's pictures away: a menu that copies a picture as an image or
// saves it as PNG or SVG (PictureRendering.h), and copies the numbers behind it as
// tab-separated text or saves them as CSV (DataTable.h).
//
// A right click on a picture, or on a control lying on it, opens the menu for
// that picture; the menu key or Shift+F10 anywhere in the window opens it for
// all the window's pictures, one submenu each where there are several. No
// picture takes the keyboard focus for it. The texts, the pictures and the
// numbers come from the caller.

#include "toolkit/DataTable.h"
#include "toolkit/PictureRendering.h"

#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QPoint;
class QWidget;

namespace tk {

struct PictureMenuTexts {
    QString copyImage;  // the four items
    QString saveImage;
    QString copyData;
    QString saveData;
    QString saveImageTitle;  // the file dialogs' titles
    QString saveDataTitle;
    QString pngFiles;  // the kinds of file offered
    QString svgFiles;
    QString csvFiles;
    QString notWritten;  // the warning: %1 the file, %2 the system's reason
};

struct MenuPicture {
    QString title;     // names the picture's submenu, and its SVG
    QString fileName;  // proposed for a saved file, without suffix
    PictureArea area;
    // The numbers behind the picture, or nothing now (their items are then
    // disabled); no function at all for a picture without numbers (no data items).
    std::function<std::optional<DataTables>()> data = {};
};

class PictureMenu : public QObject {
    Q_OBJECT
public:
    PictureMenu(QWidget* window, PictureMenuTexts texts);
    ~PictureMenu() override;

    void Add(MenuPicture picture);
    int Count() const { return static_cast<int>(pictures_.size()); }
    const MenuPicture& Picture(int index) const { return pictures_.at(index); }

    // What the items do for picture `index`. A file that cannot be written gives a
    // warning box naming it and the system's reason.
    void CopyImage(int index) const;
    void SaveImage(int index) const;
    void CopyData(int index) const;
    void SaveData(int index) const;

    // Opens the menu at `globalPosition`: picture `index`'s items, or (-1) a
    // submenu per picture the window shows now, the items themselves if it shows
    // only one (no menu if none).
    void Open(int index, const QPoint& globalPosition);
    // The menu open now, or nullptr.
    QMenu* OpenMenu() const { return menu_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int PictureAt(const QWidget* widget) const;
    std::vector<int> Shown() const;
    void AddItems(QMenu* menu, int index) const;
    void OpenFromKeyboard();
    void Write(const QString& path, const QByteArray& bytes) const;

    QWidget* window_;
    PictureMenuTexts texts_;
    std::vector<MenuPicture> pictures_;
    QPointer<QMenu> menu_;
};

}  // namespace tk
