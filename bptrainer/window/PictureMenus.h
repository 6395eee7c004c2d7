#pragma once
// The trainer's pictures in the menu that copies and saves them (tk::PictureMenu):
// in the trainer, the error chart and the network picture with the nine labels
// written on it; in the surface window, the decision surface; in the step window,
// its table under its heading. Each with the numbers behind it (PictureData.h).

namespace tk {
class PictureMenu;
}

namespace bptrainer {

class TForm1;
class NetworkPicture;
class StepWindow;
class SurfaceWindow;

tk::PictureMenu* TrainerPictureMenu(TForm1& trainer, const NetworkPicture& picture);
tk::PictureMenu* SurfacePictureMenu(SurfaceWindow& window);
tk::PictureMenu* StepPictureMenu(StepWindow& window);

}  // namespace bptrainer
