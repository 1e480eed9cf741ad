#pragma once

#include "game/play_setup.h"
#include "game/play_state_machine.h"

namespace tovrick {

/// The scene in which levels are played and replays shown. A level is loaded while the scene is off the
/// stack; pushing the scene starts its states, and removing it drops the level.
class Play : public Scene {
public:
    /// Each is expected to call `fadeOut`, and to replace the scene once that has ended.
    struct Callbacks {
        std::function<void(const LevelInfo&)> returnToLevelMenu;
        std::function<void(const LevelInfo&)> nextLevel;
    };

    Play(const PlayContext& context, Callbacks callbacks);
    ~Play() override;

    void playLevel(const LevelInfo& level);
    void playReplay(const LevelInfo& level, Replay replay);
    /// From here until it is removed, the scene switches no state and asks for no other way out.
    vulo::Action fadeOut(double seconds, vulo::Ease ease);

    /// None while the scene is off the stack.
    [[nodiscard]] std::optional<PlayStateId> currentState() const { return _machine.currentId(); }
    [[nodiscard]] bool isPlaying() const { return currentState() == PlayStateId::Playing; }
    [[nodiscard]] bool isPlayingPaused() const { return currentState() == PlayStateId::PlayingPaused; }
    [[nodiscard]] const PlayStep& step() const { return _setup.step; }
    /// As the pause button would, but it waits for a fade. Throws unless a run is in progress.
    void playingPause();

    void update(double dt) override;
    void onAdd() override;
    void onRemove() override;
    void handleTouchOrMouseLeft(InputEvent& event) override;
    void handleKeyDown(InputEvent& event) override;
    void handleBackButtonPressed(InputEvent& event) override;

private:
    void _reset();
    void _resetAndLoadLevel(const LevelInfo& info);
    void _triggerPause();
    void _leaveBy(const std::function<void(const LevelInfo&)>& way) const;
    void _savePending() const;

    Callbacks _callbacks;
    PlaySetup _setup;
    PlayFade _fade{_setup};
    PlayState::Refs _refs;
    PlayStateMachine _machine;
    /// What to show when the scene is pushed, in place of the level's start.
    std::shared_ptr<Replay> _startReplay;
};

}  // namespace tovrick
