/*
 * Carries the runner through one step as a chain of straight pieces. Each piece aims at where the
 * current velocity leads in the time left, tests that whole path for death and finish, and then
 * carries out the earlier of turn and collision. The end of the surface is looked at only when
 * there is neither. An event moves the state to its own place and takes its time off `_timeLeft`,
 * and the next piece starts from there. Without an event the runner reaches the end of the path
 * and the step is over.
 */
#include "physics/sub_frame_motion.h"

#include "core/geometry.h"
#include "physics/algoritms.h"
#include "physics/collider.h"
#include "physics/collision_response.h"
#include "physics/velocity.h"

namespace tovrick {
namespace {

using Algoritms::dtToTravelAlongVector;
using Settings::level::gridSize;

/// A turn ends this far up, so that the runner lands on the new leg like on any other ground.
constexpr double TURN_LIFT = 0.001;
/// Nearer than this to the last turn is the crossing that the runner has just come from.
constexpr double NEW_TURN_DISTANCE = gridSize / 3;

bool isNewTurn(V2 point, const std::optional<V2>& lastTurn) {
    return !lastTurn || std::abs(point.x - lastTurn->x) >= NEW_TURN_DISTANCE ||
           std::abs(point.y - lastTurn->y) >= NEW_TURN_DISTANCE;
}

/// The first point of the path, its ends included, that lies on a grid line and is a new turn.
std::optional<V2> firstGridCrossing(V2 from, V2 to, const std::optional<V2>& lastTurn) {
    // A path without level motion has no crossing, and would divide by zero in the mix below.
    if (from.x == to.x) return std::nullopt;
    const bool north = from.x < to.x;
    const V2 low = north ? from : to;
    const V2 high = north ? to : from;
    const int first = int(std::ceil(low.x / gridSize));
    const int last = int(std::floor(high.x / gridSize));
    for (int passed = 0; passed <= last - first; ++passed) {
        const double x = Geometry::gridIndexToWorld(north ? first + passed : last - passed);
        const V2 point = math::mix(low, high, (x - low.x) / (high.x - low.x));
        if (isNewTurn(point, lastTurn)) return point;
    }
    return std::nullopt;
}

}  // namespace

void SubFrameMotion::advance(double dt) {
    _timeLeft = dt;
    // The limit on pieces ends the loop even when events take no time, as a collision with a dt of
    // 0 does.
    for (int piece = 1; piece <= Settings::physics::subFrameLimit && _timeLeft > math::epsilon; ++piece) {
        _subFrameUpdate();
    }
}

void SubFrameMotion::_subFrameUpdate() {
    const V2 end = _state.position + _timeLeft * _state.velocity;
    _checkDeathAndFinish(end);
    const auto turn = _findTurn(end);
    const auto collision = _findCollision(end);
    // Only the piece straight after a run-off spares the surface just left. The reset has to
    // follow the search that reads it, and to precede `_executeRunOff`, which sets it anew.
    _justLeft.reset();

    // On equal times the turn wins. The collision was found on the old leg's plane, and the next
    // piece searches again on the new one.
    if (turn && (!collision || turn->dt <= collision->dt)) return _executeTurn(*turn);
    if (collision) return _executeCollision(*collision);
    if (_state.runningOn) {
        const auto departure = RunOff::runOffInfo(_state.position, end, _state.velocity, *_state.runningOn);
        if (departure) return _executeRunOff(*departure);
    }
    _state.position = end;
    _timeLeft = 0;
}

void SubFrameMotion::_checkDeathAndFinish(V2 end) {
    if (!_state.dead) _state.dead = _callbacks.deathCallback(_state.position, end, _state.gridLocation);
    if (_state.finished) return;

    const auto finish = _callbacks.finishCallback(_state.position, end, _state.gridLocation);
    if (finish &&
        _rayCaster.yLevelInVerticalLineOfSight(finish->position, finish->finishLoc.y, finish->gridLocation)) {
        _state.finished = true;
        // Counted from the start of the step: the time of its earlier pieces is on the house.
        _state.finishTime =
            _state.totalTime + dtToTravelAlongVector(finish->position - _state.position, _state.velocity);
    }
}

std::optional<SubFrameMotion::TimedTurn> SubFrameMotion::_findTurn(V2 end) {
    const V2 start = _state.position;
    const auto crossing = firstGridCrossing(start, end, _state.lastTurn);
    if (!crossing) return std::nullopt;
    // A runner on a surface needs no check of the ground. In the air the distance is taken at the
    // start of the piece, not at the crossing.
    if (!_state.runningOn && !_rayCaster.runnerDistanceToGroundAllowsTurn(start, _state.gridLocation)) {
        return std::nullopt;
    }
    const auto turn = _callbacks.turnCallback(Geometry::worldToGridIndex(crossing->x), _state.gridLocation,
                                              crossing->y, _state.dir);
    if (!turn) return std::nullopt;
    return TimedTurn{dtToTravelAlongVector(*crossing - start, _state.velocity), *turn};
}

std::optional<Collision> SubFrameMotion::_findCollision(V2 end) {
    // The ray caster works with the same scratch list, so the list is filled here and read at
    // once, with no ray cast in between.
    Collider::collideRunnerWithSegments(_state.position, end, _segmentHolder, _state.gridLocation, _scratch);
    const auto collision =
        Resolver::findFirstCollision(_scratch, _state.position, _state.velocity, _state.runningOn, _justLeft);
    return collision && collision->dt <= _timeLeft ? collision : std::nullopt;
}

void SubFrameMotion::_executeTurn(const TimedTurn& timed) {
    const Turn& turn = timed.turn;
    _state.velocity = Velocity::velocityForTurn(_state.velocity, turn.turnInvert);
    // The turn mirrors the level velocity, so the move is negated with it for the rest of the
    // step. Otherwise a runner pushing forward would brake after the turn.
    if (turn.turnInvert) _conditions.runnerMove = RunnerMove(-int(_conditions.runnerMove));
    // A head that was lifted into a ceiling would be behind its face, and never be stopped by it.
    const double lift = _rayCaster.runnerHeadroom(turn.position, turn.gridLocation, TURN_LIFT);
    _state.position = turn.position.withY(turn.position.y + lift);
    _state.gridLocation = turn.gridLocation;
    _state.dir = turn.dir;
    _state.runningOn.reset();
    _state.lastTurn = turn.position;
    _timeLeft -= timed.dt;
}

void SubFrameMotion::_executeCollision(const Collision& collision) {
    const auto response = Velocity::findCollisionResolvedVelocity({
        .normal = collision.normal,
        .velocity = _state.velocity,
        .runnerMove = _conditions.runnerMove,
        .runningOnNormal = _state.runningOn ? std::optional(_state.runningOn->normal) : std::nullopt,
        .isFeet = collision.isFeet,
        .gravityHistoryVelocity = _state.gravityHistoryVelocity,
        .timeSinceOnGround = _conditions.timeSinceOnGround,
    });
    // Reported before the state changes, because the landing is judged by the surface the runner
    // was on, and the impact by the velocity it had.
    _callbacks.eventCallback({.collisionAngle = response.collisionAngle,
                              .isLanding = response.runsOnSurface && !_state.runningOn,
                              .impactStrength = Velocity::speedChange(response.velocity, _state.velocity)});

    _state.position = collision.position;
    _state.velocity = response.velocity;
    _state.runningOn.reset();
    if (response.runsOnSurface) {
        _state.runningOn = collision.surface();
        // Only a hit that leaves the runner on a surface gives the jumps back. After other hits
        // both stay as they were.
        _state.jumped.reset();
        _state.doubleJumped = false;
    }
    _timeLeft -= collision.dt;
}

void SubFrameMotion::_executeRunOff(const RunOff::Departure& departure) {
    // Taken off first, because the gravity below acts only for the time that is left after the
    // edge.
    _timeLeft -= departure.dt;
    _justLeft = _state.runningOn;
    _state.position = departure.position;

    const V2 flight = Velocity::addSubGravity(_timeLeft, _state.velocity, _conditions.ducking);
    const auto next = RunOff::getNextRunningOn(*_justLeft, _state.velocity);
    // The next surface holds the runner only if it points higher than free flight would. With a
    // flight direction of -0.3 in y, a surface at -0.2 is followed at full speed, while one at
    // -0.5 drops away and the runner flies.
    if (next && next->dir.y > flight.safeNormalized().y) {
        _state.runningOn = next->runningOn;
        _state.velocity = Velocity::redirect(_state.velocity, next->dir);
    } else {
        _state.runningOn.reset();
        _state.velocity = flight;
    }
}

}  // namespace tovrick
