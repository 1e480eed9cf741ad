/*
 * Shows a recorded run and then the panel that belongs to it. `Replaying` chooses its target on
 * entry, plays frames until the run finishes, the runner falls, the frames run out or a pause is
 * asked for, and then switches. An attempt gets its own panel back as it was, while a replay from
 * the level menu gets one primed from the replay's data. The replay itself travels in the
 * handover.
 */
#include "game/play_setup.h"
#include "game/states/states.h"
#include "progress/progress_mgr.h"
#include "progress/replay.h"
#include "runner/music.h"

namespace tovrick {
namespace {

using Id = PlayStateId;
using Item = FadeItem;

class Replaying : public PlayState {
public:
    using PlayState::PlayState;

    FadeList enter(std::optional<Id> previous, const Handover& handover) override {
        _replay = handover.replay;
        _exiting = false;
        // When the scene has just been pushed, the replay and the step are taken as they stand.
        // Otherwise the replay is rewound first, because `resetToReplay` goes by its cursor.
        if (previous) {
            _replay->reset();
            setup().step.resetToReplay(*_replay);
        }
        // The target outlives a visit. If `Replay` is entered from `DeadReplay` without the flag,
        // none of these cases holds, and the target is still `DeadReplay` from last time.
        if (handover.returnToMain) _toState = Id::FinishedMainMenuReplay;
        if (previous == Id::DeadPlaying) _toState = Id::DeadReplay;
        if (previous == Id::FinishedPlaying) _toState = Id::FinishedReplay;
        setup().music.startMusicForLevel(levelInfo());
        return {Item::PlayView, Item::PauseButton, Item::ReplayStripe};
    }

    void exit() override { setup().step.endRun(); }

    void update(double dt) override {
        if (_replay->hasFrame()) {
            const RunnerEvent event = setup().step.playBack(dt, *_replay).event;
            if (!event.dead && !event.finished) return;
            // Frames may run out during the delay, and this keeps that from leaving early. Those
            // that remain go on playing until then.
            _exiting = true;
            callLater(Settings::menu::finishSlideinDelaySeconds, [this] { _leave(); });
        } else if (!_exiting) {
            // A recording that ends without a finish or a fall leaves at once. If the switch is
            // refused, the next update asks again.
            _leave();
        }
    }

    bool pause() override {
        // A replay has no pause panel; asking for a pause ends it.
        _leave();
        return true;
    }

private:
    void _leave() const {
        setup().controlProps.clearLight();
        // `returnToMain` is not handed on, as it has already chosen the target. The menu replay's
        // panel sets it anew for its restart.
        switchTo(_toState, {Item::ReplayStripe, Item::PauseButton}, {.replay = _replay});
    }

    std::shared_ptr<Replay> _replay;
    Id _toState = Id::FinishedReplay;
    /// The runner has finished or fallen, and the panel is on its way.
    bool _exiting = false;
};

/// Brings an attempt's own panel back after its replay, with the entries that it had.
class PanelAgain : public PlayState {
public:
    PanelAgain(const Refs& refs, Item panel) : PlayState(refs), _panel(panel) {}

    FadeList enter(std::optional<Id> /*previous*/, const Handover& /*handover*/) override { return {_panel}; }

private:
    Item _panel;
};

class FinishedMainMenuReplay : public PlayState {
public:
    using PlayState::PlayState;

    FadeList enter(std::optional<Id> /*previous*/, const Handover& handover) override {
        // The file keeps every digit, but the run was graded, and its time stored, in hundredths.
        const double time = math::round(handover.replay->metadata().finishTime.value_or(0), 2);
        // Time and class both come from the rounded value, so 12.3456 in the file is shown and
        // graded as 12.35. A replay without a finish time counts as 0.
        setup().finishSlidein.prime(
            FinishSlidein::Mode::Replay,
            {.restart = leadsTo(Id::Replay, {Item::FinishSlidein, Item::PlayView},
                                {.replay = handover.replay, .returnToMain = true}),
             .playLevel =
                 leadsTo(Id::TouchToStart, {Item::RestartButton, Item::FinishSlidein, Item::PlayView}),
             .returnToLevelMenu = refs().returnToLevelMenu},
            levelInfo(), {.finishTime = time, .timeClass = ProgressMgr::getClass(levelInfo(), time)});
        return {Item::FinishSlidein};
    }
};

}  // namespace

void addReplayStates(PlayStateMachine::States& states, const PlayState::Refs& refs) {
    states[Id::Replay] = std::make_unique<Replaying>(refs);
    states[Id::FinishedReplay] = std::make_unique<PanelAgain>(refs, Item::FinishSlidein);
    states[Id::DeadReplay] = std::make_unique<PanelAgain>(refs, Item::DeathSlidein);
    states[Id::FinishedMainMenuReplay] = std::make_unique<FinishedMainMenuReplay>(refs);
}

}  // namespace tovrick
