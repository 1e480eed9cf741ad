#pragma once

#include <array>

#include "physics/physics_state.h"

namespace tovrick {

/// All that the next step depends on: the current state, and a fixed ring with what the rules still ask
/// of the steps before it. It is a small plain value, and copying it forks the run.
class StateStack {
public:
    static constexpr int HISTORY_LENGTH = 15;

    /// The state of a reset is no part of the history.
    explicit StateStack(const PhysicsState& start) : _current(start) {}

    [[nodiscard]] const PhysicsState& current() const { return _current; }
    void push(const PhysicsState& state);

    /// The newest jump potential of the last few steps: what allows a jump just after an edge.
    [[nodiscard]] std::optional<double> historicJumpPotential() const;
    /// Whether the runner has flown or slid for long enough that a landing may start a slide.
    [[nodiscard]] bool allowsSlide() const;
    /// One step's time when the newest step ended on a surface; infinite when none in the history did.
    [[nodiscard]] double timeSinceOnGround() const;

private:
    struct PastStep {
        double jumpPotential = 0;
        bool hasJumpPotential = false;
        bool onGround = false;
        bool slide = false;
    };

    /// The newest step has age 0.
    [[nodiscard]] const PastStep& _past(int age) const {
        return _ring[std::size_t(age <= _newest ? _newest - age : _newest - age + HISTORY_LENGTH)];
    }

    PhysicsState _current;
    std::array<PastStep, HISTORY_LENGTH> _ring;
    int _newest = 0;
    int _count = 0;
};

}  // namespace tovrick
