/*
 * Takes an attempt from its first frame to the panel that closes it. Playing steps the simulation
 * under the player's control and records it; a finish or a death hands the time and the shared
 * replay to an end state. That state steps on without the player, adding to the same replay, while
 * its panel offers the ways onward, and leaving it ends the run. A pause goes out through
 * PlayingPaused and comes back to the same recording.
 */
#include "framework/framework.h"
#include "game/play_setup.h"
#include "game/states/states.h"
#include "level/level.h"
#include "progress/progress_mgr.h"
#include "progress/replay_mgr.h"
#include "runner/music.h"
#include "runner/sound.h"

namespace tovrick {
namespace {

using Id = PlayStateId;
using Item = FadeItem;

/// The panel at the end of a run comes in more gently than the others.
constexpr double END_PANEL_TIME_FACTOR = 1.5;

FadeList runItems() {
    return {Item::RestartButton, Item::PauseButton, Item::Controls};
}

class Playing : public PlayState {
public:
    using PlayState::PlayState;

    // Coming from PlayingPaused, the run and its recording go on where they were, after a short
    // freeze. From any other state a new try begins: it is counted, gets a new replay, and has its
    // start frame recorded before the first step.
    FadeList enter(std::optional<Id> previous, const Handover& /*handover*/) override {
        _exiting = false;
        _pausing = false;
        _paused = previous == Id::PlayingPaused;
        if (_paused) {
            callLater(FREEZE_AFTER_PAUSE, [this] { _paused = false; });
        } else {
            // Dropped before the try is counted, since an error reported from that call would
            // otherwise carry the previous try's replay.
            _recordingReplay.reset();
            setup().progress.incrementTries(levelInfo());
            _recordingReplay =
                std::make_shared<Replay>(setup().replays.createReplayForRecording(levelInfo()));
            setup().step.recordStartFrame(*_recordingReplay);
        }
        setup().music.startMusicForLevel(levelInfo());
        return {Item::RestartButton, Item::Controls, Item::PauseButton};
    }

    void update(double dt) override {
        // Returning before the step keeps frozen time out of both the run and the replay.
        if (_paused) return;
        setup().control.update();
        const auto [state, event] =
            setup().step.step(dt, setup().control, /*playerInControl=*/true, *_recordingReplay);
        if (event.finished) {
            _exiting = true;
            setup().sound.playFinish();
            // Until this fires, update goes on stepping under the player's control and the shared
            // replay goes on growing, but the finish time is fixed now.
            callLater(Settings::menu::finishSlideinDelaySeconds,
                      leadsTo(Id::FinishedPlaying, runItems(), {event.finishTime, _recordingReplay}));
        } else if (state.dead && !state.finished && !refs().machine.isBusy()) {
            // Death is read from the state, so it can wait for a later update while the machine is
            // busy. A runner who dies past the flag has still finished, and keeps that end.
            switchTo(Id::DeadPlaying, runItems(), {setup().step.getTotalTime(), _recordingReplay});
        }
    }

    bool pause() override {
        // _pausing is set only if the machine takes the switch; otherwise P would stay blocked in
        // a run that has no panel coming.
        if (!_exiting && switchTo(Id::PlayingPaused, runItems())) {
            _pausing = true;
            _freeze(true);
        }
        return true;
    }

    void restart() override {
        if (!_exiting) switchTo(Id::TouchToStart, {Item::PlayView, Item::RestartButton, Item::Controls});
    }

    void handleKeyDown(const InputEvent& event) override {
        if (setup().framework.input.isKey(event, Key::P) && !_pausing) _freeze(!_paused);
    }

    void onErrorAddAttachments(Attachments& attachments) const override {
        // A failed save of this very try is reported before there is a recording of it.
        if (_recordingReplay) attachments["replay.script"] = _recordingReplay->toJsonString();
    }

private:
    /// Time to get the thumbs back to the arrows.
    static constexpr double FREEZE_AFTER_PAUSE = 0.3;

    void _freeze(bool frozen) {
        _paused = frozen;
        if (frozen) setup().sound.stopSlide();
    }

    std::shared_ptr<Replay> _recordingReplay;
    /// The run stands still, with or without a panel.
    bool _paused = false;
    /// The run has finished, and its panel is on its way.
    bool _exiting = false;
    /// The pause panel is on its way. A thaw now would let the run go on unseen, and past the flag it
    /// would lose the finish.
    bool _pausing = false;
};

/// After either end the runner carries on alone for a while, behind the panel, and is still recorded.
class RunEnd : public PlayState {
public:
    using PlayState::PlayState;

