/*
 * Connects the physics to a level, for placing the runner at the start and for making single
 * steps. During a step the physics puts its questions about turns, finishes and falls to a
 * callback object, which passes them on to `RunnerLocator` and gathers the collisions. That object
 * lasts for one step, so the run's state stays in the physics.
 */
#include "game/runner_step.h"

#include "game/runner_locator.h"
#include "physics/physics.h"

namespace tovrick {
namespace {

class LevelCallbacks final : public StepCallbacks {
public:
    LevelCallbacks(const LevelIndex& level, double zMin, Tilt tilt)
        : _level(level), _zMin(zMin), _tilt(tilt) {}

    std::optional<Turn> turnCallback(int passedGridIndex, GridLocation gridLocation, double y,
                                     Direction dir) override {
        return RunnerLocator::turnCallback(passedGridIndex, gridLocation, y, dir, _tilt, _level);
    }

    std::optional<FinishCrossing> finishCallback(V2 from, V2 to, GridLocation gridLocation) override {
        return RunnerLocator::finishCallback(from, to, gridLocation, _level);
    }

    bool deathCallback(V2 from, V2 to, GridLocation /*gridLocation*/) override {
        return RunnerLocator::deathCallback(from, to, _zMin);
    }

    void eventCallback(const CollisionEvent& event) override {
        // Only a stronger impact replaces the one kept, so of strengths 2, 5 and 5 the first 5 is
        // given.
        if (!strongest || event.impactStrength > strongest->impactStrength) strongest = event;
    }

    std::optional<CollisionEvent> strongest;

private:
    const LevelIndex& _level;
    double _zMin;
    Tilt _tilt;
};

}  // namespace

void resetRunner(Physics& physics, const LevelIndex& level) {
    const auto start = RunnerLocator::getStartInfo(level);
    physics.resetToPosition(start.loc, start.gridLocation, start.dir);
}

std::optional<CollisionEvent> stepRunner(Physics& physics, const LevelIndex& level, double zMin,
                                         ControlState input, bool playerInControl) {
    // This also resets the tilt that the callbacks use for turns below.
    if (!playerInControl) input = {};
    // The direction is the one before the step. The player's input has no part in the move itself,
    // only in tilt, jump and duck.
    const RunnerMove move =
        playerInControl ? RunnerLocator::getRunnerMove(physics.snapshot().current().dir) : RunnerMove::Idle;
    LevelCallbacks callbacks(level, zMin, input.tilt);
    physics.step(move, input.jumpInput, input.duckInput, callbacks);
    return callbacks.strongest;
}

}  // namespace tovrick
