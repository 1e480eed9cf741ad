/*
 * Keeps a panel at the right edge of the screen and moves it in and out as an animated scene
 * change of the director. A fixed parent node marks the resting place, and the panel's own
 * position node only carries the offset from it. Both slides go through _slide, which starts the
 * movement with seekPlace and then waits just as long, so the transition ends with the movement.
 */
#include "ui/panels/slidein_base.h"

#include "engine/scene/layer.h"
#include "engine/scene/prop.h"
#include "framework/framework.h"

namespace tovrick {
namespace {

constexpr double MAX_ENTRY_STEP = 12.8;

}  // namespace

// Snapping half the width and doubling it keeps both the half and the whole on the pixel grid.
SlideinBase::SlideinBase(Framework& framework, ItemFactory& items, double width)
    : Panel(framework, items, "slidein-base-main", 2 * framework.window.snapToPixel(width / 2)),
      _heading(items.createSlideinHeading(getWidth())) {
    const Rect screen = framework.window.getRefRect();
    const double half = getWidth() / 2;
    // This parent stands at the middle of the panel's top edge when it is fully in view. An offset
    // of zero therefore means in, and an offset of one width puts the left edge on the screen's
    // right edge.
    getPositionNode()->setParent(items.createNode({screen.x2 - half, screen.y2}));

    UiItem background = items.createGroup();
    background.add(items.createBasicRectRaw({-half, -screen.height(), half, 0},
                                            Settings::menu::backgroundColorTransparentPremulti));
    addContent(background);
    addContent(_heading);
}

bool SlideinBase::slideIn(double seconds, vulo::Ease ease) {
    // Duration and ease are captured by value, and _slide copies them into its coroutine, so they
    // last as long as the slide does.
    return framework().director.pushSceneAnimated(*this, [this, seconds, ease](Scene&, Scene&) {
        // It may last have left by a fade, or at once.
        resetTransitionState();
        // A move of zero seconds sets the starting point, so the slide in begins outside the
        // screen wherever the panel was left.
        seekPlace(Place::Out, 0, ease);
        return _slide(Place::In, seconds, ease);
    });
}

bool SlideinBase::slideOut(double seconds, vulo::Ease ease) {
    return framework().director.popSceneAnimated(
        *this, [this, seconds, ease](Scene&, Scene&) { return _slide(Place::Out, seconds, ease); });
}

vulo::Task SlideinBase::_slide(Place place, double seconds, vulo::Ease ease) {
    seekPlace(place, seconds, ease);
    co_await framework().executor.getTimerAction(seconds);
}

void SlideinBase::seekPlace(Place place, double seconds, vulo::Ease ease) {
    getPositionNode()->seekLoc({place == Place::In ? 0 : getWidth(), 0, 0}, seconds, ease);
}

void SlideinBase::layoutMenuItems(double upper, double lower) const {
    // Avoids a division by zero below.
    if (menuItemCount() == 0) return;
    // Four entries between 0 and -40 get slots of 10, the first centred at -5. Two entries would
    // get 20, are held to 12.8 and start at -6.4, which leaves the spare room at the bottom.
    const double step = std::min((upper - lower) / double(menuItemCount()), MAX_ENTRY_STEP);
    placeMenuItems({0, upper - step / 2}, step);
}

void SlideinBase::handleTouchOrMouseLeft(InputEvent& event) {
    Panel::handleTouchOrMouseLeft(event);
    // The base class goes first, so a press that it has used up does not also close the panel.
    if (event.stopped || !event.down) return;
    // This is the edge of the panel at rest, measured from a world origin in the middle of the
    // screen: a width of 80 on a screen of 200 gives 20.
    const double leftEdge = framework().window.getRefWidth() / 2 - getWidth();
    if (getLayer().windowToWorld(event.loc).x < leftEdge) requestClose();
}

}  // namespace tovrick
