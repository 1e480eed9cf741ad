#pragma once

#include <array>
#include <set>

#include "game/control.h"
#include "game/control_props.h"
#include "game/play_step.h"
#include "runner/run_marker.h"
#include "runner/runner_props.h"
#include "ui/overlays/touch_to_start_menu.h"
#include "ui/overlays/tutorial_menu.h"
#include "ui/panels/run_slideins.h"

namespace tovrick {

class ProgressMgr;
class ReplayMgr;
class SkipPopup;

/// What the shell lends the play scene.
struct PlayContext {
    Framework& framework;
    ItemFactory& items;
    const LevelMgr& levels;
    ProgressMgr& progress;
    ReplayMgr& replays;
    std::shared_ptr<Camera> camera;
    Sky& sky;
    Sound& sound;
    Music& music;
    SkipPopup& skipPopup;
};

/// Everything that the play scene is made of. It is built once, and serves every level.
struct PlaySetup : PlayContext {
    explicit PlaySetup(const PlayContext& context);

    /// The 3D layers, in drawing order.
    [[nodiscard]] std::array<vulo::LayerRef, 4> worldLayers() const {
        return {levelLayer, transparentLayer, markerLayer, runnerLayer};
    }

    const vulo::LayerRef levelLayer;
    const vulo::LayerRef transparentLayer;
    const vulo::LayerRef markerLayer;
    const vulo::LayerRef runnerLayer;
    const vulo::LayerRef uiLayer;

    PauseSlidein pauseSlidein{framework, items};
    DeathSlidein deathSlidein{framework, items};
    FinishSlidein finishSlidein{framework, items};
    TouchToStartMenu touchToStartMenu{framework, items};
    TutorialMenu tutorialMenu{framework, items};

    const UiItem restartButton;
    const UiItem pauseButton;
    const Stripe replayStripe;
    ControlProps controlProps{framework, uiLayer};
    Control control{framework, controlProps};

    RunMarker activeRunMarker{framework, *markerLayer};
    RunnerProps runnerProps{framework};
    PlayStep step{framework, levels, {sky, runnerProps, activeRunMarker, *camera, sound, music}};

    /// The ids of the levels whose help has been watched since the program started.
    std::set<int> tutorialsBlinked;
};

}  // namespace tovrick
