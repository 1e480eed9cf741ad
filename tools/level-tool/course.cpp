/*
 * Runs a level's physics step by step. Construction meshes the level and starts the runner; record
 * and play begin with a reset, while step, stepWithHold and coastsToStop go on from the current
 * state, so the order of calls matters.
 */
#include "level-tool/course.h"

#include "core/json.h"
#include "core/settings.h"
#include "game/runner_step.h"
#include "level/level_json.h"
#include "level/level_mesh_generator.h"

namespace tovrick::tool {
namespace {

using Settings::physics::stepSize;

// Ties the hold to the game's own delay: changing one without the other stops the build.
static_assert(math::almostEqual(TiltHold::STEPS * stepSize, Settings::control::tiltDelay));

constexpr int COAST_STEPS = int(Settings::menu::afterEndSimulationTimeSeconds / stepSize);

}  // namespace

// _zMin is computed from _level, so _level must stay declared before it.
Course::Course(LevelIndex level, std::optional<double> deathZ)
    : _level(std::move(level)), _zMin(_level.lowestHeight(deathZ)) {
    LevelMeshGenerator::generateMesh(_level, &_physics);
    reset();
}

Course Course::fromFile(const std::string& path) {
    return Course(LevelJson::parseJson(readJson(path)).index);
}

void Course::reset() {
    resetRunner(_physics, _level);
}

std::optional<CollisionEvent> Course::step(ControlState keys) {
    return stepRunner(_physics, _level, _zMin, keys, !state().finished);
}

// A pressed tilt renews the hold. After one step with Left and then no tilt, the next three steps
// still run with Left and the fourth with Middle.
bool Course::stepWithHold(ControlState keys, TiltHold& hold) {
    if (keys.tilt != Tilt::Middle) hold = {keys.tilt, TiltHold::STEPS};
    if (keys.tilt != Tilt::Middle || hold.stepsLeft == 0) {
        step(keys);
        return true;
    }
    --hold.stepsLeft;
    keys.tilt = hold.tilt;
    // A copy, because step changes what state() refers to.
    const PhysicsState before = state();
    step(keys);
    return !turned(before, state());
}

Replay Course::record(const Run& run, ReplayMetadata metadata) {
    reset();
    Replay replay(std::move(metadata));
    replay.record(state(), std::nullopt, {});
    for (const ControlState pressed : run) {
        const ControlState keys = state().finished ? ControlState{} : pressed;
        const auto collision = step(keys);
        replay.record(state(), collision, keys);
    }
    replay.finalize();
    return replay;
}

RunReport Course::play(const Run& run) {
    reset();
    RunReport report;
    TiltHold hold;
    for (const ControlState keys : run) {
        // Lets a stray turn be undone. The step is then repeated with the keys as written, so the
        // report follows the run without the hold.
        const StateStack before = _physics.snapshot();
        if (!stepWithHold(keys, hold)) {
            if (!report.strayTurnStep) report.strayTurnStep = report.steps;
            _physics.restore(before);
            step(keys);
        }
        ++report.steps;
        report.topSpeed = std::max(report.topSpeed, std::abs(state().velocity.x));
        report.finishTime = state().finishTime;
        if (state().finished || state().dead) break;
    }
    return report;
}

bool Course::coastsToStop() {
    for (int i = 0; i < COAST_STEPS && !state().dead; ++i) {
        step({});
        if (state().runningOn && state().velocity == V2{}) return true;
    }
    return false;
}

}  // namespace tovrick::tool
