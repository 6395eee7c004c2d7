/*
 * Supplies the Romanian words of the picture menu and of the note on reduced series.
 */
#include "diagrams/PictureMenuTexts.h"

#include "toolkit/Chart.h"

namespace diagrams {

tk::PictureMenuTexts PictureMenuTexts()
{
    return {
        .copyImage = "Copiaza imaginea",
        .saveImage = "Salveaza imaginea...",
        .copyData = "Copiaza datele",
        .saveData = "Salveaza datele...",
        .saveImageTitle = "Salvarea imaginii",
        .saveDataTitle = "Salvarea datelor",
        .pngFiles = "Imagine PNG",
        .svgFiles = "Imagine SVG",
        .csvFiles = "Date CSV",
        .notWritten = "Fisierul %1 nu a putut fi scris: %2",
    };
}

QString ReducedSeriesNote()
{
    // The first arg fills %1 with the exact point limit. The second renumbers the remaining %2 and
    // %3 to %1 and %2, for the caller to fill.
    return QString("Dupa %1 de puncte graficul pastreaza din fiecare portiune doar primul, cel mai mic, "
                   "cel mai mare si ultimul punct. Puncte pastrate: %2 din %3.")
        .arg(tk::LineSeries::ExactPoints)
        .arg("%1", "%2");
}

}  // namespace diagrams
