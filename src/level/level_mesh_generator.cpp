/*
 * Builds the meshes of a level and, when given a physics, its chains and the jump turns.
 * generateMesh goes through the legs: linesOf splits a leg's ways into lines, the generator turns
 * these into vertices, polygons and crossings, and the last two become chains. A crossing also
 * enters a jump turn in the leg that it passes through. The cubes at intersections come last,
 * since their back halves go into meshes of legs that must exist by then. Without a physics the
 * index is left as it is.
 */
#include "level/level_mesh_generator.h"

#include "core/error.h"
#include "core/geometry.h"
#include "engine/geometry/tovrick_geometry_generator.h"
#include "level/chain_builder.h"
#include "level/level_face.h"
#include "level/level_index.h"
#include "physics/physics.h"

namespace tovrick::LevelMeshGenerator {
namespace {

namespace generator = vulo::TovrickGeometryGenerator;
using Settings::level::d;

constexpr double GEOMETRY_ROUNDING_LIMIT = 0.01;
constexpr double PHYSICS_ROUNDING_LIMIT = 0.001;

/// A way leaves an intersection level. One that rises stays so for longer, to keep clear of the cube.
constexpr double FALLING_STUB = 1.05 * d;
constexpr double RISING_STUB = 2.1 * d;

// An unset number and one outside the palette both give none, and the callers turn that into an
// error.
std::optional<Color> paletteColor(std::optional<int> number) {
    return number ? Color::fromColorNumber(*number) : std::nullopt;
}

std::string colorNumberText(std::optional<int> number) {
    return number ? std::to_string(*number) : "none";
}

Color wayColor(const Way& way) {
    if (const auto color = paletteColor(way.colorNumber)) return *color;
    throw Error("Could not find color for color number: {} (way '{}')", colorNumberText(way.colorNumber),
                toText(way.id));
}

/// Its message is fixed: nothing follows the number.
Color intersectionColor(const Intersection& intersection) {
    if (const auto color = paletteColor(intersection.colorNumber)) return *color;
    throw Error("Could not find color for color number: {}", colorNumberText(intersection.colorNumber));
}

std::vector<generator::Line> linesOf(const Leg& leg) {
    std::vector<generator::Line> lines;
    for (const Way* way : leg.ways) {
        const Color color = wayColor(*way);
        const V2 n1 = way->n1->getLoc();
        const V2 n2 = way->n2->getLoc();
        const int dir = n1.x < n2.x ? 1 : -1;
        // Seen from n1 toward n2, with a level way counted as rising. At n2 the view is reversed,
        // so the stubs swap lengths: from (0, 0) to (10d, 5d) with an intersection at both ends,
        // near is (2.1d, 0) and far is (8.95d, 5d). The result is two level stubs and the slope
        // between them.
        const bool rising = n2.y >= n1.y;
        V2 near = n1;
        V2 far = n2;
        if (way->n1->hasIntersection()) {
            near.x += dir * (rising ? RISING_STUB : FALLING_STUB);
            lines.push_back({n1, near, color});
        }
        if (way->n2->hasIntersection()) {
            far.x -= dir * (rising ? FALLING_STUB : RISING_STUB);
            lines.push_back({far, n2, color});
        }
        lines.push_back({near, far, color});
    }
    return lines;
}

generator::LegPhysics meshLeg(LevelMesh& mesh, const Leg& leg, bool wantsPhysics,
                              std::span<const int> perpendicularGridIndexes) {
    std::vector<V2> intersectionPoints;
    for (const Intersection* intersection : leg.intersections()) {
        intersectionPoints.push_back(intersection->getLoc(leg.gridLocation.hand));
    }
    return generator::createLegGeometry(
        mesh.ways, mesh.outline,
        {.lines = linesOf(leg),
         .intersectionPoints = intersectionPoints,
         .delta = d,
         .geometryRoundingLimit = GEOMETRY_ROUNDING_LIMIT,
         .hand = leg.gridLocation.hand == Hand::Left ? generator::HAND_LEFT : generator::HAND_RIGHT,
         .planePosition = Geometry::gridIndexToWorld(leg.gridLocation.gridIndex),
         .wantsPhysics = wantsPhysics,
         .physicsRoundingLimit = PHYSICS_ROUNDING_LIMIT,
         .gridSize = Settings::level::gridSize,
         .perpendicularGridIndexes = perpendicularGridIndexes});
}

void addChains(Physics& physics, const Leg& leg, std::span<const generator::Polygon> polygons) {
    const ChainBuilder builder(leg);
    for (const auto& [color, points] : polygons) {
        const ColoredChain chain = builder.build(points, color);
        // What is left of a speck, once the noise is gone, encloses nothing.
        if (chain.points.size() >= 3) physics.addChain(chain.points, chain.colorNumbers, leg.gridLocation);
    }
}

/// Where a way passes through another leg's plane it is a block there, which the runner can turn on.
void addCrossing(Physics& physics, LevelIndex& index, const Leg& leg, const generator::Crossing& crossing) {
    // The dereference relies on the generator naming just grid indexes it was given, which
    // generateMesh takes from existing legs.
    Leg& crossed = *index.findLeg({Geometry::otherHand(leg.gridLocation.hand), crossing.gridIndex});
    const double x = Geometry::gridIndexToWorld(leg.gridLocation.gridIndex);
    const Rect block{x - d, crossing.bottom, x + d, crossing.top};
    // Up the left side, along the top and down the right: four points, three edges, one colour
    // number for each. The bottom has no edge.
    physics.addChain(std::array{block.dnL(), block.upL(), block.upR(), block.dnR()}, std::array{0, 0, 0},
                     crossed.gridLocation, {.isPerp = true});
    crossed.addJumpTurn(leg, crossing.top);
}

void writeCubes(LevelMeshes& meshes, const LevelIndex& index) {
    for (const auto& [id, intersection] : index.intersections) {
        const Color color = intersectionColor(intersection);
        writeCubeFront(meshes.intersections, intersection.getLoc3d(), color);
        // The ways leave the whole cube out, and the look-around keys can see it from behind.
        writeCubeBack(meshes.legs.at(intersection.getLeg(Hand::Left).gridLocation), intersection.getLoc3d(),
                      color);
    }
}

}  // namespace

LevelMeshes generateMesh(LevelIndex& index, Physics* physics) {
    std::array<std::vector<int>, 2> gridIndexes;
    // Old jump turns go first, or a second build would list them twice. Without a physics both
    // lists of grid indexes stay empty and earlier jump turns are kept.
    if (physics) {
        index.clearJumpTurns();
        // Collected before the loop, since a leg is meshed against all planes of the other hand,
        // including those that come later in the map.
        for (const auto& [plane, leg] : index.legs()) gridIndexes[int(plane.hand)].push_back(plane.gridIndex);
    }
    LevelMeshes meshes;
    for (const auto& [plane, leg] : index.legs()) {
        const auto& across = gridIndexes[int(Geometry::otherHand(plane.hand))];
        // The [] makes an entry even for a leg without ways, which writeCubes counts on when it
        // calls at.
        const auto [polygons, crossings] = meshLeg(meshes.legs[plane], leg, physics != nullptr, across);
        if (!physics) continue;
        addChains(*physics, leg, polygons);
        for (const auto& crossing : crossings) addCrossing(*physics, index, leg, crossing);
    }
    writeCubes(meshes, index);
    return meshes;
}

}  // namespace tovrick::LevelMeshGenerator
