#include "level-tool/beam_filter.h"

#include "core/geometry.h"

namespace tovrick::tool {
namespace {

struct Grid {
    V2 position;
    V2 velocity;
};

/// Attempts in one cell of this grid are taken to be the same.
constexpr Grid TWIN_GRID{{0.1, 0.08}, {0.08, 0.4}};
/// Attempts in one cell of this grid move alike, and its position cells are the places.
constexpr Grid MOTION_GRID{{1, 0.6}, {0.75, 2.5}};

/// The seconds that one more unit of speed will save later on, roughly.
constexpr double SPEED_WORTH = 1;
/// Each of these sets an attempt back by as much as one rival ahead of it in its cell does.
constexpr float MOTION_LAG_UNIT = 0.15F;
constexpr float PLACE_LAG_UNIT = 0.15F;
/// Being behind attempts that moved differently never costs more than this.
constexpr float MAX_PLACE_PENALTY = 3;
constexpr float AIR_PENALTY = 1;
/// Seconds behind an attempt that moved alike. Without a limit, a search that cannot succeed would not end.
constexpr float MAX_MOTION_LAG = 1.5;

std::int64_t cellOf(double value, double size) {
    return std::int64_t(std::floor(value / size));
}

CellKey placeKey(const PhysicsState& state, const Grid& grid) {
    return CellKey()
        .with(std::int64_t{state.gridLocation.gridIndex} * 4 + int(state.dir))
        .with(cellOf(state.position.x, grid.position.x))
        .with(cellOf(state.position.y, grid.position.y));
}

CellKey motionKey(const PhysicsState& state, const Grid& grid) {
    return placeKey(state, grid)
        .with(cellOf(state.velocity.x, grid.velocity.x))
        .with(cellOf(state.velocity.y, grid.velocity.y))
        .with(int(state.runningOn.has_value()) + 2 * int(state.doubleJumped) + 4 * int(state.slide));
}

CellKey twinKey(const Attempt& attempt) {
    const PhysicsState& state = attempt.run.current();
    return motionKey(state, TWIN_GRID)
        .with(int(state.jumpInputReleased) + 2 * int(state.jumped.has_value()) +
              4 * int(attempt.run.allowsSlide()));
}

/// When the attempt entered its place, less what its speed is worth: comparable only within the place.
float costOf(const Attempt& attempt, double keyChangeCost) {
    const PhysicsState& state = attempt.run.current();
    const int sign = Geometry::getWeatherSign(state.dir);
    const double along = state.position.x * sign;
    const double intoPlace = along - std::floor(along / MOTION_GRID.position.x) * MOTION_GRID.position.x;
    const double speed = state.velocity.x * sign;
    return float(state.totalTime - intoPlace / std::max(speed, Settings::physics::speedThreshold) -
                 speed * SPEED_WORTH + attempt.keyChanges * keyChangeCost);
}

}  // namespace

std::span<const int> BeamFilter::select(std::span<const Attempt> attempts) {
    ++_moment;
    _rankDistinct(attempts);

    std::size_t kept = 0;
    for (const auto [cost, index] : _ranked) {
        const auto priority = _priority(attempts[std::size_t(index)].run.current(), cost);
        if (priority) _ranked[kept++] = {*priority, index};
    }
    _ranked.resize(kept);
    if (kept > _width) {
        _overflowed = true;
        std::nth_element(_ranked.begin(), _ranked.begin() + std::ptrdiff_t(_width), _ranked.end());
        _ranked.resize(_width);
    }

    _selected.clear();
    for (const Ranked& entry : _ranked) _selected.push_back(entry.index);
    std::ranges::sort(_selected);
    return _selected;
}

void BeamFilter::_rankDistinct(std::span<const Attempt> attempts) {
    _twins.clear();
    _ranked.clear();
    for (std::size_t i = 0; i < attempts.size(); ++i) {
        const Ranked entry{costOf(attempts[i], _keyChangeCost), int(i)};
        int& twinNumber = _twins[twinKey(attempts[i])];
        if (twinNumber == 0) {
            _ranked.push_back(entry);
            twinNumber = int(_ranked.size());
        }
        Ranked& best = _ranked[std::size_t(twinNumber - 1)];
        best = std::min(best, entry);
    }
    std::sort(_ranked.begin(), _ranked.end());
}

std::optional<float> BeamFilter::_priority(const PhysicsState& state, float cost) {
    Record& motion = _motions[motionKey(state, MOTION_GRID)];
    motion.bestCost = std::min(motion.bestCost, cost);
    const float motionLag = cost - motion.bestCost;
    if (motionLag > MAX_MOTION_LAG) return std::nullopt;
    if (std::exchange(motion.moment, _moment) != _moment) motion.visitors = 0;
    const int rivals = motion.visitors++;

    Record& place = _places[placeKey(state, MOTION_GRID)];
    place.bestCost = std::min(place.bestCost, cost);
    if (state.runningOn && place.visitors++ == 0) _latestNewGround = state;

    return float(rivals) + motionLag / MOTION_LAG_UNIT +
           std::min((cost - place.bestCost) / PLACE_LAG_UNIT, MAX_PLACE_PENALTY) +
           (state.runningOn ? 0 : AIR_PENALTY);
}

}  // namespace tovrick::tool
