/*
 * Turns one leg's flat profile into triangles for two vertex buffers, the coloured mesh and the
 * hull for its outline. Each writer clears its buffer, then fills the two flanks from a
 * triangulation and joins them with quads across the beam, while one shared helper takes points
 * and normals from the profile to the world. Triangle indices count the points ring after ring, so
 * the flat point list has to come from the very shape that was triangulated.
 */
#include "engine/geometry/detail/beam_mesh.h"

#include "core/geometry.h"

namespace vulo::geometry {
namespace {

/// The two flanks of a beam. The profile runs anticlockwise for whoever looks at the front.
constexpr int FRONT = 1;
constexpr int BACK = -1;

/// From the leg's profile to the world.
class Extrusion {
public:
    explicit Extrusion(const LegInput& input)
        : _axis(tovrick::Geometry::ignoredDimForHand(input.hand)),
          _plane(input.planePosition),
          _toFront(_axis == tovrick::Axis::X ? 1 : -1),
          _delta(input.delta) {}

    // The front lies towards greater values on the X axis, and towards lesser ones on another.
    // With the plane at 3 and a delta of 0.5, it is at 3.5 for X and at 2.5 otherwise.
    [[nodiscard]] Float3 point(V2 inProfile, int flank) const {
        return toFloat3(inProfile.addDim(_axis, _plane + flank * _toFront * _delta));
    }
    [[nodiscard]] Float3 vector(V2 inProfile, double toFront) const {
        return toFloat3(inProfile.addDim(_axis, toFront * _toFront));
    }

private:
    tovrick::Axis _axis;
    double _plane;
    int _toFront;
    double _delta;
};

/// `vertex(i, flank)` makes the vertex for the shape's point number `i`.
template <class Vertex, class MakeVertex>
void writeFlanks(VertexBuffer<Vertex>& mesh, const Rings& shape, MakeVertex vertex) {
    std::vector<int> triangles = triangulate(shape);
    for (const int i : triangles) mesh.push_back(vertex(i, FRONT));
    // Reversing the whole list also turns each triple round: 0 1 2 3 4 5 becomes 5 4 3 2 1 0. The
    // back thus winds the other way and faces away from the front.
    std::reverse(triangles.begin(), triangles.end());
    for (const int i : triangles) mesh.push_back(vertex(i, BACK));
}

/// The face across the beam from `a` to `b`.
template <class Vertex, class End, class MakeVertex>
void writeBand(VertexBuffer<Vertex>& mesh, End a, End b, MakeVertex vertex) {
    const Vertex first = vertex(a, FRONT);
    const Vertex opposite = vertex(b, BACK);
    // Both triangles face out of the solid only if `a` comes before `b` on the ring.
    mesh.insert(mesh.end(), {first, vertex(a, BACK), opposite, first, opposite, vertex(b, FRONT)});
}

std::vector<V2> pointsOf(const Rings& shape) {
    std::vector<V2> points;
    for (const Ring& ring : shape) points.insert(points.end(), ring.begin(), ring.end());
    return points;
}

}  // namespace

void writeWayMesh(VertexBuffer<WayVertex>& mesh, const Beams& beams, std::span<const Rim> rims,
                  const LegInput& input) {
    const Extrusion world(input);
    mesh.clear();
    for (const Rim& rim : rims) {
        for (const Stretch& stretch : rim) {
            if (stretch.inCube) continue;
            // The solid lies to the left of a stretch, so a clockwise quarter turn points out of
            // it: the direction (1, 0) gives (0, -1).
            const Float3 normal =
                world.vector((stretch.to - stretch.from).normalized().rotated90Clockwise(), 0);
            const Rgba8 color = toRgba8(beams.paints[stretch.paint]);
            writeBand(mesh, stretch.from, stretch.to, [&](V2 point, int flank) {
                return WayVertex{world.point(point, flank), normal, color};
            });
        }
    }

    // What later colours may not draw on. It starts with the cubes, so no flank covers them.
    Rings covered = beams.cubes;
    for (int paint = 0; paint < int(beams.paints.size()); ++paint) {
        Rings own;
        for (const Beam& beam : beams.list) {
            if (beam.paint == paint) own.push_back(beam.outline);
        }
        const Rings shown = subtract(own, covered);
        const std::vector<V2> points = pointsOf(shown);
        const Rgba8 color = toRgba8(beams.paints[paint]);
        writeFlanks(mesh, shown, [&](int i, int flank) {
            return WayVertex{world.point(points[i], flank), world.vector({}, flank), color};
        });
        // This has to follow the subtraction, or a colour would cut away its own beams. Paint 2
        // loses whatever the cubes and paints 0 and 1 cover.
        std::move(own.begin(), own.end(), std::back_inserter(covered));
    }
}

void writeOutlineMesh(VertexBuffer<OutlineVertex>& mesh, const Rings& solid, const LegInput& input) {
    const Extrusion world(input);
    const std::vector<V2> points = pointsOf(solid);
    std::vector<V2> normals;
    for (const Ring& ring : solid) {
        for (std::size_t i = 0; i < ring.size(); ++i) normals.push_back(cornerNormal(ring, i));
    }
    // Flanks and bands get the same normal at a shared point, so the hull stays closed when its
    // vertices move out.
    const auto vertex = [&](std::size_t i, int flank) {
        constexpr double reach = OutlineVertex::REACH;
        return OutlineVertex{world.point(points[i], flank), world.vector(normals[i] * reach, flank * reach)};
    };

    mesh.clear();
    writeFlanks(mesh, solid, vertex);
    std::size_t first = 0;
    for (const Ring& ring : solid) {
        for (std::size_t i = 0; i < ring.size(); ++i) {
            // The modulo closes each ring on itself: with four points from index 4, the last band
            // runs from 7 to 4.
            writeBand(mesh, first + i, first + (i + 1) % ring.size(), vertex);
        }
        first += ring.size();
    }
}

}  // namespace vulo::geometry
