#include "toolkit/ThemeIcon.h"

#include "toolkit/AfterFirstPaint.h"

#include <QApplication>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QSize>

namespace tk {
namespace {

// The sizes a window's icon is handed to the window system at: the icon's own,
// or, for a drawing without sizes of its own, those Qt draws it at for X11.
QList<QSize> HandedSizes(const QIcon& icon)
{
    QList<QSize> sizes = icon.availableSizes();
    if (sizes.isEmpty())
        sizes = {QSize(16, 16), QSize(32, 32), QSize(64, 64), QSize(128, 128)};
    return sizes;
}

}  // namespace

void ShowIconThenAskTheme(const QString& name, const QIcon& builtIn)
{
    QApplication::setWindowIcon(builtIn);
    AfterFirstPaint([name, builtIn] {
        // Another icon set on the application since (by a test, say) stays.
        if (QApplication::windowIcon().cacheKey() != builtIn.cacheKey())
            return;
        const QIcon themed = QIcon::fromTheme(name);
        if (!themed.isNull() &&
            (HandedSizes(themed) != HandedSizes(builtIn) || !SameIconPictures(themed, builtIn, HandedSizes(builtIn))))
            QApplication::setWindowIcon(themed);
    });
}

bool SameIconPictures(const QIcon& a, const QIcon& b, const QList<QSize>& sizes)
{
    for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled})
        for (const QSize& size : sizes)
            if (a.pixmap(size, 1.0, mode).toImage() != b.pixmap(size, 1.0, mode).toImage())
                return false;
    return true;
}

}  // namespace tk
