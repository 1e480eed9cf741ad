/*
 * Probes straight down or up from the runner's box by asking the holder for the segments in a thin
 * upright area and the resolver for the first contact among them. The downward probes share
 * `_drop`, which leaves its segments in the scratch list. `getJumpPotential` reads that list again
 * after its drop, so no other probe may come between the two.
 */
#include "physics/ray_caster.h"

#include <limits>

#include "core/error.h"
#include "physics/algoritms.h"
#include "physics/runner_box.h"

namespace tovrick {
namespace {

using Settings::physics::jumpAirMargin;
using Settings::physics::turnAirMargin;

constexpr double ENDLESS = std::numeric_limits<double>::infinity();
// Of length one, so that the `dt` of a contact along it is also a distance.
constexpr V2 DOWN{0, -1};
constexpr double FINISH_SIGHT_TOLERANCE = 2 * Settings::level::d;
constexpr double JUMP_RAY_OFFSETS[] = {-RunnerBox::halfWidth / 2, 0, RunnerBox::halfWidth / 2};
/// A drop looks this much further up and down than it must, so that rounding never hides a contact.
constexpr double SWEEP_SLACK = 0.01;

// A slope factor of 0.25 gives 0.75; an edge that is not steep has no factor and gives 1.
double potentialOf(const Segment& segment) {
    return 1 - segment.slopeFactor.value_or(0);
}

double potentialOf(const RunningOn& surface) {
    return surface.vertex ? 1 : potentialOf(*surface.segment);
}

bool jumpRayReaches(V2 feet, const Segment& segment) {
    return std::ranges::any_of(JUMP_RAY_OFFSETS, [&](double offset) {
        const auto hit =
            Algoritms::rayLineIntersection(feet + V2{offset, 0}, DOWN, segment.v1.point, segment.v2.point);
        return hit && std::abs(feet.y - hit->y) < jumpAirMargin;
    });
}

}  // namespace

double RayCaster::runnerDistanceToGround(V2 position, GridLocation gridLocation) {
    return _dropHeight(position, gridLocation, ENDLESS);
}

bool RayCaster::runnerDistanceToGroundAllowsTurn(V2 position, GridLocation gridLocation) {
    // Ground that the drop overlooks beyond the margin cannot change the answer, and a void gives
    // infinity, which fails the test too.
    return _dropHeight(position, gridLocation, turnAirMargin) < turnAirMargin;
}

double RayCaster::runnerHeadroom(V2 position, GridLocation gridLocation, double reach) {
    _segmentHolder.getSegments(gridLocation, position + RunnerBox::ul - V2{0, SWEEP_SLACK},
                               position + RunnerBox::ur + V2{0, reach}, _sweep);
    const auto ceiling = Resolver::findFirstCollision(_sweep, position, -DOWN);
    return ceiling ? std::min(ceiling->dt, reach) : reach;
}

std::optional<double> RayCaster::getJumpPotential(const PhysicsState& state) {
    std::optional<double> best;
    // Keeps the largest offer. A first offer of 0 makes `best` 0 instead of leaving it empty,
    // which callers can tell apart.
    const auto offer = [&](double potential) { best = std::max(best.value_or(0), potential); };

    if (state.runningOn) offer(potentialOf(*state.runningOn));
    if (best == 1) return best;

    const auto ground = _drop(state.position, state.gridLocation, jumpAirMargin);
    // The resolver reports contacts however far off, and a segment in the searched area may reach
    // beyond it, so the distance is tested again.
    if (ground && distance(ground->position, state.position) < jumpAirMargin) {
        offer(potentialOf(ground->surface()));
    }
    if (best == 1) return best;

    // The drop yields only its first contact, so a steep edge there could mask easier ground;
    // short rays from the feet try the other segments as well.
    for (const Segment* segment : _sweep) {
        if (jumpRayReaches(state.position, *segment)) offer(potentialOf(*segment));
    }
    return best;
}

V2 RayCaster::runnerFalldownStartPosition(V2 startPosition, GridLocation gridLocation) {
    // Starting one box height up also finds ground that lies somewhat above the given point.
    const auto ground = _drop(startPosition + V2{0, RunnerBox::height}, gridLocation, ENDLESS);
    if (!ground) {
        throw Error("There is no ground below the start at ({}, {}) on {}", startPosition.x, startPosition.y,
                    gridLocation.key());
    }
    return ground->position;
}

bool RayCaster::yLevelInVerticalLineOfSight(V2 finishPosition, double y, GridLocation gridLocation) {
    const auto ground = _drop(finishPosition, gridLocation, ENDLESS);
    return !ground || math::withinRadius(ground->position.y, y, FINISH_SIGHT_TOLERANCE);
}

std::optional<Collision> RayCaster::_drop(V2 position, GridLocation gridLocation, double reach) {
    // With the feet at y 2 and a reach of 0.1, this looks from 1.89 to 2.01, so ground exactly at
    // the feet is included.
    _segmentHolder.getSegments(gridLocation, position + V2{-RunnerBox::halfWidth, -reach - SWEEP_SLACK},
                               position + V2{RunnerBox::halfWidth, SWEEP_SLACK}, _sweep);
    return Resolver::findFirstCollision(_sweep, position, DOWN);
}

double RayCaster::_dropHeight(V2 position, GridLocation gridLocation, double reach) {
    const auto ground = _drop(position, gridLocation, reach);
    return ground ? distance(ground->position, position) : ENDLESS;
}

}  // namespace tovrick
