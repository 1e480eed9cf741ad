/*
 * Decides whether a tilt at a grid line becomes a turn, and onto which leg. The tilt gives the new
 * direction, findLegAhead looks for a leg near the runner's height, and the result is a Turn for
 * the caller to apply; nothing is changed here.
 */
#include "game/turn_geometry.h"

#include "core/geometry.h"
#include "level/intersection.h"
#include "level/leg.h"

namespace tovrick::TurnGeometry {
namespace {

/// Null where the leg has nothing within reach, or the intersection has no way in that direction.
const Leg* findLegAhead(int gridIndex, const Leg& leg, double z, Direction newDir) {
    const auto inReach = [z](double height) {
        // Strictly less: with a margin of 0.5 and z at 2, a height of 2.4 is in reach and 2.5 is
        // not.
        return std::abs(height - z) < Settings::physics::turnAirMargin;
    };
    for (const Intersection* crossing : leg.getIntersectionsForIndex(gridIndex)) {
        if (!inReach(crossing->z)) continue;
        return crossing->hasWayForDir(newDir) ? &crossing->getLeg(Geometry::handForDir(newDir)) : nullptr;
    }
    for (const JumpTurn& jumpTurn : leg.getJumpTurnsForIndex(gridIndex)) {
        if (inReach(jumpTurn.y)) return jumpTurn.leg;
    }
    return nullptr;
}

}  // namespace

std::optional<Turn> checkForAndPassTurn(int passedGridIndex, const Leg& currentLeg, double z,
                                        Direction currentDir, Tilt inputTilt) {
    using namespace Geometry;
    if (inputTilt == Tilt::Middle) return std::nullopt;
    const Direction dir = inputTilt == Tilt::Left ? turnLeft(currentDir) : turnRight(currentDir);
    const Leg* leg = findLegAhead(passedGridIndex, currentLeg, z, dir);
    if (!leg) return std::nullopt;

    const V3 corner = getGridLocationIntersectionLoc(currentLeg.gridLocation, leg->gridLocation, z);
    // The position belongs to the plane of the new leg, so the corner is projected by that leg's
    // hand and not by the current one's.
    return Turn{.position = loc3dTo2d(corner, leg->gridLocation.hand),
                .gridLocation = leg->gridLocation,
                .turnInvert = getWeather(dir) != getWeather(currentDir),
                .dir = dir};
}

}  // namespace tovrick::TurnGeometry
