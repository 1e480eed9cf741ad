/*
 * Draws an icon and a progress bar on black, and lets start-up code move the bar between pieces of
 * work. After show(), each progress() adds to one step count, rescales the fill from it and then
 * gives up two frames before its caller goes on.
 */
#include "ui/menus/splash_screen.h"

#include "core/log.h"
#include "engine/scene/prop.h"
#include "framework/framework.h"
#include "ui/kit/item_factory.h"

namespace tovrick {
namespace {

// The bar starts at 3 of 28, which leaves 25 steps for progress().
constexpr int FIRST_STEP = 3;
constexpr int PROGRESS_STEPS = 28;

constexpr double ICON_SIZE = 28.6;
constexpr double ICON_Y = 7;
constexpr double BAR_Y = -18;
constexpr V2 BAR_SIZE = {37, 7.2};
constexpr V2 WELL_SIZE = BAR_SIZE - 2 * ItemFactory::BORDER;
// Leaves a gap of 0.9375 on each side between the fill and the well.
constexpr V2 FILL_SIZE = WELL_SIZE - 2 * 0.9375;

}  // namespace

SplashScreen::SplashScreen(Framework& framework, ItemFactory& items)
    : Scene({.fullscreen = true}),
      _director(framework.director),
      _fill(items.createNode({-FILL_SIZE.x / 2, 0})),
      _progress(FIRST_STEP) {
    UiItem fill(_fill);
    // The rectangle starts at its node's x = 0, and the node sits at the left end of the fill.
    // Scaling the node therefore grows the bar to the right; a centred rectangle would grow both
    // ways.
    fill.add(items.createBasicRectRaw({0, -FILL_SIZE.y / 2, FILL_SIZE.x, FILL_SIZE.y / 2}, Color::white));
    UiItem bar = items.createGroup({0, BAR_Y});
    bar.add(items.createBasicRectRaw(Rect::fromSize(BAR_SIZE), Settings::menu::backgroundColor));
    bar.add(items.createBasicRectRaw(Rect::fromSize(WELL_SIZE), Color::black));
    bar.add(fill);

    const vulo::PropRef icon = items.createImage("icon.png", ICON_SIZE, Color::white);
    icon->setLoc(0, ICON_Y);

    UiItem screen = items.createGroup();
    screen.add(items.createBasicRectRaw(framework.window.getRefRect(), Color::black));
    screen.add(icon);
    screen.add(bar);
    screen.insertProps(*addFadeLayer(framework.window.create2dLayer("splash")));
    _updateFill();
}

void SplashScreen::show() {
    _director.replaceAll(*this);
}

vulo::Task SplashScreen::progress(int amount) {
    _progress += amount;
    if (_progress > PROGRESS_STEPS) trace("Warning: progress indicator overstep, progress at", _progress);
    _updateFill();
    co_await vulo::nextFrame();
    co_await vulo::nextFrame();
}

void SplashScreen::_updateFill() {
    // Steps beyond the last are logged but not drawn, as the scale stops at 1. The cast matters: 3
    // / 28 in whole numbers would be 0 instead of about 0.107.
    _fill->setScl(std::min(1.0, double(_progress) / PROGRESS_STEPS), 1);
}

}  // namespace tovrick
