/*
 * Moves a run forward by drawn frames, whether it is simulated or read from a replay. Both go
 * through `_advance`, which adds steps until the newest has caught up with the frame clock, takes
 * the collision and the blended state from the state window, and hands them to sound, music,
 * level, props, camera and run marker. A level must be loaded and then reset before the first
 * frame, because the reset sets the clock, the window and the previous states that the next frame
 * builds on.
 */
#include "game/play_step.h"

#include "core/settings.h"
#include "framework/camera.h"
#include "game/runner_step.h"
#include "level/level.h"
#include "progress/progress_mgr.h"
#include "progress/replay.h"
#include "runner/music.h"
#include "runner/run_marker.h"
#include "runner/runner_props.h"
#include "runner/sound.h"

namespace tovrick {
namespace {

/// After a long frame the run falls behind the wall clock rather than leap ahead unseen.
constexpr double MAX_FRAME_TIME = 2 * Settings::physics::stepSize;

ControlState read(RunInputSource& input) {
    return {input.getTilt(), input.hasJumpInput(), input.hasDuckInput()};
}

}  // namespace

PlayStep::PlayStep(Framework& framework, const LevelMgr& levels, Stage stage)
    : _framework(framework), _levels(levels), _stage(stage) {}

// Defined here because deleting through the `unique_ptr` needs the complete `Level`, which the
// header only declares.
PlayStep::~PlayStep() = default;

Level& PlayStep::loadLevel(const LevelInfo& info) {
    // The level is given the physics by reference, so the old level goes before its physics, and
    // the new physics is made before the new level.
    unloadLevel();
    _physics = std::make_unique<Physics>();
    _level = std::make_unique<Level>(_framework, _stage.sky, *_physics, _levels, info);
    _stage.runnerProps.setColor(_level->skySettings().runnerColor);
    _stage.activeRunMarker.setSkySettings(_level->skySettings());
    return *_level;
}

void PlayStep::unloadLevel() {
    _level.reset();
    _physics.reset();
}

void PlayStep::resetToLevelStart() {
    resetRunner(*_physics, _level->index());
    _reset(_physics->getState(), /*standing=*/true);
}

void PlayStep::resetToReplay(const Replay& replay) {
    _reset(replay.currentFrameIndex() > 1 ? replay.getPhysicsState() : replay.getStartFrame(),
           /*standing=*/false);
}

void PlayStep::_reset(const PhysicsState& physicsState, bool standing) {
    _stage.activeRunMarker.reset();
    _stage.sound.reset();
    _level->reset();

    const auto state = RunnerState::newState(physicsState, std::nullopt, /*duckInput=*/false, standing);
    _stage.runnerProps.resetToRunnerState(state);
    _stage.camera.resetToPosition(state.loc3d);

    // The clock takes the state's own time rather than zero: a replay taken up at 12.5 goes on
    // from 12.5.
    _lastFrameTime = physicsState.totalTime;
    _stateTable.reset(state);
    _previousPhysicsState = physicsState;
    _previousDrawRunnerState = state;
}

// Records the newest state, so it gives the start frame only if it is called after a reset and
// before the first step.
void PlayStep::recordStartFrame(Replay& recording) const {
    recording.record(_previousPhysicsState, std::nullopt, {});
}

void PlayStep::endRun() const {
    _stage.sound.endRun();
    _stage.music.endRun();
}

// Makes no physics step and leaves the frame clock alone, so the wait adds nothing to the time of
// the run.
void PlayStep::standStep(double dt) {
    _level->update(dt);
    const auto state =
        RunnerState::newState(_physics->getState(), Tilt::Middle, /*duckInput=*/false, /*standing=*/true);
    _stage.camera.updateWithLoc3d(state.loc3d);
    _stage.runnerProps.update(dt, state);
    _stage.music.setRunnerState(state);
}

template <class MakeStep>
PlayStep::Frame PlayStep::_advance(double dt, RunInputSource& input, MakeStep makeStep) {
    dt = std::min(dt, MAX_FRAME_TIME);
    const double time = _lastFrameTime + dt;
    // A step exactly on the frame's time is not enough once stepping has begun, since blending
    // wants a state beyond it. Counting in step lengths, with clock and newest step both at 0
    // after a reset, a frame of 2 makes the steps to 1, 2 and 3. If the newest step is already at
    // 3 and the time is 2.5, none is made.
    if (getTotalTime() < time) {
        while (makeStep() && getTotalTime() <= time) {
        }
    }

    // This has to come before `advanceTo`, which drops the states behind the clock together with
    // their collisions.
    const auto collision = _stateTable.takeCollision(time);
    const RunnerState state = _stateTable.advanceTo(time);
    const Frame frame{state, RunnerState::eventFromStates(state, _previousDrawRunnerState, collision)};
    _updateGameState(dt, frame, input);
    _lastFrameTime = time;
    return frame;
}

PlayStep::Frame PlayStep::step(double dt, RunInputSource& input, bool playerInControl, Replay& recording) {
    return _advance(dt, input, [&] {
        // Control ends with the step that finishes, even when the same frame makes another.
        const bool inControl = playerInControl && !hasFinished();
        // The input is read once for each step, so that the physics, the state window and the
        // recording all get the same values. Out of control, the neutral input is recorded.
        const ControlState pressed = inControl ? read(input) : ControlState{};
        const auto collision = stepRunner(*_physics, _level->index(), _level->getZMin(), pressed, inControl);
        _addStep(_physics->getState(), collision, pressed);
        // `_addStep` has just stored the new state in `_previousPhysicsState`, so this records the
        // step made above and not the one before it.
        recording.record(_previousPhysicsState, collision, pressed);
        return true;
    });
}

PlayStep::Frame PlayStep::playBack(double dt, Replay& replay) {
    return _advance(dt, replay, [&] {
        if (!replay.hasFrame()) return false;
        replay.nextFrame();
        // A time that leaps ahead in a damaged file must not leave the viewer waiting for it.
        PhysicsState state = replay.getPhysicsState();
        // Nor may the time go back, which keeps the window in order. In step lengths, with the
        // newest step at 10, a file time of 50 becomes 11 and one of 8 becomes 10.
        state.totalTime =
            math::clamp(state.totalTime, getTotalTime(), getTotalTime() + Settings::physics::stepSize);
        _addStep(state, replay.getCollisionEvent(), read(replay));
        return true;
    });
}

void PlayStep::_addStep(const PhysicsState& physicsState, const std::optional<CollisionEvent>& collision,
                        ControlState input) {
    _previousPhysicsState = physicsState;
    _stateTable.push(RunnerState::newState(physicsState, input.tilt, input.duckInput), collision);
}

void PlayStep::_updateGameState(double dt, const Frame& frame, RunInputSource& input) {
    const auto& [state, event] = frame;
    _stage.sound.update(dt, state, event);
    _stage.music.setRunnerState(state);
    if (event.turn) input.passedTurn();
    if (event.finished) _level->setFinished(ProgressMgr::getClass(_level->info(), event.finishTime));
    if (event.dead) _stage.music.died();

    _level->update(dt);
    _stage.runnerProps.update(dt, state, event);
    // From the finish or the fall on, the camera stays where it is, while the props and the level
    // are still updated.
    if (!state.finished && !state.dead) _stage.camera.updateWithLoc3d(state.loc3d);

    // This is still the state drawn in the last frame. It may be replaced only at the end, once
    // the marker has the stretch between the two.
    const RunnerState& previous = _previousDrawRunnerState;
    _physics->getRunMarkerSegmentInfo(state.loc2d, state.gridLocation, previous.loc2d, previous.gridLocation,
                                      _segmentInfo);
    _stage.activeRunMarker.updateFromSegmentInfo(_segmentInfo);
    _previousDrawRunnerState = state;
}

}  // namespace tovrick
