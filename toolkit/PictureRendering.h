#pragma once
// A picture of a window as the window shows it, for copying and saving: a widget
// with everything it draws (a chart its axes and series, a diagram its artwork),
// and the controls that belong to the picture (the numbers and captions written
// on and beside a diagram), each drawn where it lies, on the window's colour. The
// image and the SVG come from the same drawing code: the widgets paint themselves
// onto the image's or the SVG generator's painter.

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QString>
#include <vector>

class QWidget;

namespace tk {

struct PictureArea {
    QWidget* picture = nullptr;
    std::vector<QWidget*> overlays = {};  // drawn above it, in this order, where visible
};

// The part of the window the picture takes, in the window's coordinates: the
// picture and every visible overlay.
QRect PictureBounds(const PictureArea& area);

// Device pixels per logical pixel of a saved image: twice the screen's, so that
// it prints sharp.
constexpr double SavedImagePixelRatio = 2;

// The picture at its size on screen (PictureBounds), `pixelRatio` device pixels per logical
// pixel, on the window's background. Its resolution says so (192 dots per inch
// for 2), so that documents and printers show it at the size the window does.
QImage PictureImage(const PictureArea& area, double pixelRatio = SavedImagePixelRatio);

// The picture as an SVG document of its size in pixels, `title` its title.
QByteArray PictureSvg(const PictureArea& area, const QString& title);

// True while a picture is drawn for one of the above: a widget leaves out what
// only the screen needs, such as the mark of the keyboard's focus.
bool DrawingForExport();

}  // namespace tk
