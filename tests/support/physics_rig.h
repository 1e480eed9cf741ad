#pragma once

#include <vector>

#include "core/random.h"
#include "core/settings.h"
#include "physics/physics.h"

namespace tovrick::test {

/// A `Physics` on hand-made chains, with at most one turn and one finish. It notes what the step asks and
/// tells.
class PhysicsRig : public StepCallbacks {
public:
    static constexpr GridLocation PLANE{Hand::Right, 0};

    /// A solid with this top, given by rising x, and a flat bottom well below it.
    void addGround(std::vector<V2> top, GridLocation plane = PLANE) {
        const double bottom = std::ranges::min(top, {}, &V2::y).y - 1;
        top.insert(top.end(), {top.back().withY(bottom), top.front().withY(bottom)});
        physics.addChain(top, {}, plane);
    }

    void start(V2 position = {}) { physics.resetToPosition(position, PLANE, Direction::NE); }

    /// Starts with no history, in the air at this place and speed.
    void launch(V2 position, V2 velocity) {
        physics.restore(StateStack({.position = position, .velocity = velocity, .gridLocation = PLANE}));
    }

    PhysicsState step(bool jump = false, bool duck = false) {
        physics.step(move, jump, duck, *this);
        return state();
    }

    /// Gives up after a minute.
    template <class Done>
    PhysicsState stepUntil(Done done, bool duck = false) {
        for (int i = 0; i < 1800 && !done(state()); ++i) step(false, duck);
        return state();
    }

    PhysicsState land(bool duck = false) {
        return stepUntil([](const PhysicsState& s) { return s.runningOn.has_value(); }, duck);
    }

    [[nodiscard]] PhysicsState state() const { return physics.getState(); }

    std::optional<Turn> turnCallback(int gridIndex, GridLocation plane, double y,
                                     Direction /*dir*/) override {
        if (noting) offeredLines.push_back(gridIndex);
        if (!turn || gridIndex != turn->gridLocation.gridIndex || plane != PLANE) return std::nullopt;
        return Turn{turn->position.withY(y), turn->gridLocation, turn->turnInvert, turn->dir};
    }

    std::optional<FinishCrossing> finishCallback(V2 from, V2 to, GridLocation plane) override {
        if (!finish || !(from.x < finish->x && finish->x <= to.x)) return std::nullopt;
        return FinishCrossing{math::mix(from, to, (finish->x - from.x) / (to.x - from.x)), *finish, plane};
    }

    bool deathCallback(V2 from, V2 to, GridLocation /*plane*/) override { return to.y <= -5 && -5 < from.y; }

    void eventCallback(const CollisionEvent& event) override {
        if (noting) events.push_back(event);
    }

    Physics physics;
    RunnerMove move = RunnerMove::North;
    std::optional<Turn> turn;
    std::optional<V2> finish;

    bool noting = true;
    std::vector<int> offeredLines;
    std::vector<CollisionEvent> events;
};

/// Rolling ground with flats, slopes and steps, `pieces` of them, northward from x = -1.
inline std::vector<V2> roughGround(int pieces, Random random) {
    std::vector<V2> top{{-1, 0}, {2, 0}};
    for (int i = 0; i < pieces; ++i) {
        const V2 last = top.back();
        const double length = random.index(5) == 0 ? 0.2 : random.randomBetween(0.5, 3);
        top.push_back({last.x + length, i % 3 == 2 ? last.y : random.randomBetween(0, 0.9)});
    }
    return top;
}

}  // namespace tovrick::test
