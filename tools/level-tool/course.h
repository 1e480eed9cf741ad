#pragma once

#include <optional>
#include <string>

#include "level-tool/run.h"
#include "level/level_index.h"
#include "physics/physics.h"
#include "progress/replay.h"

namespace tovrick::tool {

/// The controls go on reporting a tilt for a moment after its key is released. For how many steps
/// depends on the frame timing, so this stands for the longest that it can be.
struct TiltHold {
    static constexpr int STEPS = 3;

    Tilt tilt = Tilt::Middle;
    int stepsLeft = 0;
};

/// How a run went. The steps after a finish do not count.
struct RunReport {
    std::optional<double> finishTime;  ///< Not rounded. None if the runner fell first.
    int steps = 0;                     ///< Up to the finish, the fall or the end of the run.
    double topSpeed = 0;               ///< Along the leg.
    /// The first step in which a released tilt might turn the runner.
    std::optional<int> strayTurnStep;
};

/// A level with its physics, run by the game's own code and with no window.
class Course {
public:
    /// Throws for a level that cannot be meshed or started.
    explicit Course(LevelIndex level, std::optional<double> deathZ = std::nullopt);
    [[nodiscard]] static Course fromFile(const std::string& path);

    [[nodiscard]] const LevelIndex& level() const { return _level; }
    [[nodiscard]] Physics& physics() { return _physics; }
    [[nodiscard]] const PhysicsState& state() const { return _physics.snapshot().current(); }

    void reset();
    /// The keys count until the runner has finished.
    std::optional<CollisionEvent> step(ControlState keys);
    /// Steps with the keys as the controls might report them. False when a released tilt turned the runner.
    /// As long as it is true, the runner is where `step` would have put it, however long the hold lasts.
    [[nodiscard]] bool stepWithHold(ControlState keys, TiltHold& hold);

    /// The start frame and one frame for each step.
    [[nodiscard]] Replay record(const Run& run, ReplayMetadata metadata = {});
    /// Plays from the start, and leaves the runner where the report ends.
    [[nodiscard]] RunReport play(const Run& run);
    /// Lets a finished runner coast. Whether it comes to rest on a way while the game still shows it.
    [[nodiscard]] bool coastsToStop();

private:
    LevelIndex _level;
    Physics _physics;
    double _zMin;
};

/// Whether the runner took a turn between two states.
[[nodiscard]] inline bool turned(const PhysicsState& from, const PhysicsState& to) {
    return from.gridLocation != to.gridLocation || from.lastTurn != to.lastTurn;
}

}  // namespace tovrick::tool
