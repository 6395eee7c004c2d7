// Where tool windows open beside the trainer, on screens of 1920 x 1080 and
// 1280 x 800 pixels and on 1280 x 800 at scale factor 2 (640 x 400 of Qt's
// pixels): wholly on the screen, covering none of the trainer where the screen
// is wide enough and otherwise its least important parts (no place covers less,
// which a search of every place confirms), and clear of each other where the
// screen leaves room.

#include "toolkit/geometry/WindowPlaces.h"
#include "testing/RowName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

namespace {

using tk::ScreenBox;
using tk::ScreenSize;
using tk::WindowPart;
using tk::WindowScene;

long long CommonArea(const ScreenBox& a, const ScreenBox& b)
{
    const long long width = std::min(a.Right(), b.Right()) - std::max(a.left, b.left);
    const long long height = std::min(a.Bottom(), b.Bottom()) - std::max(a.top, b.top);
    return width > 0 && height > 0 ? width * height : 0;
}

bool Inside(const ScreenBox& box, const ScreenBox& area)
{
    return box.left >= area.left && box.top >= area.top && box.Right() <= area.Right() && box.Bottom() <= area.Bottom();
}

// The trainer as the window system shows it: its frame at (199, 112), a title
// bar of 23 pixels and borders of 1 over its 751 x 561 client area, and the
// parts of its layout (client coordinates) by importance: the controls of the
// left column and the error display option most, the network picture with the
// function choice above it less, the error chart least.
WindowScene Trainer(ScreenBox available)
{
    const ScreenBox frame{199, 112, 753, 585};
    const int x = frame.left + 1;
    const int y = frame.top + 23;
    WindowScene scene;
    scene.available = available;
    scene.owner = frame;
    scene.ownerParts = {{{x + 8, y, 225, 529}, 3},
                        {{x + 280, y + 496, 449, 33}, 3},
                        {{x + 239, y, 498, 348}, 2},
                        {{x + 240, y + 336, 497, 161}, 1}};
    return scene;
}

// The surface window (470 x 350) and a second tool window, with frames like the trainer's.
const ScreenSize Surface{472, 374};
const ScreenSize StepWindow{420, 300};

// What covering `box` costs, as (tool windows covered, weighed trainer covered).
std::tuple<long long, double> Cost(const WindowScene& scene, const std::vector<ScreenBox>& open, const ScreenBox& box)
{
    long long windows = 0;
    for (const ScreenBox& other : open)
        windows += CommonArea(box, other);
    double owner = static_cast<double>(CommonArea(box, scene.owner));
    for (const WindowPart& part : scene.ownerParts)
        owner += part.weight * static_cast<double>(CommonArea(box, part.box));
    return {windows, owner};
}

// The least cost of any place of `size` on the screen, every pixel tried.
std::tuple<long long, double> LeastCost(const WindowScene& scene, const std::vector<ScreenBox>& open, ScreenSize size)
{
    std::tuple<long long, double> least{std::numeric_limits<long long>::max(), 0};
    const ScreenBox& screen = scene.available;
    for (int top = screen.top; top + size.height <= screen.Bottom(); ++top)
        for (int left = screen.left; left + size.width <= screen.Right(); ++left)
            least = std::min(least, Cost(scene, open, {left, top, size.width, size.height}));
    return least;
}

struct ScreenCase {
    const char* name;
    ScreenBox available;
    bool roomBesideTheTrainer;  // for the surface window
    bool roomForBoth;           // for both windows apart from each other
};

class ToolWindowPlaces : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(ToolWindowPlaces, LieOnTheScreenAndCoverTheLeast)
{
    const ScreenCase& c = GetParam();
    const WindowScene scene = Trainer(c.available);
    const std::vector<ScreenBox> places = tk::PlaceToolWindows(scene, {Surface, StepWindow});
    ASSERT_EQ(places.size(), 2u);
    const ScreenBox& surface = places[0];
    const ScreenBox& step = places[1];

    for (const ScreenBox& place : places)
        EXPECT_TRUE(Inside(place, scene.available));
    EXPECT_EQ(surface.width, Surface.width);
    EXPECT_EQ(surface.height, Surface.height);
    EXPECT_EQ(Cost(scene, {}, surface), LeastCost(scene, {}, Surface));
    EXPECT_EQ(Cost(scene, {surface}, step), LeastCost(scene, {surface}, StepWindow));
    if (c.roomBesideTheTrainer) {
        // Right of the trainer, level with its top.
        EXPECT_EQ(surface.left, scene.owner.Right() + scene.gap);
        EXPECT_EQ(surface.top, scene.owner.top);
    }
    EXPECT_EQ(CommonArea(surface, step) == 0, c.roomForBoth);
}

INSTANTIATE_TEST_SUITE_P(Screens, ToolWindowPlaces,
                         ::testing::Values(ScreenCase{"Wide1920By1080", {0, 0, 1920, 1080}, true, true},
                                           ScreenCase{"Wide1920By1080WithPanel", {0, 0, 1920, 1050}, true, true},
                                           ScreenCase{"Laptop1280By800", {0, 0, 1280, 800}, false, true},
                                           ScreenCase{"Laptop1280By800AtScale2", {0, 0, 640, 400}, false, false}),
                         tk::testing::RowName);

// On the 1280-pixel screen the surface window leaves the trainer's controls, its
// function choice and its output neuron in sight: it covers the lower right
// corner, over the chart.
TEST(ToolWindowPlace, LeavesTheTrainersControlsAndPictureInSightOnALaptopScreen)
{
    const WindowScene scene = Trainer({0, 0, 1280, 800});
    const ScreenBox surface = tk::PlaceToolWindows(scene, {Surface}).front();
    EXPECT_EQ(surface.Right(), 1280);
    EXPECT_EQ(surface.Bottom(), 800);
    EXPECT_EQ(CommonArea(surface, scene.ownerParts[0].box), 0);  // the left column
    const ScreenBox outputNeuron{200 + 240 + 432 - 34, 135 + 27 + 151 - 34, 68, 68};
    EXPECT_EQ(CommonArea(surface, outputNeuron), 0);
}

// A window already open keeps its place; a new one keeps clear of it. A window
// larger than the screen is made as large as the screen.
TEST(ToolWindowPlace, KeepsClearOfOpenWindowsAndWithinASmallScreen)
{
    WindowScene scene = Trainer({0, 0, 1920, 1080});
    const ScreenBox open{958, 112, 420, 300};
    scene.openWindows = {open};
    const ScreenBox surface = tk::PlaceToolWindows(scene, {Surface}).front();
    EXPECT_EQ(CommonArea(surface, open), 0);
    EXPECT_EQ(CommonArea(surface, scene.owner), 0);
    EXPECT_TRUE(Inside(surface, scene.available));

    scene = Trainer({0, 0, 400, 300});
    const ScreenBox squeezed = tk::PlaceToolWindows(scene, {Surface}).front();
    EXPECT_EQ(squeezed.left, 0);
    EXPECT_EQ(squeezed.top, 0);
    EXPECT_EQ(squeezed.width, 400);
    EXPECT_EQ(squeezed.height, 300);
}

}  // namespace
