#pragma once

#include "level/level_mesh_generator.h"

namespace tovrick {

/// A flat quad whose corners run anticlockwise seen from outside.
class LevelFace {
public:
    /// One corner may lie on the next. Throws when too few are left to span a plane.
    explicit LevelFace(const std::array<V3, 4>& corners);

    void write(vulo::VertexBuffer<vulo::WayVertex>& buffer, V3 offset, const Color& color) const;

private:
    std::array<V3, 4> _corners;
    V3 _normal;
};

/// A quad of an outline's hull, with a normal for each corner.
struct LevelOutlineFace {
    std::array<V3, 4> corners;
    std::array<V3, 4> normals;

    void write(vulo::VertexBuffer<vulo::OutlineVertex>& buffer, V3 offset) const;
};

/// The faces of an intersection's cube that look up, toward -x and toward -y.
void writeCubeFront(LevelMesh& mesh, V3 centre, const Color& color);
/// The three faces opposite those.
void writeCubeBack(LevelMesh& mesh, V3 centre, const Color& color);

}  // namespace tovrick
