#include "testing/PictureMenuDriving.h"

#include "testing/TestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace tk::testing {

void RightClick(QWidget* widget, QPoint position)
{
    if (position == QPoint(-1, -1))
        position = widget->rect().center();
    QWidget* window = widget->window();
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, Qt::NoModifier, widget->mapTo(window, position));
    ProcessEvents();
}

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
    if (item == nullptr)
        return;
    // From no item chosen, Down reaches the first enabled item.
    const QList<QAction*> actions = menu->actions();
    int steps = 0;
    for (QAction* action : actions) {
        if (action->isSeparator() || !action->isEnabled())
            continue;
        ++steps;
        if (action == item)
            break;
    }
    for (int i = 0; i < steps; ++i)
        QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, item->menu() != nullptr ? Qt::Key_Right : Qt::Key_Return);
    ProcessEvents();
}

void CloseMenus()
{
    while (QWidget* popup = QApplication::activePopupWidget()) {
        QTest::keyClick(popup, Qt::Key_Escape);
        ProcessEvents();
    }
}

void RefuseFileDialogs()
{
    SetSaveChooser([](const SaveRequest& request) -> std::optional<SaveChoice> {
        ADD_FAILURE() << "unexpected file dialog: " << request.title.toStdString();
        return std::nullopt;
    });
}

ChosenFiles::ChosenFiles(QStringList paths) : paths_(std::move(paths))
{
    SetSaveChooser([this](const SaveRequest& request) -> std::optional<SaveChoice> {
        requests.push_back(request);
        if (paths_.isEmpty())
            return std::nullopt;
        const QString path = paths_.takeFirst();
        SaveChoice choice{path, 0};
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
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

std::vector<QStringList> DataLines(const QString& text, QChar separator)
{
    std::vector<QStringList> lines;
    for (const QString& line : text.split('\n')) {
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        lines.push_back(line.split(separator));
    }
    return lines;
}

}  // namespace tk::testing
