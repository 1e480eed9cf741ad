/*
 * Measures frames of a runner on one very long straight way, with the figure, sound, music and
 * trail marker wired by hand to a test stage. The moveBy lambda advances the shared runner state
 * and feeds the marker, and the frame lambda hands that state on to the rest before the stage
 * draws. The trail is laid down and the frames warmed up before allocations are counted.
 */
#include <benchmark/benchmark.h>

#include "core/geometry.h"
#include "runner/music.h"
#include "runner/run_marker.h"
#include "runner/runner_props.h"
#include "runner/sound.h"
#include "support/allocations.h"
#include "support/stage.h"

namespace tovrick {
namespace {

/// A frame of running, short of rasterising it: the figure, the sounds and the trail, which is long already.
void runnerFrame(benchmark::State& state) {
    constexpr double DT = 1.0 / 60;
    constexpr double WAY_END = 1e7;
    constexpr GridLocation LEG = {Hand::Right, 0};

    test::Stage stage;
    Framework& framework = stage.app.framework;
    RunMarker marker(framework, *stage.layer);
    RunnerProps figure(framework);
    figure.insertProps(*stage.layer);
    Sound sound(framework);
    Music music(framework);
    music.startMusicByKey(MusicKey::Coast);
    framework.director.start();
    framework.director.setPermanentBottomLayers({stage.layer});

    SegmentHolder segments;
    // At 7 units a second a frame covers 7/60, about 0.12 units, so the end at 1e7 is some 85
    // million frames away and the loop never has to put the runner back.
    segments.addChain(std::array<V2, 3>{{{-1, 0}, {WAY_END, 0}, {-1, -1}}}, std::array{1, 1, 1}, LEG);
    SegmentInfo info;
    RunnerState runner{.gridLocation = LEG, .feetSpeed = 7, .onGround = true, .motion = Motion::Running};
    const auto moveBy = [&](double distance) {
        const V2 previous = runner.loc2d;
        runner.loc2d.x += distance;
        runner.loc3d = Geometry::loc2dTo3d(runner.loc2d, LEG);
        RunMarkerSegmentsFinder::getSegmentInfo(runner.loc2d, LEG, previous, LEG, segments, info);
        marker.updateFromSegmentInfo(info);
    };
    const auto frame = [&] {
        moveBy(runner.feetSpeed * DT);
        sound.update(DT, runner, {});
        music.setRunnerState(runner);
        figure.update(DT, runner);
        stage.camera->updateWithLoc3d(runner.loc3d);
        stage.app.frames();
    };

    // Every change of direction finishes a quad.
    for (int quad = 0; quad < state.range(0); ++quad) moveBy(quad % 2 == 0 ? 1 : -1);
    for (int warmUp = 0; warmUp < 600; ++warmUp) frame();

    const test::AllocationCounter allocations;
    for (auto _ : state) frame();
    // Read before the counters are filled in, since adding entries to that map can itself
    // allocate. It is the total over all iterations, not per frame.
    const long count = allocations.count();
    state.counters["allocations"] = double(count);
    state.counters["draw_calls"] = stage.app.engine.renderStats().drawCalls;
}
BENCHMARK(runnerFrame)->ArgName("trail_quads")->Arg(10)->Arg(50000);

}  // namespace
}  // namespace tovrick
