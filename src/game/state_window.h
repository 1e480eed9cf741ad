#pragma once

#include <optional>
#include <vector>

#include "runner/runner_state.h"

namespace tovrick {

/// The few runner states around the frame clock, between which the drawn runner is blended.
/// It is never empty once it has been reset. Times are game time.
class StateWindow {
public:
    /// Every state that comes here has a `totalTime`.
    void reset(const RunnerState& state);
    void push(const RunnerState& state, const std::optional<CollisionEvent>& collision);

    /// The strongest collision of the steps that the clock has reached since the last call, the earliest
    /// of equal ones.
    [[nodiscard]] std::optional<CollisionEvent> takeCollision(double time);
    /// Also forgets the states that the clock has left behind.
    [[nodiscard]] RunnerState advanceTo(double time);

private:
    struct Entry {
        RunnerState state;
        std::optional<CollisionEvent> collision;

        [[nodiscard]] double time() const { return *state.totalTime; }
    };

    std::vector<Entry> _entries;          ///< Oldest first.
    double _collisionsReportedUntil = 0;  ///< The newest state time whose collision has been taken.
};

}  // namespace tovrick
