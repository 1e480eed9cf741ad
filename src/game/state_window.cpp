/*
 * Holds the states around the frame clock and blends the one to draw. Steps are pushed in order of
 * time; each frame then takes the collision first and advances the window second.
 */
#include "game/state_window.h"

#include <algorithm>

#include "core/settings.h"

namespace tovrick {

void StateWindow::reset(const RunnerState& state) {
    // A frame makes up to three steps, on top of the two states that the last one drew between.
    _entries.reserve(5);
    _entries.assign({{state}});
    // Zero also serves a replay taken up later, because the first entry carries no collision.
    _collisionsReportedUntil = 0;
}

void StateWindow::push(const RunnerState& state, const std::optional<CollisionEvent>& collision) {
    _entries.push_back({state, collision});
}

std::optional<CollisionEvent> StateWindow::takeCollision(double time) {
    std::optional<CollisionEvent> strongest;
    double reached = _collisionsReportedUntil;
    for (const Entry& entry : _entries) {
        if (entry.time() > time) break;
        // The front entry stays for blending and is met again in the next frame, so its collision
        // must not be reported twice.
        if (entry.time() <= _collisionsReportedUntil) continue;
        reached = entry.time();
        const auto& collision = entry.collision;
        if (collision && (!strongest || collision->impactStrength > strongest->impactStrength)) {
            strongest = collision;
        }
    }
    _collisionsReportedUntil = reached;
    return strongest;
}

RunnerState StateWindow::advanceTo(double time) {
    // Starting at the second entry keeps `ahead - 1` valid and the window filled. In step lengths,
    // with states at 5, 6 and 7 and a time of 6.5, the 5 goes and the result lies halfway between
    // 6 and 7.
    const auto ahead = std::find_if(_entries.begin() + 1, _entries.end(),
                                    [&](const Entry& entry) { return entry.time() > time; });
    _entries.erase(_entries.begin(), ahead - 1);

    const Entry& reached = _entries.front();
    if (_entries.size() == 1) return reached.state;
    const double ratio = (time - reached.time()) / Settings::physics::stepSize;
    return RunnerState::interpolate(reached.state, _entries[1].state, math::clamp(ratio, 0, 1));
}

}  // namespace tovrick
