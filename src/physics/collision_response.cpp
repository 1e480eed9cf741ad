#include "physics/collision_response.h"

#include "core/settings.h"
#include "physics/velocity.h"

namespace tovrick::Velocity {
namespace {

using namespace Settings::physics;

constexpr V2 UP{0, 1};
constexpr double WALL_ANGLE = 90;

/// The share of the speed into a face that a bounce takes from the speed along it.
constexpr double BOUNCE_FRICTION = 0.2;
/// Between these speeds the runner goes from not bouncing back at all to bouncing fully.
constexpr double BOUNCE_START_SPEED = 1.5;
constexpr double BOUNCE_FULL_SPEED = 2;

/// A landing gives up this share of the speed gained in the fall: less when it grazes the surface.
constexpr double GRAZING_GRAVITY_SHARE = 0.2;
constexpr double STEEP_GRAVITY_SHARE = 0.45;
constexpr double STEEP_LANDING_ANGLE = 25;

/// In degrees. A touch-down keeps no speed up to the first bend, and all of it after the range.
constexpr double KEEP_SPEED_MIN_BEND = 25;
constexpr double KEEP_SPEED_BEND_RANGE = 100;
/// Every degree that a dive is steeper than this counts double against the bend.
constexpr double FREE_DIVE_ANGLE = 45;

double degreesBetween(V2 a, V2 b) {
    return angleBetween(a, b) * math::r2d;
}

/// In a corner, the new surface must not send the runner into the one that it came along.
V2 stoppedByOldSurface(V2 velocity, const Impact& impact) {
    return impact.runningOnNormal && dot(velocity, *impact.runningOnNormal) < 0 ? V2{} : velocity;
}

double keepSpeedRatio(V2 velocity, V2 travel) {
    const V2 heading = velocity.safeNormalized();
    if (velocity.y >= 0 || heading == V2{} || travel == V2{} || heading.y > travel.y) return 1;
    const double dive = 90 - degreesBetween(-UP, heading);
    const double mysteryValue = degreesBetween(-heading, travel) - 2 * std::max(dive - FREE_DIVE_ANGLE, 0.0);
    return math::clamp((mysteryValue - KEEP_SPEED_MIN_BEND) / KEEP_SPEED_BEND_RANGE, 0, 1);
}

/// Running on over a bump: the whole speed is bent along the surface.
V2 continuousLanding(const Impact& impact) {
    const V2 v = impact.velocity;
    const double ratio = keepSpeedRatio(v, travelDirection(impact.normal, v));
    return stoppedByOldSurface(alongSurface(v, impact.normal).safeNormalized() * v.len() * ratio, impact);
}

/// Coming down from a flight.
V2 pureLanding(const Impact& impact) {
    const V2 v = impact.velocity;
    const V2 forward = moveDirection(impact.normal, impact.runnerMove);
    V2 result = alongSurface(v, impact.normal);
    if (forward.y > 0) {
        const V2 stride = std::abs(v.x) * forward;
        if (dot(stride, forward) > dot(result, forward)) result = math::mix(stride, result, 0.5);
    } else if (std::abs(forward.x) > epsilon) {
        const double gained = v.y - impact.gravityHistoryVelocity.y;
        const double share = math::interpolate(degreesBetween(v, forward), 0, STEEP_LANDING_ANGLE,
                                               GRAZING_GRAVITY_SHARE, STEEP_GRAVITY_SHARE);
        result = alongSurface(v.withY(v.y - gained * share), impact.normal);
    }
    return stoppedByOldSurface(result, impact);
}

V2 landing(const Impact& impact) {
    constexpr double start = continousCollisionInterpolationStartTime;
    constexpr double stop = continousCollisionInterpolationStopTime;
    const double airTime = impact.timeSinceOnGround;
    if (airTime > stop) return pureLanding(impact);
    if (airTime <= start) return continuousLanding(impact);
    return math::mix(continuousLanding(impact), pureLanding(impact), (airTime - start) / (stop - start));
}

V2 bounce(const Impact& impact) {
    const V2 v = impact.velocity;
    const double damping = collisionBumpDampeningFactor *
                           math::interpolate(v.len(), BOUNCE_START_SPEED, BOUNCE_FULL_SPEED, 0, 1);
    const V2 into = project(v, impact.normal);
    const V2 along = v - into;
    return along.safeNormalized() * std::max(along.len() - BOUNCE_FRICTION * into.len(), 0.0) -
           into * damping;
}

CollisionResponse feetResponse(const Impact& impact, double angle) {
    V2 velocity = landing(impact);
    if (angle < feetBumpAngleThreshold) return {velocity, true, angle};

    const double share = math::interpolationFactor(angle, feetBumpAngleThreshold, WALL_ANGLE);
    const V2 bump = bounce(impact) * share;
    if (bump.lenSq() >= discardBumpSpeedThresholdSq) velocity = velocity * (1 - share) + bump;
    return {velocity, impact.normal.y >= 0 && dot(velocity, impact.normal) < 0, angle};
}

V2 bodyVelocity(const Impact& impact, double angle) {
    const V2 scrape = alongSurface(impact.velocity, impact.normal);
    if (angle > headBumpAngleThreshold) return scrape;
    return math::mix(bounce(impact), scrape,
                     math::interpolationFactor(angle, WALL_ANGLE, headBumpAngleThreshold));
}

}  // namespace

CollisionResponse findCollisionResolvedVelocity(const Impact& impact) {
    const double angle = degreesBetween(UP, impact.normal);
    if (impact.isFeet) return feetResponse(impact, angle);
    return {bodyVelocity(impact, angle), false, angle};
}

}  // namespace tovrick::Velocity
