/*
 * A context menu for the pictures of one window. An application-wide event filter catches menu
 * keys and context-menu requests aimed at widgets of window_ and opens a menu, either for the
 * picture under the mouse or, from the keyboard, for every visible picture with one submenu each.
 * Each picture offers to copy and save its image, and also its data tables if it has a data
 * function. Menu actions capture a picture's index, and Add only ever appends, so those indices
 * stay valid.
 */
#include "toolkit/PictureMenu.h"

#include "toolkit/Dialogs.h"
#include "toolkit/FileWriting.h"
#include "toolkit/LocaleNumbers.h"
#include "toolkit/SaveDialog.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QKeyEvent>
#include <QMenu>

namespace tk {
namespace {

enum ImageKind { Png, Svg };

bool IsMenuKey(const QKeyEvent& key)
{
    // The Menu key with no modifier, or Shift+F10.
    return (key.key() == Qt::Key_Menu && key.modifiers() == Qt::NoModifier) ||
           (key.key() == Qt::Key_F10 && key.modifiers() == Qt::ShiftModifier);
}

// True for the area itself or any widget inside it.
bool Within(const QWidget* widget, const QWidget* area) { return widget == area || area->isAncestorOf(widget); }

}  // namespace

PictureMenu::PictureMenu(QWidget* window, PictureMenuTexts texts)
    : QObject(window), window_(window), texts_(std::move(texts))
{
    // Keys and clicks reach the control under them or with the focus: the whole
    // application is watched for those of this window.
    qApp->installEventFilter(this);
}

PictureMenu::~PictureMenu()
{
    if (menu_)
        delete menu_;
}

void PictureMenu::Add(MenuPicture picture) { pictures_.push_back(std::move(picture)); }

int PictureMenu::PictureAt(const QWidget* widget) const
{
    // Pictures are tried in the order they were added; the first whose picture or overlay contains
    // the widget wins.
    for (std::size_t i = 0; i < pictures_.size(); ++i) {
        const PictureArea& area = pictures_[i].area;
        if (Within(widget, area.picture))
            return static_cast<int>(i);
        for (const QWidget* overlay : area.overlays)
            if (Within(widget, overlay))
                return static_cast<int>(i);
    }
    return -1;
}

bool PictureMenu::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::ContextMenu && type != QEvent::KeyPress) || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    // Events of other windows pass on untouched, and so does everything while no picture has been
    // added.
    if (widget->window() != window_ || pictures_.empty())
        return false;

    if (type == QEvent::KeyPress) {
        if (!IsMenuKey(*static_cast<QKeyEvent*>(event)))
            return false;
        OpenFromKeyboard();
        return true;
    }
    auto* request = static_cast<QContextMenuEvent*>(event);
    if (request->reason() == QContextMenuEvent::Mouse) {
        const int index = PictureAt(widget);
        if (index < 0)
            return false;
        Open(index, request->globalPos());
        return true;
    }
    // A menu request from the keyboard that came without its key (a platform's own
    // way): the same menu, unless the key has opened it already.
    if (!menu_)
        OpenFromKeyboard();
    return true;
}

void PictureMenu::OpenFromKeyboard()
{
    // Beside the control with the focus, as a keyboard's menu opens; else on the
    // first picture shown.
    const std::vector<int> shown = Shown();
    if (shown.empty())
        return;
    QWidget* focus = window_->focusWidget();
    // The menu opens at the bottom-left corner of the anchor.
    QWidget* anchor = focus != nullptr && focus->isVisible() ? focus : pictures_[shown.front()].area.picture;
    Open(-1, anchor->mapToGlobal(QPoint(0, anchor->height())));
}

std::vector<int> PictureMenu::Shown() const
{
    std::vector<int> shown;
    for (std::size_t i = 0; i < pictures_.size(); ++i)
        if (pictures_[i].area.picture->isVisible())
            shown.push_back(static_cast<int>(i));
    return shown;
}

void PictureMenu::Open(int index, const QPoint& globalPosition)
{
    // Index -1 means every picture that is visible now.
    const std::vector<int> shown = index >= 0 ? std::vector<int>{index} : Shown();
    if (shown.empty())
        return;
    // Only one menu stays open; the new one replaces the old.
    if (menu_)
        menu_->close();
    auto* menu = new QMenu(window_);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (shown.size() == 1) {
        AddItems(menu, shown.front());
    } else {
        for (int i : shown)
            AddItems(menu->addMenu(pictures_[i].title), i);
    }
    menu_ = menu;
    menu->popup(globalPosition);
}

void PictureMenu::AddItems(QMenu* menu, int index) const
{
    menu->addAction(texts_.copyImage, this, [this, index] { CopyImage(index); });
    menu->addAction(texts_.saveImage, this, [this, index] { SaveImage(index); });
    const MenuPicture& picture = pictures_[index];
    if (!picture.data)
        return;
    // data() is called once here, only to decide whether the data items are enabled.
    const bool available = picture.data().has_value();
    menu->addAction(texts_.copyData, this, [this, index] { CopyData(index); })->setEnabled(available);
    menu->addAction(texts_.saveData, this, [this, index] { SaveData(index); })->setEnabled(available);
}

void PictureMenu::CopyImage(int index) const
{
    QApplication::clipboard()->setImage(PictureImage(pictures_.at(index).area));
}

void PictureMenu::SaveImage(int index) const
{
    const MenuPicture& picture = pictures_.at(index);
    const auto choice = ChooseFileToSave(window_, {texts_.saveImageTitle,
                                                   picture.fileName,
                                                   {{texts_.pngFiles, "png"}, {texts_.svgFiles, "svg"}},
                                                   StartFolder::Pictures});
    if (!choice)
        return;
    // kind is the position of the chosen filter in the list above, and the ImageKind values follow
    // that order.
    if (choice->kind == Svg) {
        Write(choice->path, PictureSvg(picture.area, picture.title));
        return;
    }
    // The PNG is encoded into memory first, so that it goes through the same Write, with the same
    // failure warning, as SVG.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    PictureImage(picture.area).save(&buffer, "PNG");
    Write(choice->path, png);
}

void PictureMenu::CopyData(int index) const
{
    const MenuPicture& picture = pictures_.at(index);
    if (!picture.data)
        return;
    // The data is read again when the item is chosen. An empty result leaves the clipboard as it
    // was, and the text uses the locale's decimal separator.
    if (const auto tables = picture.data())
        QApplication::clipboard()->setText(TabSeparatedText(*tables, DecimalSeparator()));
}

void PictureMenu::SaveData(int index) const
{
    const MenuPicture& picture = pictures_.at(index);
    if (!picture.data)
        return;
    // The dialog is modal: what the picture holds stays as it is now.
    const auto tables = picture.data();
    if (!tables)
        return;
    const auto choice = ChooseFileToSave(
        window_, {texts_.saveDataTitle, picture.fileName, {{texts_.csvFiles, "csv"}}, StartFolder::Documents});
    if (choice)
        Write(choice->path, CommaSeparatedText(*tables));
}

void PictureMenu::Write(const QString& path, const QByteArray& bytes) const
{
    // A returned reason means the file was not written; the warning shows the path with native
    // separators.
    if (const auto reason = WriteWholeFile(path, bytes))
        ShowWarning(texts_.notWritten.arg(QDir::toNativeSeparators(path), *reason));
}

}  // namespace tk
