// The game with its real levels.
#include <csignal>

#include "engine/scene/layer.h"
#include "engine/scene/prop.h"
#include "game_fixture.h"
#include "level-tool/run.h"
#include "support/virtual_display.h"
#include "support/wait.h"

namespace tovrick::test {
namespace {

// Only props that are shown count, and the colour must match exactly.
bool showsColor(TestApp& app, const Color& color) {
    return std::ranges::any_of(app.engine.renderTable(), [&](const vulo::LayerRef& layer) {
        return std::ranges::any_of(layer->props(), [&](const vulo::PropRef& prop) {
            return prop->isShown() && prop->worldColor() == color;
        });
    });
}

class ShippedGame : public GameFixture {
protected:
    void startShipped() {
        AppOptions options;
        options.facts.documentDirectory = files.documents.path();
        // The old app is gone before the new one opens the same documents, so a second start has
        // to find the progress in the files.
        app.reset();
        app.emplace(options);
    }

    static std::string heading(const LevelInfo& level) {
        return fmt::format("{}  {}", level.number, level.name);
    }

    /// From its page to the menu that follows it.
    void finishByItsFastRun(const LevelInfo& level) {
        // A failed ASSERT leaves just this helper; the test that called it carries on.
        ASSERT_TRUE(shows(heading(level)));
        // The menu is held to its own limit before the run starts, and the run to another once it
        // is over.
        EXPECT_LT(app->takePeakDrawCalls(), MENU_DRAW_CALLS);
        app->choose("Play");
        app->playRun(tool::readRun(sourcePath(fmt::format("assets/levels/{}.fast.run", level.id))));
        app->reach(State::FinishedPlaying);
        // Checks the time that was saved, which the replays and the total are later compared with.
        EXPECT_LE(saved(level.id)["bestTime"], level.details.class3time.value());
        app->choose("Next Level");
        EXPECT_LT(app->takePeakDrawCalls(), PLAY_DRAW_CALLS);
    }

    void watchItsBestReplay(const LevelInfo& level) {
        ASSERT_TRUE(shows(heading(level)));
        const double bestTime = saved(level.id)["bestTime"];
        choose("Replay Best", State::Replay);
        // The limit follows the saved time: a best of 12.5 has until 13.5 to finish.
        app->reach(State::FinishedMainMenuReplay, bestTime + 1);
        EXPECT_TRUE(app->game.play().step().hasFinished());
        EXPECT_TRUE(shows(MenuCommon::formatTime(bestTime)));
        app->choose("Back to Menu");
    }

    const LevelMgr levels{sourcePath("resources")};
};

TEST_F(ShippedGame, IsPlayedThroughInTheFastestClassAndEveryBestReplayPlays) {
    startShipped();
    app->choose("Start");
    int count = 0;
    double total = 0;
    levels.withEveryLevelInfo([&](const LevelInfo& level) {
        SCOPED_TRACE(level.id);
        // A level numbered 1 is entered by Play. The others are already open, through Next Level
        // at the end of the run before.
        if (level.number == 1) app->choose("Play");
        finishByItsFastRun(level);
        ++count;
        total += saved(level.id)["bestTime"].get<double>();
    });
    EXPECT_EQ(count, 51);
    // The total is rounded before it is formatted, because the menu's text has to match to the
    // letter.
    EXPECT_THAT(texts(), testing::IsSupersetOf(
                             {std::string("Tovrick"), MenuCommon::formatTime(math::round(total, 2))}));
    EXPECT_TRUE(showsColor(*app, Settings::menu::class3Color));
    // A single level saved in a slower class would bring one of these colours into view.
    EXPECT_FALSE(showsColor(*app, Settings::menu::class2Color) ||
                 showsColor(*app, Settings::menu::class1Color));

    startShipped();
    app->choose("Browse");
    // Long frames get through the replays in fewer updates: 30 seconds take 600 frames.
    app->host.setFrameTime(1.0 / 20);
    for (const auto& chapter : levels.getLevelInfoListByChapter()) {
        app->choose("Play");
        for (const LevelInfo& level : chapter) {
            SCOPED_TRACE(level.id);
            if (level.number > 1) app->turnPage();
            watchItsBestReplay(level);
        }
        app->pressBack();
        app->settle();
        // Chapters count from 1, so the last one equals the size of the list and has no page after
        // it.
        if (chapter[0].chapter < int(Settings::chapters.size())) app->turnPage();
    }
}

TEST_F(ShippedGame, TheExecutableGoesFromTheTitleToAFinishThatOutlastsIt) {
    const VirtualDisplay display({320, 180});
    // The window is as large as the display, so the screen positions clicked below are positions
    // in the window too.
    const std::vector<std::string> command = {buildPath("tovrick"), "--size", "320x180", "--documents",
                                              files.documents.path()};
    const std::string progressFile = files.documents / "progress";
    {
        Process game(command, display.environment());
        display.xdotool({"windowfocus", display.waitForWindow("Tovrick")});
        // The middle of the screen leads on from every menu, and starts the run.
        ASSERT_TRUE(eventually([&] {
            // Clicks are repeated until the progress file appears, with a pause after each for the
            // next menu to come up.
            display.xdotool({"mousemove", "160", "95", "click", "1", "sleep", "0.2"});
            return fileExists(progressFile);
        })) << game.errors();
        // The first level asks for no more than hopping along.
        ASSERT_TRUE(eventually([&] {
            // Up is held briefly and then let go for long enough to land, over and over until a
            // best time is saved.
            display.xdotool({"keydown", "Up", "sleep", "0.15", "keyup", "Up", "sleep", "0.6"});
            return saved(101).contains("bestTime");
        })) << game.errors();
        // A request to terminate has to end in an orderly exit with status 0.
        game.signal(SIGTERM);
        EXPECT_EQ(game.wait(), 0) << game.errors();
    }

    // The process has ended, so the replay watched here comes from what it left in the documents.
    startShipped();
    for (const char* text : {"Browse", "Play"}) app->choose(text);
    watchItsBestReplay(*levels.getLevelInfoById(101));
}

}  // namespace
}  // namespace tovrick::test
