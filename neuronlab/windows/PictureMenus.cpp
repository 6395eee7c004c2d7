/*
 * Builds the picture-menu entries of the neuron windows. A transfer chart's tables are built from
 * its series only when the menu asks for them. A diagram entry has no data and copies the picture
 * together with the text widgets placed on it.
 */
#include "windows/PictureMenus.h"

#include "diagrams/PictureMenuTexts.h"
#include "toolkit/SeriesTable.h"

namespace neuronlab {

// The curve table comes first; the marker table is added only when a marker is given. Each heading
// is prepended, so it comes before any comments that SeriesTable puts in.
tk::DataTables TransferChartData(const tk::LineSeries& curve, const tk::LineSeries* marker)
{
    const QString note = diagrams::ReducedSeriesNote();
    tk::DataTables tables{tk::SeriesTable(curve, "Intrarea neta", "Iesirea", note)};
    tables.back().comments.prepend("Functia de transfer");
    if (marker) {
        tables.push_back(tk::SeriesTable(*marker, "Intrarea neta", "Ordonata", note));
        tables.back().comments.prepend("Linia verde, la intrarea neta");
    }
    return tables;
}

tk::MenuPicture TransferChartPicture(tk::Chart* chart, const tk::LineSeries* curve, const tk::LineSeries* marker,
                                     const QString& title, const QString& fileName)
{
    // The lambda captures raw series pointers, so the tables reflect the points at the moment of
    // the request, and both series must outlive the menu entry.
    return {.title = title, .fileName = fileName, .area = {chart}, .data = [curve, marker] {
                return std::optional(TransferChartData(*curve, marker));
            }};
}

tk::MenuPicture DiagramPicture(tk::Picture* diagram, std::vector<QWidget*> texts, const QString& title,
                               const QString& fileName)
{
    return {.title = title, .fileName = fileName, .area = {diagram, std::move(texts)}};
}

tk::PictureMenu* NewPictureMenu(QWidget* window) { return new tk::PictureMenu(window, diagrams::PictureMenuTexts()); }

}  // namespace neuronlab
