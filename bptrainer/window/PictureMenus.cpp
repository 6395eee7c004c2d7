/*
 * Builds the picture menus of the trainer, the surface window and the step window. Each function
 * creates one tk::PictureMenu on its window with the shared menu texts and adds one entry per
 * picture. An entry gives a title, a file name, the widgets whose area makes the picture, and a
 * function that yields the numbers behind it (PictureData.h). Those functions capture the series,
 * picture, view or model when the menu is built, so they read whatever it holds at the moment the
 * menu asks.
 */
#include "window/PictureMenus.h"

#include "diagrams/PictureMenuTexts.h"
#include "toolkit/PictureMenu.h"
#include "window/CycleTable.h"
#include "window/NetworkPicture.h"
#include "window/PictureData.h"
#include "window/StepWindow.h"
#include "window/SurfaceView.h"
#include "window/SurfaceWindow.h"
#include "window/Unit1.h"

namespace bptrainer {

tk::PictureMenu* TrainerPictureMenu(TForm1& trainer, const NetworkPicture& picture)
{
    auto* menu = new tk::PictureMenu(&trainer, diagrams::PictureMenuTexts());
    const tk::LineSeries* errors = trainer.Series1;
    // ErrorData always has numbers, so its result is wrapped to match the optional that the other
    // entries may leave empty.
    menu->Add({.title = "Eroarea la antrenare",
               .fileName = "eroarea-la-antrenare",
               .area = {trainer.Chart1},
               .data = [errors] { return std::optional(ErrorData(*errors)); }});
    // The area is Image1 together with the nine labels placed on it, so the picture carries their
    // text as well as the drawing.
    menu->Add({.title = "Schema retelei",
               .fileName = "schema-retelei",
               .area = {trainer.Image1,
                        {trainer.Label7, trainer.Label8, trainer.Label10, trainer.Label9, trainer.Label12,
                         trainer.Label11, trainer.Label4, trainer.Label6, trainer.Label13}},
               .data = [&picture] { return NetworkData(picture); }});
    return menu;
}

tk::PictureMenu* SurfacePictureMenu(SurfaceWindow& window)
{
    auto* menu = new tk::PictureMenu(&window, diagrams::PictureMenuTexts());
    const DecisionSurfaceView* view = window.View();
    menu->Add({.title = "Suprafata de decizie",
               .fileName = "suprafata-de-decizie",
               .area = {window.View()},
               .data = [view]() -> std::optional<tk::DataTables> {
                   // A view that has no surface yet has nothing behind its picture, like
                   // NetworkData before a network and StepData before a trace.
                   if (!view->HasSurface())
                       return std::nullopt;
                   return SurfaceData(*view->Surface(), view->Targets());
               }});
    return menu;
}

tk::PictureMenu* StepPictureMenu(StepWindow& window)
{
    auto* menu = new tk::PictureMenu(&window, diagrams::PictureMenuTexts());
    const CycleTableModel* model = window.Model();
    menu->Add({.title = "Valorile ciclului",
               .fileName = "ciclul-pas-cu-pas",
               .area = {window.Table, {window.Heading, window.Settings}},
               .data = [model] { return StepData(*model); }});
    return menu;
}

}  // namespace bptrainer
