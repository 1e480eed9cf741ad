/*
 * Runs a randomly steered runner over randomly built levels and checks each physics step against
 * the drawn mesh. Tangle sketches a level, Terrain builds it, and Referee judges a step from the
 * states before and after it, using profiles made from the mesh's triangles. Level, drops and
 * input all draw from one Random, so a seed repeats a whole run, and adding or reordering a draw
 * changes what the seeds give.
 */
#include "core/geometry.h"
#include "core/random.h"
#include "game/terrain.h"
#include "support/matchers.h"

namespace tovrick::test {
namespace {

using Settings::level::d;

/// A tangle on a few legs: bends, branches, walls, ways on top of each other, crossings and intersections.
/// Half of the levels keep to the grid, where faces come out flush and points coincide.
class Tangle {
public:
    explicit Tangle(Random& random) : _random(random), _onGrid(random.index(2) == 0) {
        _addWay({Hand::Right, 0}, {0, 0}, {3, 0});
        for (int i = 0; i < 45; ++i) {
            // A copy, not a reference: the calls below append to ends and may move its items.
            const auto [leg, from] = _random.randomItem(ends);
            if (_random.uniform() < 0.2) {
                _branchOff(leg, from);
            } else {
                _addWay(leg, from, from + _span());
            }
        }
    }

    LevelSketch sketch;
    std::vector<std::pair<GridLocation, V2>> ends;

private:
    V2 _span() {
        // About 35% of the spans are flat, 7% are upright and the rest slant.
        const double kind = _random.uniform();
        V2 span{_random.randomBetween(-3, 5), _random.randomBetween(-1.5, 1.5)};
        if (kind < 0.35) span.y = 0;
        if (kind > 0.93) span.x = 0;
        return _onGrid ? V2{math::snapToUnit(span.x, 0.5), math::snapToUnit(span.y, 0.25)} : span;
    }

    void _addWay(GridLocation leg, V2 from, V2 to) {
        sketch.ways(leg, {from, to}, int(_random.index(4)));
        // Later ways and drops can start from this end.
        ends.emplace_back(leg, to);
    }

    /// Goes on to a grid line, and puts a way across there: with an intersection, or for a jump turn.
    void _branchOff(GridLocation leg, V2 from) {
        const V2 target = from + _span();
        const GridLocation across{Geometry::otherHand(leg.hand), Geometry::worldToGridIndex(target.x)};
        const V2 meeting{Geometry::gridIndexToWorld(leg.gridIndex), target.y};
        _addWay(leg, from, {Geometry::gridIndexToWorld(across.gridIndex), target.y});
        if (_random.uniform() < 0.7) {
            // intersection takes the left index first, so this relies on left-hand locations
            // sorting before right-hand ones.
            const auto [left, right] = std::minmax(leg, across);
            sketch.intersection(left.gridIndex, right.gridIndex, target.y);
            _addWay(across, meeting, meeting + _span());
        } else {
            // With no intersection, a way three long passes the spot, from 0.5 above it to between
            // 0 and 1.25 above.
            _addWay(across, meeting + V2{-1, 0.5}, meeting + V2{2, 0.25 * double(_random.index(6))});
        }
    }

    Random& _random;
    bool _onGrid;
};

/// What the player sees of a leg, in profile. It knows nothing of the chains.
class DrawnProfile {
public:
    DrawnProfile(const LevelMesh& mesh, const Leg& leg) {
        const Hand hand = leg.gridLocation.hand;
        const auto flat = [&](const vulo::WayVertex& v) {
            return Geometry::loc3dTo2d({v.position[0], v.position[1], v.position[2]}, hand);
        };
        for (std::size_t i = 0; i < mesh.ways.size(); i += 3) {
            // Keeps the faces that look along the leg's viewing axis, x for a Left leg and y for a
            // Right one. The first vertex's normal speaks for the whole triangle.
            if (mesh.ways[i].normal[hand == Hand::Left ? 0 : 1] < 0.99F) continue;
            _add({flat(mesh.ways[i]), flat(mesh.ways[i + 1]), flat(mesh.ways[i + 2])});
        }
    }

    // A separating axis test: the bounds cover the box's two axes, then each triangle edge is
    // tried. Bounds that merely touch do not overlap.
    [[nodiscard]] bool overlaps(const Rect& box) const {
        return std::any_of(_triangles.begin(), _triangles.end(), [&](const Triangle& t) {
            return t.bounds.x1 < box.x2 && box.x1 < t.bounds.x2 && t.bounds.y1 < box.y2 &&
                   box.y1 < t.bounds.y2 && !_edgeSeparates(t.corners, box);
        });
    }

private:
    struct Triangle {
        std::array<V2, 3> corners;
        Rect bounds;
    };

    void _add(std::array<V2, 3> corners) {
        const auto [a, b, c] = corners;
        // Puts the corners in counter-clockwise order, which _edgeSeparates needs to tell inside
        // from outside. The names a, b and c are copies, so the swap does not disturb them.
        if (cross(b - a, c - a) < 0) std::swap(corners[1], corners[2]);
        const auto [x1, x2] = std::minmax({a.x, b.x, c.x});
        const auto [y1, y2] = std::minmax({a.y, b.y, c.y});
        _triangles.push_back({corners, {x1, y1, x2, y2}});
    }

