#pragma once
// The program's icon from the icon theme, asked for after the first window is on
// the screen. Finding a name in the theme reads the theme's index files (hicolor's
// alone is 55 kB, a few milliseconds to parse), and the icon the program installs
// in the theme is the same drawing as the one built into it: the windows show the
// built-in icon from the start, and the theme's replaces it only where the two
// would differ on the screen (another theme's own drawing of the program).

#include <QIcon>
#include <QList>
#include <QSize>
#include <QString>

namespace tk {

// Shows `builtIn` on every window now; once a window has been painted, looks
// `name` up in the icon theme and shows the theme's icon instead if it differs.
void ShowIconThenAskTheme(const QString& name, const QIcon& builtIn);

// Whether both icons draw the same pixels at each of `sizes`, enabled and disabled.
bool SameIconPictures(const QIcon& a, const QIcon& b, const QList<QSize>& sizes);

}  // namespace tk
