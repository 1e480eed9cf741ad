#include <benchmark/benchmark.h>

#include "sky/sky.h"
#include "support/test_app.h"

namespace tovrick {
namespace {

/// A whole drawn frame of a cloudy sky, at the window height of the first argument. With the second the
/// look changes in every frame, as during a fade, so the gradient and the cloud sheet are painted anew.
void skyFrame(benchmark::State& state) {
    const int height = int(state.range(0));
    test::TestApp app({.facts = test::desktop({height * 16 / 9, height}), .rasterise = true});
    Sky sky(app.framework);
    app.framework.director.setPermanentBottomLayers({sky.getBackgroundLayer(), sky.getCloudLayer()});
    app.framework.director.start();
    SkySettings settings{.cloud = {.spawnDelay = 100, .scale = {300, 500}}};
    sky.setSkySettings(settings);
    sky.recreateClouds(false);
    app.frames(3);

    for ([[maybe_unused]] auto iteration : state) {
        settings.lightAngle += double(state.range(1));
        sky.setSkySettings(settings);
        sky.update(Director::getTargetDt());
        app.frames();
        // Reading the picture waits until it is drawn.
        benchmark::DoNotOptimize(app.engine.screenshot());
    }
}
BENCHMARK(skyFrame)
    ->ArgNames({"height", "fading"})
    ->ArgsProduct({{540, 1080}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace tovrick
