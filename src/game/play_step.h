#pragma once

#include <memory>

#include "core/run_input.h"
#include "game/state_window.h"
#include "physics/physics.h"

namespace tovrick {

class Camera;
struct Framework;
class Level;
struct LevelInfo;
class LevelMgr;
class Music;
class Replay;
class RunMarker;
class RunnerProps;
class Sky;
class Sound;

/// Advances a run by one drawn frame. The run itself moves in fixed steps, simulated or read from a
/// replay; what is seen and heard is blended from the two steps around the frame's time.
class PlayStep {
public:
    /// What shows the run.
    struct Stage {
        Sky& sky;
        RunnerProps& runnerProps;
        RunMarker& activeRunMarker;
        Camera& camera;
        Sound& sound;
        Music& music;
    };

    struct Frame {
        RunnerState state;
        RunnerEvent event;
    };

    PlayStep(Framework& framework, const LevelMgr& levels, Stage stage);
    ~PlayStep();

    /// The caller gives the level its layers and builds its mesh, and then resets.
    Level& loadLevel(const LevelInfo& info);
    void unloadLevel();
    /// Only while one is loaded.
    [[nodiscard]] Level& level() const { return *_level; }

    void resetToLevelStart();
    /// To the frame that the replay's cursor is on, or to its beginning.
    void resetToReplay(const Replay& replay);
    void recordStartFrame(Replay& recording) const;
    void endRun() const;

    /// A frame of the wait before a run.
    void standStep(double dt);
    /// A frame of a run. Without `playerInControl` the input is not asked, and the runner coasts.
    Frame step(double dt, RunInputSource& input, bool playerInControl, Replay& recording);
    /// A frame of a replay. Past its end the runner stays as it last was.
    Frame playBack(double dt, Replay& replay);

    /// These two are of the newest step, which may be a little ahead of what is drawn.
    [[nodiscard]] double getTotalTime() const { return _previousPhysicsState.totalTime; }
    [[nodiscard]] bool hasFinished() const { return _previousPhysicsState.finished; }

private:
    void _reset(const PhysicsState& physicsState, bool standing);
    /// `makeStep` adds one step, or says that there is none left.
    template <class MakeStep>
    Frame _advance(double dt, RunInputSource& input, MakeStep makeStep);
    void _addStep(const PhysicsState& physicsState, const std::optional<CollisionEvent>& collision,
                  ControlState input);
    void _updateGameState(double dt, const Frame& frame, RunInputSource& input);

    Framework& _framework;
    const LevelMgr& _levels;
    Stage _stage;

    std::unique_ptr<Physics> _physics;
    std::unique_ptr<Level> _level;

    /// The frame clock, in game time.
    double _lastFrameTime = 0;
    StateWindow _stateTable;
    PhysicsState _previousPhysicsState;
    RunnerState _previousDrawRunnerState;
    SegmentInfo _segmentInfo;
};

}  // namespace tovrick
