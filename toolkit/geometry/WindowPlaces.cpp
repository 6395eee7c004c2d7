#include "toolkit/geometry/WindowPlaces.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

namespace tk {

namespace {

long long CommonArea(const ScreenBox& a, const ScreenBox& b)
{
    const long long width = std::min(a.Right(), b.Right()) - std::max(a.left, b.left);
    const long long height = std::min(a.Bottom(), b.Bottom()) - std::max(a.top, b.top);
    return width > 0 && height > 0 ? width * height : 0;
}

// How far apart two boxes lie, across and down; 0 when they touch or overlap.
int Distance(const ScreenBox& a, const ScreenBox& b)
{
    const int across = std::max({0, b.left - a.Right(), a.left - b.Right()});
    const int down = std::max({0, b.top - a.Bottom(), a.top - b.Bottom()});
    return across + down;
}

// What a place costs, compared in this order: the area of tool windows it
// covers, the weighed area of the owner it covers, its distance from the owner,
// its distance from the first choice (right of the owner, level with its top).
using Cost = std::tuple<long long, double, int, int>;

Cost CostOf(const ScreenBox& box, const WindowScene& scene, const std::vector<ScreenBox>& windows)
{
    long long covered = 0;
    for (const ScreenBox& window : windows)
        covered += CommonArea(box, window);
    double owner = static_cast<double>(CommonArea(box, scene.owner));
    for (const WindowPart& part : scene.ownerParts)
        owner += part.weight * static_cast<double>(CommonArea(box, part.box));
    const int fromFirstChoice =
        std::abs(box.left - (scene.owner.Right() + scene.gap)) + std::abs(box.top - scene.owner.top);
    return {covered, owner, Distance(box, scene.owner), fromFirstChoice};
}

ScreenBox Place(const WindowScene& scene, const std::vector<ScreenBox>& windows, ScreenSize size)
{
    const ScreenBox& screen = scene.available;
    const int width = std::clamp(size.width, 0, std::max(0, screen.width));
    const int height = std::clamp(size.height, 0, std::max(0, screen.height));

    // The edges a place may line up with: beside, above or below the owner or an
    // open window, level with one of their edges, or against the screen's edges.
    const int gap = scene.gap;
    std::vector<int> lefts = {screen.left, screen.Right() - width};
    std::vector<int> tops = {screen.top, screen.Bottom() - height};
    std::vector<ScreenBox> neighbours = windows;
    neighbours.push_back(scene.owner);
    for (const ScreenBox& next : neighbours) {
        lefts.insert(lefts.end(), {next.Right() + gap, next.left - gap - width, next.left, next.Right() - width});
        tops.insert(tops.end(), {next.Bottom() + gap, next.top - gap - height, next.top, next.Bottom() - height});
    }

    ScreenBox best{screen.left, screen.top, width, height};
    Cost bestCost = CostOf(best, scene, windows);
    for (const int left : lefts) {
        for (const int top : tops) {
            const ScreenBox box{std::clamp(left, screen.left, screen.Right() - width),
                                std::clamp(top, screen.top, screen.Bottom() - height), width, height};
            const Cost cost = CostOf(box, scene, windows);
            if (cost < bestCost) {
                best = box;
                bestCost = cost;
            }
        }
    }
    return best;
}

}  // namespace

std::vector<ScreenBox> PlaceToolWindows(const WindowScene& scene, const std::vector<ScreenSize>& sizes)
{
    std::vector<ScreenBox> windows = scene.openWindows;
    std::vector<ScreenBox> places;
    for (const ScreenSize size : sizes) {
        places.push_back(Place(scene, windows, size));
        windows.push_back(places.back());
    }
    return places;
}

}  // namespace tk
