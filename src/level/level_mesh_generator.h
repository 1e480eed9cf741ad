#pragma once

#include <map>

#include "core/grid.h"
#include "engine/geometry/beam_vertex.h"

namespace tovrick {

class LevelIndex;
class Physics;

/// Triangles in world coordinates, and the hull that outlines them.
struct LevelMesh {
    vulo::VertexBuffer<vulo::WayVertex> ways;
    vulo::VertexBuffer<vulo::OutlineVertex> outline;
};

struct LevelMeshes {
    std::map<GridLocation, LevelMesh> legs;
    /// The three faces of each cube that look toward the camera.
    LevelMesh intersections;
};

/// Turns a level's graph into what is drawn and what the runner collides with. It needs no engine.
namespace LevelMeshGenerator {

/// With a physics, also fills it with the level's chains and sets the legs' jump turns anew.
/// Throws for a way or an intersection that has no colour of the palette.
LevelMeshes generateMesh(LevelIndex& index, Physics* physics);

}  // namespace LevelMeshGenerator
}  // namespace tovrick
