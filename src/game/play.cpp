/*
 * Runs one level or replay at a time by passing frames, input and clicks to the current state of a
 * state machine. `playLevel` or `playReplay` must load the level first; `onAdd` then starts the
 * machine, and `onRemove` stops it and drops the level. Leaving takes two steps: a callback asks
 * the shell for a way out, and the shell calls `fadeOut` before it replaces the scene.
 */
#include "game/play.h"

#include "engine/scene/layer.h"
#include "framework/framework.h"
#include "game/states/states.h"
#include "level/level.h"
#include "level/level_mgr.h"
#include "progress/replay_mgr.h"
#include "sky/sky.h"

namespace tovrick {
namespace {

PlayStateMachine::States makeStates(const PlayState::Refs& refs) {
    PlayStateMachine::States states;
    for (const auto add : {addStartStates, addRunStates, addPauseStates, addReplayStates}) add(states, refs);
    return states;
}

}  // namespace

// `_refs` is bound to `_machine` before that member is constructed, so only the reference may be
// taken while the states are being made. The declaration order of the members matters here: setup,
// fade, refs, machine.
Play::Play(const PlayContext& context, Callbacks callbacks)
    : Scene({.fullscreen = true}),
      _callbacks(std::move(callbacks)),
      _setup(context),
      _refs{.machine = _machine,
            .setup = _setup,
            .nextLevel = [this] { _leaveBy(_callbacks.nextLevel); },
            .returnToLevelMenu = [this] { _leaveBy(_callbacks.returnToLevelMenu); }},
      _machine(context.framework, _fade, makeStates(_refs)) {
    addLayers(_setup.worldLayers());
    addLayer(_setup.uiLayer);

    _setup.pauseButton.setClick([this] { _triggerPause(); });
    _setup.restartButton.setClick([this] { _machine.current()->restart(); });
    // A suspended program may never wake.
    context.framework.events.gameSuspend.listen([this] { _savePending(); });
    context.framework.events.gameClosing.listen([this] { _savePending(); });
}

// The callback captures this object, so it must not outlive it, even if the scene is destroyed
// while on the stack.
Play::~Play() {
    _setup.framework.errors.setAttachmentCallback({});
}

void Play::playLevel(const LevelInfo& level) {
    _resetAndLoadLevel(level);
    _setup.step.resetToLevelStart();
}

void Play::playReplay(const LevelInfo& level, Replay replay) {
    _resetAndLoadLevel(level);
    // This must follow the load, because `_reset` clears `_startReplay`.
    _startReplay = std::make_shared<Replay>(std::move(replay));
    _startReplay->reset();
    _setup.step.resetToReplay(*_startReplay);
}

// The machine stops first, so that no state is active while the run, the layers' contents and the
// level are taken away.
void Play::_reset() {
    _machine.stop();
    _setup.step.endRun();
    _setup.levelLayer->clear();
    _setup.transparentLayer->clear();
    _setup.step.unloadLevel();
    _refs.preloadedTutorialReplay.reset();
    _startReplay.reset();
}

void Play::_resetAndLoadLevel(const LevelInfo& info) {
    _reset();
    Level& level = _setup.step.loadLevel(info);
    level.setLayers(_setup.levelLayer, _setup.transparentLayer);
    level.updateMesh();
    if (const auto& help = info.details.tutorialReplay) {
        _refs.preloadedTutorialReplay =
            std::make_shared<Replay>(ReplayMgr::replayFromFile(_setup.levels.getTutorialReplayPath(*help)));
    }
}

void Play::onAdd() {
    // Everything starts hidden, so that the first state's fades count as changes.
    _fade.enterPlayReset();
    _setup.framework.errors.setAttachmentCallback([this](Attachments& attachments) {
        if (const PlayState* state = _machine.current()) state->onErrorAddAttachments(attachments);
    });
    if (_startReplay) {
        // Moving the replay out leaves `_startReplay` empty, so it is used for one start only.
        _machine.start(PlayStateId::Replay, {.replay = std::move(_startReplay), .returnToMain = true});
    } else {
        _machine.start(PlayStateId::TouchToStart, {});
    }
}

void Play::onRemove() {
    _setup.framework.errors.setAttachmentCallback({});
    _reset();
    // A panel that faded out on leaving has left the view pushed aside; this puts it back for the
    // next level.
    _fade.slideReturn(0);
}

vulo::Action Play::fadeOut(double seconds, vulo::Ease ease) {
    // From now on `_leaveBy` ignores further requests, so a second click cannot start another
    // exit.
    _machine.beginLeaving();
    return _fade.exitPlayFade(seconds, ease);
}

void Play::update(double dt) {
    _setup.sky.update(dt);
    _machine.current()->update(dt);
}

void Play::playingPause() {
    if (!isPlaying()) throw Error("Play: Trying to pause playing but we're not in playing state");
    if (!_machine.isBusy()) return _triggerPause();
    // `_triggerPause` does nothing while the machine is busy, so the request is put off instead of
    // being lost.
    _machine.callLaterInState(0, [this] { _triggerPause(); });
}

void Play::handleTouchOrMouseLeft(InputEvent& event) {
    if (!_setup.framework.input.invokePropClickScene(*this, event))
        _machine.current()->handleTouchOrMouseLeft(event);
}

void Play::handleKeyDown(InputEvent& event) {
    if (_setup.framework.input.isKey(event, Key::Esc)) return _triggerPause();
    _machine.current()->handleKeyDown(event);
}

void Play::handleBackButtonPressed(InputEvent& /*event*/) {
    // A state whose `pause` gives false has nothing to pause, so the back button leaves for the
    // level menu.
    if (!_machine.isBusy() && !_machine.current()->pause()) _refs.returnToLevelMenu();
}

void Play::_triggerPause() {
    if (!_machine.isBusy()) _machine.current()->pause();
}

void Play::_leaveBy(const std::function<void(const LevelInfo&)>& way) const {
    if (!_machine.isLeaving()) way(_setup.step.level().info());
}

void Play::_savePending() const {
    // No state is current while the scene is off the stack, yet the suspend and closing events
    // still arrive then.
    if (PlayState* state = _machine.current()) state->savePending();
}

}  // namespace tovrick
