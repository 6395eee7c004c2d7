#pragma once
// neuronlab's icon on every window: the installed icon, else the copy built into
// the program (desktop/neuronlab.svg).

#include "toolkit/Application.h"

namespace neuronlab {

inline void ShowProgramIcon() { tk::Application::SetIcon("neuronlab", ":/icons/neuronlab.svg"); }

}  // namespace neuronlab
