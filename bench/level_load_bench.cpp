#include <benchmark/benchmark.h>

#include "core/geometry.h"
#include "core/random.h"
#include "level/level_json.h"
#include "level/level_mesh_generator.h"
#include "physics/physics.h"
#include "support/level_sketch.h"

namespace tovrick {
namespace {

constexpr int WAY_COUNT = 200;

/// A hilly route in all colours that turns at an intersection after every so many ways.
std::string route(int waysPerLeg) {
    Random random(1);
    test::LevelSketch sketch;
    GridLocation leg{Hand::Right, 0};
    V2 place;
    for (int way = 1; way <= WAY_COUNT; ++way) {
        const V2 next = place + V2{2.0 + double(random.index(4)), 0.5 * (double(random.index(3)) - 1)};
        sketch.ways(leg, {place, next}, way % 10);
        place = next;
        if (way % waysPerLeg != 0) continue;
        const GridLocation across{Geometry::otherHand(leg.hand), Geometry::worldToGridIndex(place.x)};
        const auto [left, right] = std::minmax(leg, across);
        sketch.intersection(left.gridIndex, right.gridIndex, place.y);
        place.x = Geometry::gridIndexToWorld(leg.gridIndex);
        leg = across;
    }
    return sketch.text();
}

/// From the file's text to meshes and chains. It has to fit in one frame of 16.7 ms.
void parseAndMesh200Ways(benchmark::State& state) {
    const std::string text = route(int(state.range(0)));
    for (auto _ : state) {
        LevelIndex index = LevelJson::parseText(text).index;
        Physics physics;
        benchmark::DoNotOptimize(LevelMeshGenerator::generateMesh(index, &physics));
    }
}
BENCHMARK(parseAndMesh200Ways)
    ->ArgName("waysPerLeg")
    ->Arg(1)
    ->Arg(5)
    ->Arg(WAY_COUNT)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tovrick
