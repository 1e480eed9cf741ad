/*
 * Turns quads into triangle vertices for the ways' mesh and the outline's hull, and builds the
 * cubes at intersections from them. A cube starts as three faces with corners at plus or minus 1,
 * which are scaled to size and written twice: with one flat normal for the ways' mesh, and with a
 * normal for each corner for the outline. The back half is derived from the same three faces.
 */
#include "level/level_face.h"

#include "core/error.h"
#include "core/settings.h"

namespace tovrick {
namespace {

using Quad = std::array<V3, 4>;

constexpr std::array TRIANGLES = {0, 1, 2, 0, 2, 3};

constexpr V3 UP_NW{1, 1, 1}, UP_NE{1, -1, 1}, UP_SE{-1, -1, 1}, UP_SW{-1, 1, 1};
constexpr V3 DOWN_NE{1, -1, -1}, DOWN_SE{-1, -1, -1}, DOWN_SW{-1, 1, -1};
// The top row as an example: from UP_NW to the next two corners the steps are (-2, 0, 0) and (-2,
// -2, 0), whose cross product (0, 0, 4) points up and so out of the cube.
constexpr std::array<Quad, 3> CUBE_FRONT = {
    {{UP_NW, UP_SW, UP_SE, UP_NE}, {UP_SE, UP_SW, DOWN_SW, DOWN_SE}, {UP_NE, UP_SE, DOWN_SE, DOWN_NE}}};

V3 normalOf(const Quad& corners) {
    const auto& [c1, c2, c3, c4] = corners;
    const auto apart = [](V3 corner, V3 a, V3 b) {
        return !almostEqual(corner, a) && !almostEqual(corner, b);
    };
    if (apart(c1, c2, c3)) return cross(c2 - c1, c3 - c1).normalized();
    if (apart(c2, c3, c4)) return cross(c3 - c2, c4 - c2).normalized();
    if (apart(c4, c1, c3)) return cross(c4 - c1, c4 - c3).normalized();
    throw Error("Can not find normal for this strange face");
}

Quad scaled(Quad quad, double factor) {
    for (V3& corner : quad) corner = corner * factor;
    return quad;
}

void writeCubeFace(LevelMesh& mesh, const Quad& unitFace, V3 centre, const Color& color) {
    const Quad corners = scaled(unitFace, Settings::level::d);
    LevelFace(corners).write(mesh.ways, centre, color);
    // The hull's normals run from the cube's centre through the corners, so faces that meet at a
    // corner share one normal there.
    LevelOutlineFace{corners, scaled(unitFace, vulo::OutlineVertex::REACH)}.write(mesh.outline, centre);
}

}  // namespace

LevelFace::LevelFace(const Quad& corners) : _corners(corners), _normal(normalOf(corners)) {}

void LevelFace::write(vulo::VertexBuffer<vulo::WayVertex>& buffer, V3 offset, const Color& color) const {
    for (const int i : TRIANGLES) {
        buffer.push_back(
            {vulo::toFloat3(_corners[i] + offset), vulo::toFloat3(_normal), vulo::toRgba8(color)});
    }
}

void LevelOutlineFace::write(vulo::VertexBuffer<vulo::OutlineVertex>& buffer, V3 offset) const {
    for (const int i : TRIANGLES) {
        buffer.push_back({vulo::toFloat3(corners[i] + offset), vulo::toFloat3(normals[i])});
    }
}

void writeCubeFront(LevelMesh& mesh, V3 centre, const Color& color) {
    for (const Quad& face : CUBE_FRONT) writeCubeFace(mesh, face, centre, color);
}

void writeCubeBack(LevelMesh& mesh, V3 centre, const Color& color) {
    // Negating the corners moves a face to the opposite side but leaves its cross product as it
    // was, since both edges change sign. Reversing the order turns the normal outward again: the
    // top face becomes the bottom, looking down.
    for (const auto& [c1, c2, c3, c4] : CUBE_FRONT) writeCubeFace(mesh, {-c4, -c3, -c2, -c1}, centre, color);
}

}  // namespace tovrick
