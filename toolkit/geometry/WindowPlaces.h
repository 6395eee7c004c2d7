#pragma once
// Where tool windows open beside the window they serve (their owner), as plain
// geometry without Qt so that it can be tested on its own.
//
// Each window opens wholly inside the screen's available area (made smaller if
// the area is smaller than the window), at the place that covers the least of
// the owner, its parts weighed by importance: on a screen wide enough, beside
// the owner without covering it at all. Tool windows do not cover each other
// where the screen leaves room for that, even at the price of covering more of
// the owner. Among equal places the nearest to the owner wins, right of it and
// level with its top first.

#include <vector>

namespace tk {

// A rectangle of the screen, in the window system's pixels (Qt's device-
// independent pixels): left and top edges, width and height.
struct ScreenBox {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int Right() const { return left + width; }  // one past the last column
    int Bottom() const { return top + height; }
};

struct ScreenSize {
    int width = 0;
    int height = 0;
};

// A part of the owner and how much it costs to cover a pixel of it, beyond the
// 1 that every pixel of the owner's frame costs.
struct WindowPart {
    ScreenBox box;
    double weight = 0;
};

struct WindowScene {
    ScreenBox available;  // the screen's area for windows (without panels)
    ScreenBox owner;      // the owner's frame
    std::vector<WindowPart> ownerParts;
    std::vector<ScreenBox> openWindows;  // tool windows already on the screen
    int gap = 6;                         // between the owner and a window beside it
};

// The frames of windows of the given frame sizes, placed one after the other:
// each one keeps clear of the open windows and of those placed before it.
std::vector<ScreenBox> PlaceToolWindows(const WindowScene& scene, const std::vector<ScreenSize>& sizes);

}  // namespace tk
