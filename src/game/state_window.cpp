#include "game/state_window.h"

#include <algorithm>
#include <utility>

#include "core/settings.h"

namespace tovrick {

void StateWindow::reset(const RunnerState& state) {
    // A frame makes up to three steps, on top of the two states that the last one drew between.
    _entries.reserve(5);
    _entries.assign({{state}});
}

void StateWindow::push(const RunnerState& state, const std::optional<CollisionEvent>& collision) {
    _entries.push_back({state, collision});
}

std::optional<CollisionEvent> StateWindow::takeCollision(double time) {
    std::optional<CollisionEvent> strongest;
    for (Entry& entry : _entries) {
        if (entry.time() > time) break;
        const auto collision = std::exchange(entry.collision, std::nullopt);
        if (collision && (!strongest || collision->impactStrength > strongest->impactStrength)) {
            strongest = collision;
        }
    }
    return strongest;
}

RunnerState StateWindow::advanceTo(double time) {
    const auto ahead = std::find_if(_entries.begin() + 1, _entries.end(),
                                    [&](const Entry& entry) { return entry.time() > time; });
    _entries.erase(_entries.begin(), ahead - 1);

    const Entry& reached = _entries.front();
    if (_entries.size() == 1) return reached.state;
    const double ratio = (time - reached.time()) / Settings::physics::stepSize;
    return RunnerState::interpolate(reached.state, _entries[1].state, math::clamp(ratio, 0, 1));
}

}  // namespace tovrick
