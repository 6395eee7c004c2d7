#pragma once
// The words of the menu that copies and saves the pictures of either program
// (tk::PictureMenu), and of the data it hands out.

#include "toolkit/PictureMenu.h"

#include <QString>

namespace diagrams {

tk::PictureMenuTexts PictureMenuTexts();

// The comment above the points of a chart that keeps reduced stretches (for
// tk::SeriesTable): %1 the points kept, %2 the points drawn.
QString ReducedSeriesNote();

}  // namespace diagrams
