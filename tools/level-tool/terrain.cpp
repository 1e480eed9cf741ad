/*
 * Answers two questions that let the search skip work: whether a turn is within reach, and whether
 * a falling runner can still land anywhere. The constructor gathers crossings and targets for each
 * plane once, and the queries then only read them. Both estimates lean towards yes, since a wrong
 * no would cost the search a good run.
 */
#include "level-tool/terrain.h"

#include "core/geometry.h"

namespace tovrick::tool {
namespace {

using namespace Settings::physics;

/// Covers the width of the runner, and what separates its stepped flight from a true parabola.
constexpr double MARGIN = 0.3;

/// The greatest height at or beyond `distance` of a flight that starts with these speeds.
double bestRise(double distance, double forward, double upward) {
    // Before the top of the flight the best height is the top itself, and after it the height on
    // arrival. With gravity 10 and upward speed 5 the top comes at 0.5 s: arriving at 0.25 s gives
    // 1.25, arriving at 1 s gives 0.
    const double time = std::max({distance / forward, upward / gravity, 0.0});
    return upward * time - gravity / 2 * time * time;
}

}  // namespace

Terrain::Terrain(const LevelIndex& level, const SegmentHolder& segments) {
    for (const auto& [location, leg] : level.legs()) _addCrossings(leg, level);
    for (const Chain& chain : segments.chains()) {
        for (const Segment& edge : chain.edges) {
            if (edge.normal.y <= 0) continue;
            const V2 a = edge.v1.point;
            const V2 b = edge.v2.point;
            // A slope counts with its lower end, the easiest height to reach. v1 is taken as the
            // end with the smaller x.
            _planes[chain.gridLocation].targets.push_back({a.x, b.x, std::min(a.y, b.y)});
        }
    }
    for (const FinishItem& item : level.finishItems) {
        const V3 finish = getLoc3d(item);
        for (auto& [location, plane] : _planes) {
            const V2 loc = Geometry::loc3dTo2d(finish, location.hand);
            // Going to the plane's coordinates and back loses the distance from the plane, so a
            // finish that lies off it returns displaced and is left out.
            if ((Geometry::loc2dTo3d(loc, location) - finish).len() <= MARGIN) {
                plane.targets.push_back({loc.x, loc.x, loc.y});
            }
        }
    }
}

void Terrain::_addCrossings(const Leg& leg, const LevelIndex& level) {
    // Creates the entry even for a leg without crossings, which the at() calls in the queries
    // need. The crossings keep the order of level.legs(), and lower_bound needs them ascending.
    Plane& plane = _planes[leg.gridLocation];
    for (const auto& [other, otherLeg] : level.legs()) {
        if (other.hand == leg.gridLocation.hand) continue;
        const int index = other.gridIndex;
        if (!leg.getIntersectionsForIndex(index).empty() || !leg.getJumpTurnsForIndex(index).empty()) {
            plane.crossings.push_back(Geometry::gridIndexToWorld(index));
        }
    }
}

bool Terrain::mayTurnWithin(const PhysicsState& state, double seconds) const {
    const std::vector<double>& crossings = _planes.at(state.gridLocation).crossings;
    // The distance covered with duckGravity speeding the runner up all the while. At speed 4, with
    // 10 for duckGravity and 0.1 s, it is 0.45.
    const double reach = (state.velocity.len() + duckGravity * seconds / 2) * seconds;
    const int sign = Geometry::getWeatherSign(state.dir);
    const double ahead = state.position.x + sign * reach;
    // A runner who moves against its direction may also meet a crossing behind it.
    const double behind = state.position.x - (state.velocity.x * sign < 0 ? sign * reach : 0);
    const auto next = std::ranges::lower_bound(crossings, std::min(ahead, behind));
    return next != crossings.end() && *next <= std::max(ahead, behind);
}

bool Terrain::isLost(const StateStack& run) const {
    const PhysicsState& state = run.current();
    const int sign = Geometry::getWeatherSign(state.dir);
    const double forward = state.velocity.x * sign;
    // On the ground, with a jump still to be had, or moving backwards, the estimate below does not
    // apply, so the attempt is kept.
    if (state.runningOn || run.historicJumpPotential() || forward < 0) return false;

    const double upward = state.velocity.y + (state.doubleJumped ? 0 : doubleJumpImpulse);
    const V2 at = state.position;
    return std::ranges::none_of(_planes.at(state.gridLocation).targets, [&](const Target& target) {
        // Distances to the two ends of the target along the direction of travel. From x 5 heading
        // to greater x, a target from 3 to 9 gives near -2 and far 4; a far below -MARGIN means it
        // has been passed.
        const double near = sign > 0 ? target.x1 - at.x : at.x - target.x2;
        const double far = near + (target.x2 - target.x1);
        return far >= -MARGIN &&
               at.y + bestRise(near - MARGIN, std::max(forward, speedThreshold), upward) >= target.y - MARGIN;
    });
}

}  // namespace tovrick::tool
