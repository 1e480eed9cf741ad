#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "framework/hockey.h"
#include "framework/input_event.h"
#include "game/play_fade.h"

namespace tovrick {

struct LevelInfo;
class PlayStateMachine;
class Replay;

enum class PlayStateId {
    TouchToStart,
    TouchToStartPaused,
    Tutorial,
    Playing,
    PlayingPaused,
    FinishedPlaying,
    DeadPlaying,
    SkipLevel,
    Replay,
    FinishedReplay,
    DeadReplay,
    FinishedMainMenuReplay,
};

/// What a state hands on to the next.
struct Handover {
    /// Of the finish or the fall.
    double time = 0;
    /// The attempt as recorded, or the run to show.
    std::shared_ptr<Replay> replay;
    /// The replay was picked in the level menu, and belongs to no attempt.
    bool returnToMain = false;
};

/// One state of the play scene: what it shows, what it does every frame, and where its controls lead.
/// It keeps its fields from one visit to the next.
class PlayState {
public:
    /// What the states share.
    struct Refs {
        PlayStateMachine& machine;
        PlaySetup& setup;
        /// Of the loaded level, if it has one.
        std::shared_ptr<Replay> preloadedTutorialReplay;
        /// Both leave the play scene.
        std::function<void()> nextLevel;
        std::function<void()> returnToLevelMenu;
    };

    explicit PlayState(const Refs& refs) : _refs(refs) {}
    virtual ~PlayState() = default;

    /// Gives the items to fade in. There is no previous state when the scene has just been pushed.
    virtual FadeList enter(std::optional<PlayStateId> previous, const Handover& handover) = 0;
    /// They have faded in. Never for a state that names none.
    virtual void enterFinished() {}
    /// Also when the whole scene is going.
    virtual void exit() {}
    virtual void update(double /*dt*/) {}

    /// False in a state that has no use for it.
    virtual bool pause() { return false; }
    virtual void restart() {}
    virtual void handleKeyDown(const InputEvent& /*event*/) {}
    /// Only what no button took.
    virtual void handleTouchOrMouseLeft(InputEvent& /*event*/) {}

    virtual void onErrorAddAttachments(Attachments& /*attachments*/) const {}
    /// The state or the program is ending, so a save that was put off is due now.
    virtual void savePending() {}

protected:
    [[nodiscard]] const Refs& refs() const { return _refs; }
    [[nodiscard]] PlaySetup& setup() const { return _refs.setup; }
    [[nodiscard]] const LevelInfo& levelInfo() const;

    /// False when it is refused.
    bool switchTo(PlayStateId next, const FadeList& fadeOut, const Handover& handover = {}) const;
    /// A callback that asks for that switch.
    [[nodiscard]] std::function<void()> leadsTo(PlayStateId next, FadeList fadeOut,
                                                Handover handover = {}) const;
    /// The call comes when a switch would be accepted, and is dropped if the state is left first.
    void callLater(double seconds, std::function<void()> function) const;

    /// The way to the skip popup from a panel; empty for a level that cannot be skipped.
    [[nodiscard]] std::function<void()> skipOffer(FadeItem panel) const;

private:
    const Refs& _refs;
};

}  // namespace tovrick