    void exit() override { setup().step.endRun(); }

protected:
    // While stillRunning holds, the step goes on appending to the replay. After that only the
    // level moves, and the replay keeps its length.
    void coast(double dt, bool stillRunning) const {
        if (stillRunning) {
            setup().step.step(dt, setup().control, /*playerInControl=*/false, *recordingReplay);
        } else {
            setup().sound.stopSlide();
            setup().step.level().update(dt);
        }
    }

    // The object that Playing recorded into, not a copy. enter must set it before coast or
    // savePending dereferences it.
    std::shared_ptr<Replay> recordingReplay;
};

class FinishedPlaying : public RunEnd {
public:
    using RunEnd::RunEnd;

    FadeList enter(std::optional<Id> /*previous*/, const Handover& handover) override {
        const LevelInfo& level = levelInfo();
        recordingReplay = handover.replay;
        _startTime = setup().framework.engine.deviceTime();
        const auto [isRecord, bestBefore] = setup().progress.updateBestTime(level, handover.time);
        _saveIsDue = isRecord;
        if (isRecord) setup().sound.playNewRecord();

        const FadeList out = {Item::FinishSlidein, Item::PlayView};
        setup().finishSlidein.prime(
            FinishSlidein::Mode::Play,
            {.nextLevel = refs().nextLevel,
             .restart = leadsTo(Id::TouchToStart, out),
             .showInstantReplay = leadsTo(Id::Replay, out, {.replay = recordingReplay}),
             .returnToLevelMenu = refs().returnToLevelMenu,
             .enter = leadsTo(Id::TouchToStart, out)},
            level, {handover.time, isRecord, bestBefore, ProgressMgr::getClass(level, handover.time)});
        return {{Item::FinishSlidein, END_PANEL_TIME_FACTOR}};
    }

    void enterFinished() override {
        callLater(SAVE_DELAY, [this] { savePending(); });
    }

    void update(double dt) override {
        const double elapsed = setup().framework.engine.deviceTime() - _startTime;
        coast(dt, elapsed < Settings::menu::afterEndSimulationTimeSeconds);
    }

    void savePending() override {
        // The flag is cleared before the save, so the timer and an earlier caller cannot both
        // write the replay. A run that is no record saves nothing.
        if (std::exchange(_saveIsDue, false))
            setup().replays.saveBestTimeReplay(levelInfo(), *recordingReplay);
    }

private:
    /// So that the saved replay runs on past the flag.
    static constexpr double SAVE_DELAY = 1;

    double _startTime = 0;
    bool _saveIsDue = false;
};

class DeadPlaying : public RunEnd {
public:
    using RunEnd::RunEnd;

    FadeList enter(std::optional<Id> previous, const Handover& handover) override {
        // Back from the skip popup, the panel keeps its callbacks, and the replay and the frame
        // count stay as they were.
        if (previous == Id::SkipLevel) return {Item::DeathSlidein};

        const LevelInfo& level = levelInfo();
        recordingReplay = handover.replay;
        _frameCount = 0;

        const FadeList out = {Item::DeathSlidein, Item::PlayView};
        DeathSlidein::Callbacks callbacks{
            .restart = leadsTo(Id::TouchToStart, out),
            .skipLevel = skipOffer(Item::DeathSlidein),
            .showInstantReplay = leadsTo(Id::Replay, out, {.replay = recordingReplay}),
            .returnToLevelMenu = refs().returnToLevelMenu};
        // A level with a best time offers the next level. Without one the tutorial is offered if
        // the level has it, and otherwise neither.
        if (setup().progress.getBestTime(level)) {
            callbacks.nextLevel = refs().nextLevel;
        } else if (level.details.tutorialReplay) {
            callbacks.showTutorial = leadsTo(Id::Tutorial, {Item::DeathSlidein});
        }
        setup().deathSlidein.prime(callbacks, level, handover.time);
        return {{Item::DeathSlidein, END_PANEL_TIME_FACTOR}};
    }

    void update(double dt) override {
        // The count stops at the limit, however long the panel stays open. With a limit of 60,
        // updates 1 to 59 step the run, and the 60th is the first to move only the level.
        _frameCount = std::min(_frameCount + 1, FRAME_LIMIT);
        coast(dt, _frameCount < FRAME_LIMIT);
    }

private:
    static constexpr int FRAME_LIMIT =
        Director::getTargetFps() * Settings::menu::afterEndSimulationTimeSeconds;

    int _frameCount = 0;
};

}  // namespace

void addRunStates(PlayStateMachine::States& states, const PlayState::Refs& refs) {
    states[Id::Playing] = std::make_unique<Playing>(refs);
    states[Id::FinishedPlaying] = std::make_unique<FinishedPlaying>(refs);
    states[Id::DeadPlaying] = std::make_unique<DeadPlaying>(refs);
}

}  // namespace tovrick
