/*
 * Searches for finishing runs on small courses and plays them back to see that they hold. Each
 * course is built to tempt the search into one mistake: keys off the grain, needless keys,
 * dropping slow runners, or holding a tilt for too long. courseOf() sends the sketch through the
 * level's JSON text, so the tests use the same parser as a level file.
 */
#include "level-tool/solver.h"

#include "level-tool/tidy.h"
#include "level/level_json.h"
#include "support/matchers.h"
#include "support/trial_level.h"

namespace tovrick::test {
namespace {

using namespace tool;

constexpr GridLocation MAIN{Hand::Right, 0};
/// Narrow enough to be quick under the sanitizers.
constexpr int BEAM = 120;

Course courseOf(const LevelSketch& sketch) {
    return Course(LevelJson::parseText(sketch.text()).index);
}

TEST(Solver, FinishesAHalfMinuteLevelOnItsGrain) {
    Course course = courseOf(trialLevel());
    const tool::Run run = solve(course, {.grain = 5, .phase = 2, .beamWidth = BEAM}).run.value();

    for (std::size_t step = 0; step < run.size(); ++step) {
        const ControlState before = step > 0 ? run[step - 1] : ControlState{};
        // Keys may change in steps 2, 7, 12 and so on. Step 0 is compared with no keys at all, so
        // the run has to begin with none.
        EXPECT_TRUE(run[step] == before || step % 5 == 2) << step;
    }
    const RunReport report = course.play(run);
    EXPECT_LT(report.finishTime.value(), 32);
    EXPECT_EQ(report.steps, run.size());
    EXPECT_FALSE(report.strayTurnStep);

    // Without ducking there is no slide, and the search has to report the last leg it reached
    // instead of a run.
    const Solution onFoot = solve(course, {.grain = 5, .beamWidth = BEAM / 4, .mayDuck = false});
    EXPECT_FALSE(onFoot.run) << "the leap takes a slide";
    EXPECT_EQ(onFoot.latestNewGround.value().gridLocation, (GridLocation{Hand::Right, 70}));
}

TEST(Solver, PressesNoKeyThatGainsNothing) {
    Course straight = courseOf(LevelSketch().ways(MAIN, {{0, 0}, {9, 0}, {15, 0}}).finish(MAIN, {9, 0}));
    EXPECT_EQ(keyChanges(solve(straight, {.beamWidth = BEAM}).run.value()), 0);
    // Left, duck and jump gain nothing on a straight road, so tidying has to remove them all and
    // leave a run that still finishes.
    EXPECT_EQ(keyChanges(
                  tidy(straight, parseRun("30 -\n3 L\n9 D\n3 J\n90 -", "run"), SolveOptions{}.keyChangeCost)),
              0);
}

TEST(Solver, KeepsASlowRunnerWhereOnlyThatGetsThrough) {
    constexpr GridLocation side{Hand::Left, 44};
    // The road ends at x = 20, and 8 units below it lies a ledge from 20.5 to 22, where the turn
    // is. The long fall carries a quick runner past the ledge, so a search that kept the fastest
    // alone would lose the way.
    Course pit = courseOf(LevelSketch()
                              .ways(MAIN, {{0, 0}, {20, 0}})
                              .ways(MAIN, {{20.5, -8}, {22, -8}})
                              .intersection(44, 0, -8)
                              .ways(side, {{0, -8}, {3, -8}, {9, -8}})
                              .finish(side, {3, -8}));
    EXPECT_TRUE(solve(pit, {.beamWidth = BEAM}).run);
}

TEST(Solver, LeavesRoomForTheTiltHold) {
    // Two left turns half a unit apart: the first must be taken, and the second leads nowhere.
    constexpr GridLocation side{Hand::Left, 12};
    Course course = courseOf(LevelSketch()
                                 .ways(MAIN, {{0, 0}, {6, 0}})
                                 .intersection(12, 0, 0)
                                 .ways(side, {{0, 0}, {0.5, 0}, {5, 0}, {9, 0}})
                                 .intersection(12, 1, 0)
                                 .ways({Hand::Right, 1}, {{6, 0}, {3, 0}})
                                 .finish(side, {5, 0}));
    int passed = 0;
    // Counts the steps until the runner is past the second crossing, at 0.5 on the side road. Left
    // is held on the first road only, so that crossing is left alone. It is passed in step passed
    // - 1, counted from 0.
    for (course.reset(); course.state().position.x < 0.5 || course.state().gridLocation == MAIN; ++passed) {
        course.step({.tilt = course.state().gridLocation == MAIN ? Tilt::Left : Tilt::Middle});
    }
    const auto releasedBy = [&](int steps) {
        // Leaves the given number of free steps between the release and the crossing. With passed
        // = 60 and 2 free steps, left is held in steps 0 to 56 and the crossing comes in step 59.
        return parseRun(fmt::format("{} L\n99 -", passed - 1 - steps), "run");
    };
    EXPECT_TRUE(course.play(releasedBy(2)).finishTime);
    // A key let go two steps before the crossing still counts there, and one let go three steps
    // before does not.
    EXPECT_EQ(course.play(releasedBy(2)).strayTurnStep, passed - 1);
    EXPECT_FALSE(course.play(releasedBy(3)).strayTurnStep);

    // With a grain of 4, each phase allows the release at other steps, so all four are tried
    // against the same narrow gap.
    for (int phase = 0; phase < 4; ++phase) {
        const auto run = solve(course, {.grain = 4, .phase = phase, .beamWidth = BEAM}).run;
        EXPECT_FALSE(course.play(run.value()).strayTurnStep) << phase;
    }
}

}  // namespace
}  // namespace tovrick::test
