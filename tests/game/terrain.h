#pragma once

#include "game/runner_step.h"
#include "level/level_json.h"
#include "level/level_mesh_generator.h"
#include "physics/physics.h"
#include "support/level_sketch.h"

namespace tovrick::test {

/// A sketched level with a runner at its start.
struct Terrain {
    explicit Terrain(const LevelSketch& sketch)
        : index(LevelJson::parseText(sketch.text()).index),
          meshes(LevelMeshGenerator::generateMesh(index, &physics)),
          zMin(index.lowestHeight()) {
        resetRunner(physics, index);
    }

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
