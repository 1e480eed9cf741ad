#include <chrono>
#include <filesystem>

#include <benchmark/benchmark.h>

#include "core/json.h"
#include "core/log.h"
#include "level-tool/run.h"
#include "support/allocations.h"
#include "support/screen_texts.h"
#include "support/test_game.h"

// The real game's own work: all of a frame but rasterising and mixing. A frame may take 0.25 ms of it.
namespace tovrick {
namespace {

/// The game on its main menu, played up to the shipped level that has the largest file.
class GameBench {
    ScopedLogSink _quiet{[](std::string_view /*line*/) {}};
    test::TempDir _documents;

public:
    const LevelMgr levels{test::sourcePath("resources")};
    const LevelInfo& level = _largestLevel();
    test::TestGame app{_options()};

private:
    [[nodiscard]] const LevelInfo& _largestLevel() const {
        const auto size = [](const LevelInfo& info) {
            return std::filesystem::file_size(
                test::sourcePath(fmt::format("resources/levels/{}.json", info.id)));
        };
        const LevelInfo* largest = nullptr;
        levels.withEveryLevelInfo([&](const LevelInfo& info) {
            if (!largest || size(info) > size(*largest)) largest = &info;
        });
        return *largest;
    }

    [[nodiscard]] test::AppOptions _options() const {
        Json finished = Json::object();
        std::ignore = levels.findLevelInfo([&](const LevelInfo& info) {
            if (&info != &level) finished[std::to_string(info.id)] = {{"bestTime", 99}};
            return &info == &level;
        });
        _documents.write("progress", jsonText({{"levels", finished}, {"latestPlayedLevelId", level.id}}));
        test::AppOptions options;
        options.facts.documentDirectory = _documents.path();
        return options;
    }
};

template <class Frame>
void measureFrames(benchmark::State& state, test::TestGame& app, const Frame& frame) {
    for (int warmUp = 0; warmUp < 600; ++warmUp) frame();
    app.takePeakDrawCalls();
    const test::AllocationCounter allocations;
    for (auto _ : state) frame();
    const long count = allocations.count();
    state.counters["allocations"] = double(count);
    state.counters["draw_calls"] = app.takePeakDrawCalls();
}

/// On the screen that these buttons lead to.
void gameFrame(benchmark::State& state, const std::vector<const char*>& buttons) {
    GameBench game;
    for (const char* button : buttons) game.app.choose(button);
    measureFrames(state, game.app, [&] { game.app.frames(); });
}
BENCHMARK_CAPTURE(gameFrame, mainMenu, {})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(gameFrame, chapterMenu, {"Browse"})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(gameFrame, levelMenu, {"Continue"})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(gameFrame, beforeRun, {"Continue", "Play"})->Unit(benchmark::kMillisecond);

/// Held between two pages, where each frame has a sky of its own.
void gameFrameDraggingPages(benchmark::State& state) {
    GameBench game;
    test::TestGame& app = game.app;
    app.choose("Continue");
    app.movePointer({-80, 30});
    app.setLeftButton(true);
    int frame = 0;
    measureFrames(state, app, [&] {
        app.movePointer({double(++frame % 20), 30});
        app.frames();
    });
}
BENCHMARK(gameFrameDraggingPages)->Unit(benchmark::kMillisecond);

/// An iteration is the level's fast run, and `frame` the mean of its frames.
void gameRunOfLargestLevel(benchmark::State& state) {
    constexpr int FRAMES_PER_STEP = 2;
    GameBench game;
    test::TestGame& app = game.app;
    const tool::Run run =
        tool::readRun(test::sourcePath(fmt::format("assets/levels/{}.fast.run", game.level.id)));
    const auto shortOfTheFinish = std::span(run).first(run.size() - 10);
    for (const char* button : {"Continue", "Play"}) app.choose(button);

    long allocationCount = 0;
    for (auto _ : state) {
        state.PauseTiming();
        app.tap({});
        app.frames(FRAMES_PER_STEP);
        state.ResumeTiming();
        const test::AllocationCounter allocations;
        app.continueRun(shortOfTheFinish);
        allocationCount += allocations.count();
        state.PauseTiming();
        if (app.state() != PlayStateId::Playing) return state.SkipWithError("The run ended early");
        app.tapRestartButton();
        app.reach(PlayStateId::TouchToStart);
        state.ResumeTiming();
    }
    using benchmark::Counter;
    const auto frames = double(FRAMES_PER_STEP * shortOfTheFinish.size());
    state.counters["frame"] = Counter(frames, Counter::kIsIterationInvariantRate | Counter::kInvert);
    state.counters["allocations"] = Counter(double(allocationCount), Counter::kAvgIterations);
    state.counters["draw_calls"] = app.takePeakDrawCalls();
    state.SetLabel(game.level.name);
}
BENCHMARK(gameRunOfLargestLevel)->Unit(benchmark::kMillisecond);

/// An iteration goes from the level's page into it and back; its time is that of the longest frame, which
/// is the one that loads. It has to fit in 16.7 ms.
void gameLoadOfLargestLevel(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    GameBench game;
    test::TestGame& app = game.app;
    app.choose("Continue");
    for (auto _ : state) {
        tapText(app, "Play");
        std::chrono::duration<double> longest{};
        while (!app.state()) {
            const auto start = Clock::now();
            app.frames();
            longest = std::max<decltype(longest)>(longest, Clock::now() - start);
        }
        state.SetIterationTime(longest.count());
        app.settle();
        app.tapPauseButton();
        app.settle();
        app.choose("Back to Menu");
    }
    state.SetLabel(game.level.name);
}
BENCHMARK(gameLoadOfLargestLevel)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tovrick
