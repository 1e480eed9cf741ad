/*
 * Builds a level from fuzzed text and, when it is accepted, plays a fixed run of steps with
 * scripted keys, checking after each that the runner's position and velocity are finite.
 */
#include "fuzz/fuzz_target.h"
#include "game/runner_step.h"
#include "level/level_json.h"
#include "level/level_mesh_generator.h"
#include "physics/physics.h"

namespace tovrick::fuzz {
namespace {

constexpr int STEPS = 150;

/// The rhythms share no factor, so that the keys meet in every combination.
ControlState keysAt(int step) {
    // At step 46 this gives tilt 46 / 23 % 3 - 1 = 1, no jump as 46 % 31 = 15, and a duck as 46 %
    // 17 = 12.
    return {.tilt = Tilt(step / 23 % 3 - 1), .jumpInput = step % 31 == 30, .duckInput = step % 17 > 11};
}

struct LevelTarget : FuzzTarget {
    bool tryFile(std::string_view contents) override {
        Physics physics;
        double zMin = 0;
        // The mesh and the runner are set up in here too, so the game's own error from either
        // counts as a refusal.
        const auto level = unlessRefused([&] {
            LevelIndex index = LevelJson::parseText(contents).index;
            zMin = index.lowestHeight();
            LevelMeshGenerator::generateMesh(index, &physics);
            resetRunner(physics, index);
            return index;
        });
        if (!level) return false;

        for (int step = 0; step < STEPS; ++step) {
            stepRunner(physics, *level, zMin, keysAt(step), !physics.getState().finished);
            const PhysicsState state = physics.getState();
            require(std::isfinite(state.position.lenSq() + state.velocity.lenSq()),
                    "the runner is somewhere");
        }
        return true;
    }
};

}  // namespace

FuzzTargetRef levelTarget() {
    return std::make_unique<LevelTarget>();
}

}  // namespace tovrick::fuzz
