#pragma once
// Opening a tool window beside the window it serves (its owner), where
// PlaceToolWindows (geometry/WindowPlaces.h) puts it on the owner's screen.

class QWidget;

namespace tk {

// Moves `window`, a tool window of `owner` about to be shown, to its place: wholly
// on the owner's screen (made smaller if the screen is), beside the owner where it
// covers the least of it, clear of the owner's other open tool windows where the
// screen leaves room. The owner's controls weigh by what they are: the controls a
// user works with (they take the keyboard, or hold controls that do) most, texts
// and pictures less, charts least. The window manager may still move it.
void PlaceBesideOwner(QWidget* window, const QWidget* owner);

}  // namespace tk
