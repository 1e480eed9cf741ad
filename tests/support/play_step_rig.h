/*
 * Wires a play step to the game parts it drives, on top of a test app. Members are built in the
 * order declared, after the app, and the constructor body then loads the level, builds its mesh
 * and resets the step to the start.
 */
#pragma once

#include "framework/camera.h"
#include "game/play_step.h"
#include "level/level.h"
#include "level/level_mgr.h"
#include "runner/music.h"
#include "runner/run_marker.h"
#include "runner/runner_props.h"
#include "runner/sound.h"
#include "sky/sky.h"
#include "support/test_app.h"

namespace tovrick::test {

/// A play step with all that it drives, at the start of the catalogue's level 101.
struct PlayStepRig : TestApp {
    explicit PlayStepRig(const AppOptions& options) : TestApp(options) {
        // The catalogue must hold level 101: the result of the lookup is dereferenced at once.
        Level& loaded = step.loadLevel(*levels.getLevelInfoById(101));
        loaded.setLayers(layer, layer);
        loaded.updateMesh();
        step.resetToLevelStart();
        music.startMusicForLevel(loaded.info());
    }

    LevelMgr levels{framework.resources.getResourcePath()};
    std::shared_ptr<Camera> camera = engine.make<Camera>(framework.input);
    vulo::LayerRef layer = framework.window.create3dLayer("world", camera);
    Sky sky{framework};
    RunnerProps figure{framework};
    RunMarker marker{framework, *layer};
    Sound sound{framework};
    Music music{framework};
    // Comes last, as it is built from the members above.
    PlayStep step{framework, levels, {sky, figure, marker, *camera, sound, music}};
};

}  // namespace tovrick::test
