#pragma once
// bptrainer's icon on its window: the installed icon, else the copy built into
// the program (desktop/bptrainer.svg).

#include "toolkit/Application.h"

namespace bptrainer {

inline void ShowProgramIcon() { tk::Application::SetIcon("bptrainer", ":/icons/bptrainer.svg"); }

}  // namespace bptrainer
