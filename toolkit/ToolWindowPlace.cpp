/*
 * Places a tool window beside its owner by describing the owner's screen as plain geometry and
 * letting PlaceToolWindows choose. The owner's visible direct child controls become weighed parts,
 * and the owner's other visible top-level children become open windows to keep clear of. Frame
 * margins turn the window's client size into the frame size the placer works with, and back again.
 */
#include "toolkit/ToolWindowPlace.h"

#include "toolkit/geometry/WindowPlaces.h"

#include <QApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace tk {

namespace {

// Between the owner and a window beside it.
constexpr int Gap = 6;

// The cost of covering a pixel of a control, beyond that of the owner's frame.
constexpr double WorkedWithWeight = 3;
constexpr double ShownWeight = 2;
constexpr double ChartWeight = 1;

ScreenBox Box(const QRect& rect) { return {rect.x(), rect.y(), rect.width(), rect.height()}; }

// findChildren searches every descendant, so a panel that holds a focusable control counts as
// worked with.
bool TakesInput(const QWidget* control)
{
    if (control->focusPolicy() != Qt::NoFocus)
        return true;
    const auto parts = control->findChildren<QWidget*>();
    return std::any_of(parts.begin(), parts.end(),
                       [](const QWidget* part) { return part->focusPolicy() != Qt::NoFocus; });
}

double WeightOf(const QWidget* control)
{
    // Checked before focus, so a chart that takes the keyboard still weighs least.
    if (control->inherits("tk::Chart"))
        return ChartWeight;
    return TakesInput(control) ? WorkedWithWeight : ShownWeight;
}

}  // namespace

void PlaceBesideOwner(QWidget* window, const QWidget* owner)
{
    QScreen* screen = owner->screen();
    if (screen == nullptr)
        return;
    // A window's frame is known once it has been shown; before that it is taken
    // to be like the owner's.
    const QWidget* framed = window->frameGeometry() != window->geometry() ? window : owner;
    const QRect outerBox = framed->frameGeometry();
    const QRect innerBox = framed->geometry();
    // For example, inner edges inset by 1, 23, 1 and 1 from the outer ones give those margins.
    const QMargins frame(innerBox.left() - outerBox.left(), innerBox.top() - outerBox.top(),
                         outerBox.right() - innerBox.right(), outerBox.bottom() - innerBox.bottom());

    WindowScene scene;
    scene.available = Box(screen->availableGeometry());
    scene.owner = Box(owner->frameGeometry());
    scene.gap = Gap;
    for (const QWidget* control : owner->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // isVisibleTo judges a control as it would be once the owner is shown.
        if (control->isWindow() || !control->isVisibleTo(owner))
            continue;
        scene.ownerParts.push_back(
            {Box(QRect(owner->mapToGlobal(control->pos()), control->size())), WeightOf(control)});
    }
    for (const QWidget* other : QApplication::topLevelWidgets())
        if (other != window && other->isVisible() && other->parentWidget() == owner)
            scene.openWindows.push_back(Box(other->frameGeometry()));

    // A 470 x 350 client with margins of 1, 23, 1 and 1 becomes a 472 x 374 frame.
    const QSize outer = window->size().grownBy(frame);
    const ScreenBox place = PlaceToolWindows(scene, {{outer.width(), outer.height()}}).front();
    // Only a screen smaller than the window shrinks it; the margins are taken off again for
    // resize.
    if (place.width < outer.width() || place.height < outer.height())
        window->resize(QSize(place.width, place.height).shrunkBy(frame));
    window->move(place.left, place.top);
}

}  // namespace tk
