#pragma once
// An icon drawn from an SVG file that hands out, at the sizes it was drawn at
// when the program was built, those pictures instead of drawing them again.
//
// A window gives the X window system its icon at 16, 32, 64 and 128 pixels, and
// Qt draws an SVG icon anew (parsing the file) for each: about a millisecond at
// every start. The pictures come from the same drawing through Qt's own SVG icon
// (tk_add_icon_pictures in toolkit/IconPictures.cmake), so every pixel is the
// one the drawing gives; sizes, modes and states without a picture are drawn.

#include <QIcon>
#include <QString>

namespace tk {

// The icon of the SVG file `drawing`, with the picture of side n read from the
// resource `pictures`.arg(n) where it exists (those of tk_add_icon_pictures:
// ":/icons/<name>-%1.rgba", the pixels as premultiplied RGBA bytes, uncompressed).
QIcon PicturedIcon(const QString& drawing, const QString& pictures);

}  // namespace tk
