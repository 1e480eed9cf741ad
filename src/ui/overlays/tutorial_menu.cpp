/*
 * Lays a frame, a "Help" title, a pause button and the level's explanation over the scene. The
 * constructor builds the fixed parts; prime then sets what changes, the pause callback and the
 * explanation.
 */
#include "ui/overlays/tutorial_menu.h"

#include "engine/scene/node.h"
#include "framework/framework.h"
#include "level/level_info.h"
#include "ui/kit/item_factory.h"

namespace tovrick {

TutorialMenu::TutorialMenu(Framework& framework, ItemFactory& items)
    : Scene({}),
      _input(framework.input),
      _pauseButton(items.createPlayPauseButton()),
      _explanation(items.createInfoModal()) {
    const MovieBorder border = items.createMovieBorder();
    // The button hangs on a node moved inward by the border's width on both axes, so its own place
    // counts from the inner edge of the frame.
    _pauseButton.node()->setParent(items.createNode({-border.width, -border.width}));
    const Stripe title =
        items.createTopStripeWithIcon(60, Settings::menu::silverColorTransparent, Color::black,
                                      Icon::Tutorial, /*iconX=*/6.5, /*iconSize=*/8.5);
    // The title never changes after this, so no member keeps it.
    title.setString("Help");

    vulo::Layer& layer = *addFadeLayer(framework.window.create2dLayer("tutorial-ui"));
    _explanation.insertProps(layer);
    border.insertProps(layer);
    _pauseButton.insertProps(layer);
    title.insertProps(layer);
}

void TutorialMenu::prime(const LevelInfo& level, const Callbacks& callbacks) {
    _pauseButton.setClick(callbacks.pause);
    _explanation.show(level.details.explanation);
}

void TutorialMenu::handleTouchOrMouseLeft(InputEvent& event) {
    _input.invokePropClickScene(*this, event);
}

}  // namespace tovrick