    static bool _edgeSeparates(const std::array<V2, 3>& corners, const Rect& box) {
        for (int i = 0; i < 3; ++i) {
            const V2 edge = corners[(i + 1) % 3] - corners[i];
            // The box corner furthest to the edge's inner side; if even that is outside, the whole
            // box is. For an edge from (0, 0) to (1, 0) and a box from y = -2 to -1, it has y =
            // -1, the cross product is -1 and the edge separates them.
            const V2 innermost{edge.y < 0 ? box.x2 : box.x1, edge.x > 0 ? box.y2 : box.y1};
            if (cross(edge, innermost - corners[i]) < 0) return true;
        }
        return false;
    }

    std::vector<Triangle> _triangles;
};

/// The runner's box, less `slack` all round.
Rect boxAt(V2 feet, double slack) {
    using namespace Settings::physics::runnerSize;
    // feet is the middle of the bottom edge, so a larger slack shrinks the box around its centre,
    // not around the feet.
    return Rect{slack - hw, slack, hw - slack, 2 * hh - slack} + feet;
}

class Referee {
public:
    explicit Referee(const Terrain& terrain) {
        for (const auto& [plane, leg] : terrain.index.legs()) {
            _profiles.try_emplace(plane, terrain.meshes.legs.at(plane), leg);
        }
    }

    [[nodiscard]] bool isInside(GridLocation plane, V2 feet, double slack) const {
        // Throws for a plane that has no profile, so the runner has to be on one of the index's
        // legs.
        return _profiles.at(plane).overlaps(boxAt(feet, slack));
    }

    /// Empty for a sound step.
    [[nodiscard]] std::string_view judge(const PhysicsState& before, const PhysicsState& after) const {
        // Has to come first: comparisons with NaN are false, so the checks below would let such a
        // state through.
        if (!std::isfinite(after.position.lenSq() + after.velocity.lenSq())) return "not a number";
        if (isInside(after.gridLocation, after.position, SLACK)) return "inside a way";
        // A dot product above 1 means that the runner was moving and still moves in much the same
        // direction, so stopping or turning back does not count.
        const bool keepsRunning =
            before.runningOn && after.runningOn && dot(before.velocity, after.velocity) > 1;
        if (keepsRunning && before.position == after.position) return "running on the spot";
        // A step bends at most round a corner, so the middle of the box stays clear even on the chord.
        const V2 halfway = (before.position + after.position) / 2;
        // After a turn the two positions belong to different planes, and their mean would be no
        // place on either.
        if (before.lastTurn == after.lastTurn && isInside(after.gridLocation, halfway, 0.99 * d)) {
            return "through a way";
        }
        return {};
    }

private:
    /// Chains drop detail of up to a thousandth.
    static constexpr double SLACK = 0.0015;

    std::map<GridLocation, DrawnProfile> _profiles;
};

ControlState nextInput(Random& random, ControlState input) {
    if (random.uniform() < 0.1) input.tilt = Tilt(int(random.index(3)) - 1);
    // A press lasts two steps on average, and a new one starts in about one step of 25.
    input.jumpInput = random.uniform() < (input.jumpInput ? 0.5 : 0.04);
    if (random.uniform() < 0.03) input.duckInput = !input.duckInput;
    return input;
}

/// Drops the runner on the level from above, near one of the ways' ends.
void dropIn(Terrain& terrain, const Tangle& tangle, Random& random) {
    const auto [leg, end] = random.randomItem(tangle.ends);
    const Direction north = Geometry::northForHand(leg.hand);
    const Direction dir = random.index(2) == 0 ? north : Geometry::turnLeft(Geometry::turnLeft(north));
    terrain.physics.resetToPosition({end.x + random.randomBetween(-0.1, 0.1), 100}, leg, dir);
}

// Eight batches of 25 levels with 5000 steps each make a million steps. Batch 3, for example,
// takes seeds 75 to 99.
constexpr int LEVELS_PER_BATCH = 25;
constexpr int STEPS_PER_LEVEL = 5000;

class RandomTerrain : public testing::TestWithParam<int> {};

TEST_P(RandomTerrain, TheRunnerIsNeverInsideAWay) {
    int grounded = 0;
    int turns = 0;
    for (int seed = GetParam() * LEVELS_PER_BATCH; seed < (GetParam() + 1) * LEVELS_PER_BATCH; ++seed) {
        Random random(seed);
        const Tangle tangle(random);
        Terrain terrain(tangle.sketch);
        const Referee referee(terrain);
        ControlState input;
        int stepsInAir = 0;
        for (int i = 0; i < STEPS_PER_LEVEL; ++i) {
            // True at step 0, so the runner is placed before the first step. The limit on steps in
            // the air keeps a runner that has left the ways from falling for the rest of its turn.
            if (i % 250 == 0 || stepsInAir > 60) {
                dropIn(terrain, tangle, random);
                stepsInAir = 0;
            }
            input = nextInput(random, input);
            // Taken after any drop, so that the leap to a new place is not judged as a step.
            const PhysicsState before = terrain.physics.getState();
            const PhysicsState after = terrain.step(input);
            ASSERT_EQ(referee.judge(before, after), "")
                << fmt::format("seed {}, step {}, at ({}, {}) on {}", seed, i, after.position.x,
                               after.position.y, after.gridLocation.key());
            stepsInAir = after.runningOn ? 0 : stepsInAir + 1;
            grounded += after.runningOn.has_value();
            turns += after.lastTurn != before.lastTurn;
        }
    }
    // Keeps the test from passing because little happened: more than 12500 of the batch's 125000
    // steps must be on the ground.
    EXPECT_GT(grounded, LEVELS_PER_BATCH * STEPS_PER_LEVEL / 10);
    EXPECT_GT(turns, 100);
}

INSTANTIATE_TEST_SUITE_P(AMillionSteps, RandomTerrain, testing::Range(0, 8));

}  // namespace
}  // namespace tovrick::test
