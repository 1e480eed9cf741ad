/*
 * Creates the play scene's layers, buttons and replay stripe, and places them once for all levels.
 */
#include "game/play_setup.h"

#include "framework/camera.h"
#include "framework/framework.h"
#include "ui/kit/item_factory.h"

namespace tovrick {

// The context base is built first, so `framework`, `items` and `camera` can be used in the
// initialisers below.
PlaySetup::PlaySetup(const PlayContext& context)
    : PlayContext(context),
      levelLayer(framework.window.create3dLayer("play-level", camera)),
      transparentLayer(framework.window.create3dLayer("play-levelTransparent", camera)),
      markerLayer(framework.window.create3dLayer("play-marker", camera)),
      runnerLayer(framework.window.create3dLayer("play-runner", camera)),
      uiLayer(framework.window.create2dLayer("play-ui")),
      restartButton(items.createPlayRestartButton()),
      pauseButton(items.createPlayPauseButton()),
      replayStripe(items.createTopStripeWithIcon(50, Settings::menu::silverColorTransparent, Color::black,
                                                 Icon::Tutorial, /*iconX=*/10, /*iconSize=*/8.5)) {
    replayStripe.setString("Replay");
    // `Play::_reset` clears only the two level layers, so what is inserted here stays in place
    // from one level to the next.
    restartButton.insertProps(*uiLayer);
    pauseButton.insertProps(*uiLayer);
    replayStripe.insertProps(*uiLayer);
    runnerProps.insertProps(*runnerLayer);
}

}  // namespace tovrick
