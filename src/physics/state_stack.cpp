/*
 * Keeps a ring of facts about the newest fifteen steps and answers from it what the jump and slide
 * rules ask. A push overwrites the oldest entry once the ring is full, and the queries walk back
 * from age 0, never past the number of steps pushed so far.
 */
#include "physics/state_stack.h"

#include <limits>

#include "core/settings.h"

namespace tovrick {
namespace {

constexpr int LATE_JUMP_STEPS = 4;
/// A slide needs this many steps off the feet among the newest of the window.
constexpr int SLIDE_AIR_STEPS = 12;
constexpr int SLIDE_WINDOW = 13;

}  // namespace

void StateStack::push(const PhysicsState& state) {
    _current = state;
    _newest = (_newest + 1) % HISTORY_LENGTH;
    _count = std::min(_count + 1, HISTORY_LENGTH);
    _ring[std::size_t(_newest)] = {.jumpPotential = state.jumpPotential.value_or(0),
                                   .hasJumpPotential = state.jumpPotential.has_value(),
                                   .onGround = state.runningOn.has_value(),
                                   .slide = state.slide};
}

std::optional<double> StateStack::historicJumpPotential() const {
    for (int age = 0; age < std::min(_count, LATE_JUMP_STEPS); ++age) {
        if (_past(age).hasJumpPotential) return _past(age).jumpPotential;
    }
    return std::nullopt;
}

bool StateStack::allowsSlide() const {
    int offFeet = 0;
    for (int age = 0; age < std::min(_count, SLIDE_WINDOW); ++age) {
        // A step spent sliding on a surface counts as well. Of the 13 steps in the window 12 must
        // count, so one running step is forgiven, and a history shorter than 12 steps never
        // suffices.
        if (!_past(age).onGround || _past(age).slide) ++offFeet;
    }
    return offFeet >= SLIDE_AIR_STEPS;
}

double StateStack::timeSinceOnGround() const {
    for (int age = 0; age < _count; ++age) {
        if (_past(age).onGround) return (age + 1) * Settings::physics::stepSize;
    }
    return std::numeric_limits<double>::infinity();
}

}  // namespace tovrick
