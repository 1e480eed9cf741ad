#pragma once

#include "game/runner_step.h"
#include "level/level_json.h"
#include "level/level_mesh_generator.h"
#include "physics/physics.h"
#include "support/level_sketch.h"

namespace tovrick::test {

/// A sketched level, ready for a runner to be put down on it.
struct Terrain {
    explicit Terrain(const LevelSketch& sketch)
        : index(LevelJson::parseText(sketch.text()).index),
          meshes(LevelMeshGenerator::generateMesh(index, &physics)),
          zMin(index.lowestHeight()) {}

    PhysicsState step(ControlState input = {}) {
        stepRunner(physics, index, zMin, input, true);
        return physics.getState();
    }

    Physics physics;
    LevelIndex index;
    LevelMeshes meshes;
    double zMin;
};

}  // namespace tovrick::test
