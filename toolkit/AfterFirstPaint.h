#pragma once
// Work that can wait until the program's first window is on the screen: looking
// things up that the first picture does not need, or that it shows a stand-in
// for (the icon theme's icons, say).

#include <functional>

namespace tk {

// Runs `work` once a window has been painted: two turns of the event loop after
// the first window's paint event, so that the whole repaint, its flush to the
// window system and whatever the paint itself queued come first. After that
// first paint, runs it on the next turn of the event loop.
void AfterFirstPaint(std::function<void()> work);

}  // namespace tk
