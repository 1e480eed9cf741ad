/*
 * Counts the draws of its own layer and runs a one-time callback from update() once the count
 * reaches a limit, so that blocking work begins with the screen already drawn. prime() comes
 * before each showing: it stores callback and limit, restarts the count, resets the layers' fade
 * and slows the sky to a halt. fadeOut() sets the sky going again and returns the fade of the
 * layers.
 */
#include "ui/menus/loading_menu.h"

#include <utility>

#include "engine/scene/prop.h"
#include "framework/framework.h"
#include "sky/sky.h"
#include "ui/kit/item_factory.h"
#include "ui/menu_common.h"

namespace tovrick {
namespace {

constexpr int DEAF_FRAMES = 5;
constexpr double ICON_SIZE = 13;

}  // namespace

LoadingMenu::LoadingMenu(Framework& framework, ItemFactory& items, Sky& sky)
    : Scene({.fullscreen = true}), _framework(framework), _sky(sky) {
    const auto drawCounter = framework.engine.make<vulo::Prop>();
    drawCounter->onDraw = [this] { ++_drawCount; };

    const UiItem loading = items.createTextWithIcon("Loading...", Icon::PlayArrow,
                                                    {.textWidth = 45, .fontSize = 11, .iconSize = ICON_SIZE});
    // Its text and icon together are centred.
    loading.setLoc(-ICON_SIZE / 2, 0);
    UiItem screen = items.createGroup();
    screen.add(loading);
    screen.add(drawCounter);
    screen.insertProps(*addFadeLayer(framework.window.create2dLayer("loading-menu-ui")));
}

void LoadingMenu::prime(std::function<void()> afterDrawCallback, int drawCountLimit) {
    _afterDrawCallback = std::move(afterDrawCallback);
    // The count keeps running through earlier showings, so without this the limit could be met
    // before the new one is drawn.
    _drawCount = 0;
    _drawCountLimit = drawCountLimit;
    MenuCommon::resetLayerFade(fadeLayers());
    _sky.fadeSpeed(1, 0, MenuCommon::FADE_TIME);
    _framework.director.skipInputForFrames(DEAF_FRAMES);
}

vulo::Action LoadingMenu::fadeOut() {
    _sky.fadeSpeed(0, 1, MenuCommon::FADE_TIME);
    return MenuCommon::fadeOutLayers(_framework, fadeLayers());
}

void LoadingMenu::update(double dt) {
    // The member is emptied before the call, so a callback that calls prime() keeps the new one.
    if (_afterDrawCallback && _drawCount >= _drawCountLimit) std::exchange(_afterDrawCallback, nullptr)();
    _sky.update(dt);
}

}  // namespace tovrick
