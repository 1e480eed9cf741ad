#include <benchmark/benchmark.h>

#include "core/settings.h"
#include "level-tool/solver.h"
#include "level/level_json.h"
#include "support/trial_level.h"

namespace tovrick {
namespace {

/// A staircase of `turns` legs with a hill on each, and as many far-off ways on the first leg's plane.
tool::Course zigzag(int turns) {
    constexpr int SIDE = 24;
    constexpr double LENGTH = SIDE * Settings::level::gridSize;
    test::LevelSketch sketch;
    for (int i = 0; i < turns; ++i) {
        const int left = (i / 2 + 1) * SIDE;
        const int right = (i + 1) / 2 * SIDE;
        const GridLocation leg =
            i % 2 == 0 ? GridLocation{Hand::Right, right} : GridLocation{Hand::Left, left};
        const double x = (i >> 1) * LENGTH;
        sketch.ways(leg, {{x, 0}, {x + 3, 0}, {x + 5, 0.6}, {x + 8, 0}, {x + LENGTH, 0}}, 1 + i % 3);
        sketch.intersection(left, right, 0);
        sketch.ways({Hand::Right, 0}, {{-10.0 * (i + 1), 0}, {-10.0 * (i + 1) + 5, 1}});
    }
    return tool::Course(LevelJson::parseText(sketch.text()).index);
}

/// One step as the game makes it, over the same run of hills, jumps and turns whatever the level's size.
void physicsStep(benchmark::State& state) {
    constexpr double END_OF_RUN = 45;
    tool::Course course = zigzag(int(state.range(0)));
    for (auto _ : state) {
        const PhysicsState& runner = course.state();
        const bool atFootOfHill = math::between(std::fmod(runner.position.x, 12), 2, 2.5);
        benchmark::DoNotOptimize(course.step({.tilt = runner.dir == Direction::NE ? Tilt::Left : Tilt::Right,
                                              .jumpInput = atFootOfHill && runner.dir == Direction::NW}));
        if (runner.dead) state.SkipWithError("the runner fell");
        if (runner.position.x > END_OF_RUN) course.reset();
    }
}
BENCHMARK(physicsStep)->ArgName("legs")->Arg(8)->Arg(800);

void solveHalfMinuteLevel(benchmark::State& state) {
    tool::Course course(LevelJson::parseText(test::trialLevel().text()).index);
    for (auto _ : state) {
        const auto run = tool::solve(course, {.grain = int(state.range(0))}).run;
        if (!run) return state.SkipWithError("found no run");
        state.counters["run_seconds"] = course.play(*run).finishTime.value();
    }
}
BENCHMARK(solveHalfMinuteLevel)->ArgName("grain")->Arg(3)->Arg(8)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tovrick
