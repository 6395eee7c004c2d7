#pragma once
// The moment a program's first window is on the screen, for start-up
// measurements (bench/StartupBench.cpp). When the environment variable
// TK_QUIT_AFTER_FIRST_PAINT is set, the program writes the line
// "first paint <milliseconds>" on standard output as soon as its first window
// has been painted, handed to the window system and the window system has
// taken it, with the processor time the process has used so far (all its
// threads), and then quits as if its main window had been closed. Without the
// variable nothing changes.
//
// A library of its own on Qt Widgets alone, so that a bare Qt program (the
// benchmark's yardstick) reports the same moment the same way.

namespace tk {

// Call once the application object exists, before its first window shows.
void ReportFirstPaintIfAsked();

}  // namespace tk
