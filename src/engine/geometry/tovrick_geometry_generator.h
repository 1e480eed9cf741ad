#pragma once

#include <span>
#include <vector>

#include "core/grid.h"
#include "engine/geometry/beam_vertex.h"

/// Thickens the lines of one upright plane into solid, mitred beams. It needs no engine and no window.
namespace vulo::TovrickGeometryGenerator {

inline constexpr tovrick::Hand HAND_LEFT = tovrick::Hand::Left;
inline constexpr tovrick::Hand HAND_RIGHT = tovrick::Hand::Right;

struct Line {
    V2 from;
    V2 to;
    Color color;
};

struct LegInput {
    /// Lines that share an end are mitred, and a free end is capped `delta` beyond its point.
    /// Where colours overlap, the one that is listed first shows.
    std::span<const Line> lines;
    /// Centres of cubes that the caller draws. The way mesh leaves room for them, and they are no crossings.
    std::span<const V2> intersectionPoints;
    double delta = 0;  ///< Half a beam's thickness.
    /// A stretch of colour about this short is noise.
    double geometryRoundingLimit = 0;
    tovrick::Hand hand = HAND_LEFT;
    double planePosition = 0;
    bool wantsPhysics = false;
    /// Ends and surfaces about this close count as one.
    double physicsRoundingLimit = 0;
    double gridSize = 0;
    /// The planes of the other hand to report crossings with, ascending.
    std::span<const int> perpendicularGridIndexes;
};

/// Anticlockwise round the solid, and so clockwise round a hole.
struct Polygon {
    Color color;
    std::vector<V2> points;
};

/// The heights that the solid fills within `delta` of a perpendicular plane.
struct Crossing {
    int gridIndex = 0;
    double bottom = 0;
    double top = 0;
};

struct LegPhysics {
    /// Together they fill the beams. They overlap: each runs on under the colours next to it,
    /// so that nothing which slides along the surface meets an end face.
    std::vector<Polygon> polygons;
    std::vector<Crossing> crossings;
};

/// Replaces what the two buffers hold by triangles in world coordinates.
/// The answer is empty unless the input wants physics.
LegPhysics createLegGeometry(VertexBuffer<WayVertex>& ways, VertexBuffer<OutlineVertex>& outline,
                             const LegInput& input);

}  // namespace vulo::TovrickGeometryGenerator
