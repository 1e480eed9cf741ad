// What a frame and a level may cost, in things that can be counted. Time is the benchmarks' matter.
#include "game_fixture.h"
#include "level-tool/run.h"
#include "support/allocations.h"

namespace tovrick::test {
namespace {

class Budgets : public GameFixture {
protected:
    /// Long enough for clouds to come and go, and for whatever blinks or buzzes to do so several times.
    void expectSteadyScreen(std::string_view text, int drawCalls) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(shows(text));
        app->wait(3);
        app->takePeakDrawCalls();
        const AllocationCounter allocations;
        app->frames(600);
        EXPECT_EQ(allocations.count(), 0);
        EXPECT_LT(app->takePeakDrawCalls(), drawCalls);
    }

    /// On the first level's page. Every run that starts would otherwise wait for the disk.
    void startWithoutSaves(bool rasterise) {
        AppOptions options = files.options(desktop({64, 64}));
        options.facts.documentDirectory = {};
        options.rasterise = rasterise;
        app.emplace(options);
        for (const char* text : {"Start", "Play"}) app->choose(text);
    }

    /// From its page into a run and back, in as few frames as will do.
    void visitLevel(int times) {
        app->host.setFrameTime(1);
        for (int i = 0; i < times; ++i) {
            tapText(*app, "Play");
            app->reach(State::TouchToStart, 30);
            startRun();
            app->tapPauseButton();
            app->reach(State::PlayingPaused);
            tapText(*app, "Back to Menu");
            ASSERT_TRUE(app->waitUntil([&] { return !app->state(); }));
            app->frames(2);
        }
    }
};

TEST_F(Budgets, SteadyMenusAllocateNothingAndTakeFewDrawCalls) {
    files.setProgress(/*finished=*/6, /*skipped=*/1);
    start();
    expectSteadyScreen("Browse", MENU_DRAW_CALLS);
    app->tapSettingsButton();
    app->settle();
    expectSteadyScreen("Settings", MENU_DRAW_CALLS);
    app->pressBack();
    app->settle();
    app->choose("Browse");
    expectSteadyScreen("Play", MENU_DRAW_CALLS);

    startOnNextPage(/*finished=*/6);
    expectSteadyScreen("Play", MENU_DRAW_CALLS);
    app->choose("Skip Level");
    expectSteadyScreen("Get more skips", MENU_DRAW_CALLS);
}

TEST_F(Budgets, DraggingPagesThroughTheirSkiesAllocatesNothing) {
    startOnNextPage(/*finished=*/6);
    const auto dragToAndFro = [&] {
        for (int frame = 0; frame < 120; ++frame) {
            app->movePointer({-80 * std::sin(std::numbers::pi * frame / 120), 30});
            app->frames();
        }
    };
    app->movePointer({0, 30});
    app->setLeftButton(true);
    dragToAndFro();

    const AllocationCounter allocations;
    dragToAndFro();
    EXPECT_EQ(allocations.count(), 0);
}

TEST_F(Budgets, TheWaitBeforeARunAndThePanelsAllocateNothing) {
    startInNextLevel();
    expectSteadyScreen("Start Run", PLAY_DRAW_CALLS);
    fall();
    expectSteadyScreen("Back to Menu", PLAY_DRAW_CALLS);
    choose("Try Again", State::TouchToStart);
    win();
    expectSteadyScreen("Next Level", PLAY_DRAW_CALLS);
}

// The first attempt lets every reused list reach its size. Starting a lean and logging a collision do
// allocate, and this run does neither.
TEST_F(Budgets, RunningJumpingAndSlidingAllocateNothing) {
    AppOptions options;
    options.facts.documentDirectory = files.documents.path();
    app.emplace(options);
    for (const char* text : {"Start", "Play", "Play"}) app->choose(text);
    const tool::Run run = tool::readRun(sourcePath("assets/levels/101.fast.run"));
    const auto shortOfTheFinish = std::span(run).first(run.size() - 10);
    app->playRun(shortOfTheFinish);
    app->tapRestartButton();
    app->reach(State::TouchToStart);
    startRun();

    const AllocationCounter allocations;
    app->continueRun(shortOfTheFinish);
    EXPECT_EQ(allocations.count(), 0);
    EXPECT_EQ(app->state(), State::Playing);
    EXPECT_GT(runTime(), 10);
}

TEST_F(Budgets, FiveHundredLevelLoadsLeaveMemoryFlat) {
    constexpr int LOADS = 500;
    constexpr long SMALLEST_LEAK = 8;
    const ScopedLogSink unkeptLog([](std::string_view /*line*/) {});
    startWithoutSaves(/*rasterise=*/false);
    visitLevel(20);

    const long bytes = liveHeapBytes();
    visitLevel(LOADS);
    EXPECT_LT(liveHeapBytes() - bytes, LOADS * SMALLEST_LEAK);
}

// The count is exact, so a few loads tell as much as hundreds.
TEST_F(Budgets, LevelLoadsLeaveNoGlObjectsBehind) {
    startWithoutSaves(/*rasterise=*/true);
    visitLevel(1);

    const int glObjects = app->engine.renderStats().gpuObjects;
    ASSERT_GT(glObjects, 0);
    visitLevel(10);
    EXPECT_EQ(app->engine.renderStats().gpuObjects, glObjects);
}

}  // namespace
}  // namespace tovrick::test
