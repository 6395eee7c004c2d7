#pragma once
// The neuron windows' pictures in the menu that copies and saves them
// (tk::PictureMenu): a transfer chart with the points of its curve and of its
// net-input marker; a diagram with the values, symbols and captions written on
// and beside it (no numbers of its own behind it).

#include "toolkit/Chart.h"
#include "toolkit/Picture.h"
#include "toolkit/PictureMenu.h"

#include <QString>
#include <vector>

namespace neuronlab {

// `marker` may be nullptr (the hidden neurons' charts have none).
tk::MenuPicture TransferChartPicture(tk::Chart* chart, const tk::LineSeries* curve, const tk::LineSeries* marker,
                                     const QString& title, const QString& fileName);
tk::MenuPicture DiagramPicture(tk::Picture* diagram, std::vector<QWidget*> texts, const QString& title,
                               const QString& fileName);

// The numbers behind a transfer chart: the curve, then the marker.
tk::DataTables TransferChartData(const tk::LineSeries& curve, const tk::LineSeries* marker);

// A window's picture menu with the texts both programs use.
tk::PictureMenu* NewPictureMenu(QWidget* window);

}  // namespace neuronlab
