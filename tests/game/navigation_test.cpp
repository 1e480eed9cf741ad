/*
 * Drives a whole app through its menus and through suspends, then checks the texts on screen, the
 * saved files, the sounds and the log. A test usually prepares the stored progress first, because
 * the app is started over those files, then moves by the words on the buttons and compares what is
 * shown. Levels are reached by how many are already finished: 3 leads to L104, 5 to L201, 7 to
 * L203 and 30 to L501. The Suspend tests share the fixture of the Navigation tests and concern
 * what a stay in the background keeps or throws away.
 */
#include <filesystem>

#include <fmt/ranges.h>
#include <sys/stat.h>

#include "game_fixture.h"
#include "support/file_size_limit.h"
#include "support/https_server.h"

namespace tovrick::test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

// In seconds: 1860 here and 1740 below, one minute either side of half an hour. The longer one
// sends a player who is not in a run to the title, the shorter one leaves the state as it was.
constexpr double LONG_SUSPEND = 31 * 60;
constexpr double SHORT_SUSPEND = 29 * 60;
/// All but the last level before the credits, and the credits.
constexpr int ALL_BUT_TWO = 30;

using Navigation = GameFixture;

// Reads the bar off the rendered picture frame by frame and notes each change in its length
// together with the layers present at that moment. A start-up step that is added, dropped or moved
// changes the list below.
TEST_F(Navigation, TheSplashBarMovesOnAtEachStepOfTheStartUp) {
    AppOptions options = files.options(desktop({640, 360}));
    // Needed for colorAt(), which looks at drawn pixels.
    options.rasterise = true;
    TestApp startUp(options);
    Game game(startUp.framework);
    bool isLoaded = false;
    game.load([&] { isLoaded = true; });

    // The fill is 33.875 units wide from x = -16.9375, at y = -18. Each step is a 28th of it.
    const auto stepsShown = [&] {
        // Samples the middle of each step, so the edges of the fill do not matter: a step is about
        // 1.21 wide, the first sample lies near x = -16.33 and the last near 16.33.
        int steps = 0;
        for (int step = 1; step <= 28; ++step) {
            steps += startUp.colorAt({-16.9375 + (step - 0.5) * 33.875 / 28, -18}) == Color::white;
        }
        return steps;
    };
    const auto layers = [&] {
        // The names keep the order of the render table, so a layer in the wrong place fails the
        // test as much as an absent one.
        std::vector<std::string> names;
        for (const vulo::LayerRef& layer : startUp.engine.renderTable()) names.push_back(layer->name());
        return fmt::format("{}", fmt::join(names, " "));
    };
    std::vector<std::pair<int, std::string>> seen;
    // The limit of 100 frames turns a load that does not end into a failure instead of a hang.
    for (int frame = 0; frame < 100 && !isLoaded; ++frame) {
        startUp.frames();
        // Frames in which the bar stands still add nothing: counts of 3, 3, 4 leave two entries.
        // The layers are noted only when the count changes.
        if (seen.empty() || seen.back().first != stepsShown()) seen.emplace_back(stepsShown(), layers());
    }

    // Progress, camera and sound; the sky and the settings button; the panels; the catalogue; the play
    // scene; the main menu; the chapter menu; and a menu for each of the five chapters.
    const std::string splash = "splash 2D";
    // From the third entry on, the sky lies below the splash and the settings button above it.
    const std::string permanent = "sky-background 2D sky-cloud 3D splash 2D settings-button 2D";
    const std::vector<std::pair<int, std::string>> steps = {
        {3, splash},     {4, splash},     {8, permanent},  {9, permanent},  {15, permanent},
        {16, permanent}, {17, permanent}, {18, permanent}, {20, permanent}, {22, permanent},
        {24, permanent}, {26, permanent}, {28, permanent},
    };
    // The last five entries, from 20 to 28, rise by two each, one for each chapter's menu.
    EXPECT_EQ(seen, steps);
    EXPECT_TRUE(isLoaded);
    EXPECT_THAT(log.lines, Not(HasLine("overstep")));
}

// Seven finished levels are the five of the first chapter and two of the second, so the page is
// L203. Each Back then goes up one menu, and the title names the same level.
TEST_F(Navigation, BackClimbsTheMenusAndTwiceOnTheTitleQuits) {
    startOnNextPage(7, 0, phone());
    EXPECT_TRUE(shows("3  L203"));
    for (const char* above : {"\"What way, but forward?\"", "Chapter II - Level 3"}) {
        app->pressBack();
        app->settle();
        EXPECT_TRUE(shows(above));
    }
    // Eleven seconds after the first press the next one counts as a first press again, so the
    // engine runs on. The third follows right behind the second, and frame() returns false.
    app->pressBack();
    app->wait(11);
    app->pressBack();
    EXPECT_TRUE(app->engine.frame());
    app->pressBack();
    EXPECT_FALSE(app->engine.frame());
    EXPECT_THAT(log.lines, Not(HasLine("overstep")));
}

// Four levels are finished beforehand, so the win completes the first chapter. The second must
// open and the third must stay locked.
TEST_F(Navigation, AFinishUnlocksTheNextChapterAndTheLastOneLeadsHome) {
    startInNextLevel(4);
    win();
    app->choose("Next Level");
    EXPECT_THAT(texts(), AllOf(IsSupersetOf({"Chapter II", "Play"}), Not(Contains("Locked"))));
    app->turnPage();
    EXPECT_THAT(texts(), IsSupersetOf({"Chapter III", "Locked"}));

    // The win in L501 uncovers the last page, L257, and a win there has no next level to offer, so
    // the player lands on the title.
    startInNextLevel(ALL_BUT_TWO);
    win();
    app->choose("Next Level");
    EXPECT_TRUE(shows("2  L257"));
    app->choose("Play");
    win();
    app->choose("Next Level");
    EXPECT_THAT(texts(), AllOf(Contains("Tovrick"), Not(Contains("completed"))));
}

// Follows one skip through its life: cancelling does not spend it, confirming does, and winning
// the skipped level gives it back for L105.
TEST_F(Navigation, SkipsFromTheLevelMenuAreEarnedUsedAndGivenBack) {
    startOnNextPage(3);
    app->choose("Skip Level");
    app->choose("Cancel");
    app->choose("Skip Level");
    app->choose("Skip!");
    EXPECT_TRUE(shows("5  L105"));
    app->choose("Skip Level");
    EXPECT_TRUE(shows("No skips left - Complete a previous level"));
    app->choose("Back");

    // The origin is the middle of the screen, so this is 5 units in from the left edge, on the
    // arrow that leads back to L104.
    app->tap({5 - app->framework.window.getRefWidth() / 2, 0});
    app->settle();
    EXPECT_TRUE(shows("(Skipped)"));
    app->choose("Play");
    win();
    app->choose("Next Level");
    app->choose("Skip Level");
    app->choose("Skip!");
    EXPECT_THAT(texts(), IsSupersetOf({"Chapter II", "Play"}));

    app->choose("Start");
    app->choose("Continue");
    EXPECT_TRUE(shows("1  L201"));
}

// A skipped L501 does not count as finished, so turning the page must stay on it. The same check
// follows three ways of getting there: the skip itself, Next Level from the pause panel, and
// Continue on the title after a restart.
TEST_F(Navigation, NoMoveUncoversTheCreditsWhileTheLevelBeforeIsOnlySkipped) {
    const auto expectLastVisiblePage = [&] {
        EXPECT_THAT(texts(), IsSupersetOf({"1  L501", "(Skipped)"}));
        app->turnPage();
        EXPECT_TRUE(shows("1  L501"));
    };
    startOnNextPage(ALL_BUT_TWO);
    app->choose("Skip Level");
    app->choose("Skip!");
    expectLastVisiblePage();

    app->choose("Play");
    app->pressKey(Key::Esc);
    app->settle();
    app->choose("Next Level");
    expectLastVisiblePage();

    start();
    EXPECT_TRUE(shows("Chapter V - Level 1"));
    app->choose("Continue");
    expectLastVisiblePage();
}

// The title's texts are gone while the settings are open, which is how the test tells whether the
// panel is up.
TEST_F(Navigation, TheSettingsSilenceTheWindAndLastOverARestart) {
    start();
    app->settle();
    EXPECT_TRUE(isHeard("wind.ogg"));
    app->tapSettingsButton();
    app->settle();
    EXPECT_FALSE(shows("Start"));
    app->choose("Sound");
    EXPECT_FALSE(isHeard("wind.ogg"));
    // A tap beside the panel closes it.
    app->tap({-80, 10});
    app->settle();
    EXPECT_TRUE(shows("Start"));

    // Starts again over the same files, so the silence can come only from what was stored.
    start();
    app->settle();
    EXPECT_FALSE(isHeard("wind.ogg"));
}

// The first Back closes the panel, and the presses that arrive while it is closing must not leave
// the page underneath. A stack of one shows that the panel is really gone.
TEST_F(Navigation, BackWhileAPanelClosesGoesNoFurther) {
    startOnNextPage(3);
    const std::function<void()> openers[] = {[&] { app->tapSettingsButton(); },
                                             [&] { tapText(*app, "Skip Level"); }};
    for (const auto& open : openers) {
        open();
        app->settle();
        for (int press = 0; press < 4; ++press) app->pressBack();
        app->settle();
        EXPECT_TRUE(shows("4  L104"));
        EXPECT_EQ(stackSize(), 1);
    }
}

// Finger 1 goes down on a button, the settings open over it, and the finger lifts at the same
// place. That release must not click the covered button, which has to work as usual once the panel
// is closed.
TEST_F(Navigation, AFingerThatWasAlreadyDownClicksNothingUnderAPanel) {
    start(phone());
    for (const char* button : {"Start", "Play"}) {
        // Looked up before the panel opens, since the button's text is not shown under it.
        const V2 place = placeOfText(*app, button);
        app->touch(vulo::TouchEvent::Phase::Down, place, 1);
        app->tapSettingsButton();
        app->settle();
        app->touch(vulo::TouchEvent::Phase::Up, place, 1);
        app->settle();
        EXPECT_TRUE(shows("Settings"));
        app->pressBack();
        app->settle();
        app->choose(button);
    }
}

// Leaves the page 0.4 s into a scroll to the next one. On the return the scroll must have come to
// rest on the locked page, with the arrows working.
TEST_F(Navigation, APageLeftInMidScrollSettles) {
    startOnNextPage(3);
    app->tap({app->framework.window.getRefWidth() / 2 - 5, 0});
    app->wait(0.4);
    app->pressBack();
    app->settle();
    app->choose("Play");
    EXPECT_NEAR(placeOfText(*app, "Locked").x, 0, 10);
    app->tap({5 - app->framework.window.getRefWidth() / 2, 0});
    app->settle();
    EXPECT_TRUE(shows("4  L104")) << "the arrows are back";
}

// The first drag moves 40 units and its release falls into the transition started by Back. If it
// were remembered, the second drag of 10 would move the page by 50 instead.
TEST_F(Navigation, ADragWhoseReleaseIsLostInATransitionIsForgotten) {
    using enum vulo::TouchEvent::Phase;
    // Five finished levels make L201 the next one, the first page of the second chapter.
    startOnNextPage(5, 0, phone());
    const double restingX = placeOfText(*app, "1  L201").x;
    app->touch(Down, {60, 30});
    app->touch(Move, {20, 30});
    app->pressBack();
    app->touch(Up, {20, 30});
    app->settle();

    app->choose("Play");
    // Another finger than before, so the new drag does not simply start the old one afresh.
    app->touch(Down, {-40, 30}, /*finger=*/1);
    app->touch(Move, {-50, 30}, /*finger=*/1);
    app->frames();
    EXPECT_NEAR(placeOfText(*app, "1  L201").x, restingX - 10, 0.01);
}

// Hundredths are cut, not rounded: 59.999 stays below the minute. Yet 4.35 must not become 4.34,
// although 4.35 * 100 in doubles comes out just under 435.
TEST_F(Navigation, StoredTimesAreShownAsTheyWereEarned) {
    const std::pair<double, const char*> cases[] = {
        {12.34, "00:12.34"}, {61.05, "01:01.05"}, {4.35, "00:04.35"}, {59.999, "00:59.99"}};
    for (const auto& [time, text] : cases) {
        files.documents.write("progress", jsonText({{"levels", {{"101", {{"bestTime", time}}}}}}));
        start();
        for (const char* button : {"Start", "Play"}) app->choose(button);
        EXPECT_THAT(texts(), Contains(text));
    }
}

TEST_F(Navigation, ARecordsReplayIsOfferedWhileASlowDiskIsStillWritingIt) {
    startInNextLevel();
    win();
    // In place before the player leaves the level, because leaving is one of the things that sets
    // off the saving of the replay.
    StalledWrites slowDisk(1024);

    app->choose("Back to Menu");
    EXPECT_NO_THROW(choose("Replay Best", State::Replay));

    expectsErrors = true;
    slowDisk.release();
}

// Takes the recorded help as the best replay of L101 and spoils one value in it at a time. The
// replay has to reach its end in spite of it.
TEST_F(Navigation, ABestReplayOfImpossibleMovesIsSurvived) {
    const std::pair<const char*, Json> damages[] = {
        {"/position/x", 9e7}, {"/position/y", -9e7}, {"/velocity/x", 9e7},
        {"/totalTime", -9e7}, {"/dir", "se"},        {"/gridLocation/key", "left#99999999"},
        {"/finished", true},  {"/dead", true},       {"/gridLocation/key", "right#7"},
    };
    // With L101 finished its page offers Replay Best.
    files.setProgress(1);
    for (const auto& [pointer, value] : damages) {
        SCOPED_TRACE(pointer);
        Json replay = readJson(files.resources / "tutorial-replays/help.json");
        // Frames 21 and 23 stay as recorded, so playback has to go into the damage and out of it
        // again three times.
        for (const int frame : {20, 22, 24}) replay["frames"][frame][Json::json_pointer(pointer)] = value;
        files.documents.write("replays/best-101.json", jsonText(replay));
        start();
        for (const char* text : {"Browse", "Play", "Replay Best"}) app->choose(text);
        app->reach(State::FinishedMainMenuReplay);
    }
}

// A replay that cannot be read costs a warning and nothing more: the player is back on the page,
// its time still shows, and the progress file is unchanged to the byte.
TEST_F(Navigation, ADamagedBestReplayLeadsBackToItsPage) {
    files.setProgress(1);
    const std::string progress = readFile(files.documents / "progress");
    const std::string replay = files.documents / "replays/best-101.json";
    const std::function<void()> damages[] = {
        [&] { files.documents.write("replays/best-101.json", "{"); },
        [&] { files.documents.write("replays/best-101.json", R"({"frames": [], "metadata": {}})"); },
        // Neither ends, and both are refused before they are read.
        [&] { ASSERT_EQ(::mkfifo(replay.c_str(), 0644), 0); },
        [&] { std::filesystem::create_symlink("/dev/zero", replay); },
    };
    for (const auto& damage : damages) {
        // mkfifo() and create_symlink() both fail if the path exists, so what the round before
        // left there has to go first. Removing a symlink takes away the link and not its target.
        std::filesystem::remove(replay);
        damage();
        start();
        for (const char* text : {"Browse", "Play", "Replay Best"}) app->choose(text);
        EXPECT_THAT(log.lines.back(), testing::StartsWith("WARNING: Could not play the best replay: "));
        EXPECT_THAT(texts(), IsSupersetOf({"1  L101", "00:09.50"}));
        EXPECT_TRUE(showsSettingsButton());
        EXPECT_EQ(readFile(files.documents / "progress"), progress);
    }
}

// Fills each level's record with huge numbers and plays the best replay and then a run on top of
// them.
TEST_F(Navigation, AbsurdNumbersInTheSavesAreShownAndPlayedThrough) {
    files.setProgress(32);
    Json progress = readJson(files.documents / "progress");
    for (Json& level : progress["levels"])
        level = {{"bestTime", 1e9}, {"tries", 1e9}, {"completes", INT_MAX}};
    files.documents.write("progress", jsonText(progress));
    files.documents.write("replays/best-101.json",
                          readFile(sourcePath("tests/fuzz/seeds/replay/absurd-times.json")));

    start();
    for (const char* text : {"Browse", "Play", "Replay Best"}) app->choose(text);
    app->reach(State::FinishedMainMenuReplay, 1);
    choose("Play Level", State::TouchToStart);
    win();
    // The stored count was INT_MAX, which one more finish would overflow. The win is counted from
    // zero instead.
    EXPECT_EQ(saved(101)["completes"], 1);
}

// Taps far more often than needed, to show that the entries are added a single time and that the
// extra taps take up no further tiles in the atlas.
TEST_F(Navigation, TheLogoUnlocksTheCrashEntriesOnceAndTheirErrorIsSurvived) {
    expectsErrors = true;
    start();
    app->tapSettingsButton();
    app->settle();
    const AtlasDeckRef deck = app->framework.atlases.getQuadDeck(AtlasMgr::MAIN_ATLAS);
    const int slots = deck->getTileCount();
    // The logo is 7 units away from its caption, and the caption is looked up anew for each tap.
    for (int tap = 0; tap < 30; ++tap) app->tap(placeOfText(*app, "Made with Vulo") + V2{0, 7});
    EXPECT_THAT(texts(), Contains("Crash in script").Times(1));
    EXPECT_EQ(deck->getTileCount(), slots);

    app->choose("Crash in script");
    EXPECT_THAT(log.lines, HasLine("induced script test crash"));
    // The frame after the error still returns true, so the app goes on.
    EXPECT_TRUE(app->engine.frame());
}

// Sends a real report to a local server, whose certificate and address go into the options before
// the app is built.
TEST_F(Navigation, ACrashReportDuringARunCarriesItsRecording) {
    expectsErrors = true;
    const HttpsServer server;
    AppOptions options = files.options(phone());
    options.facts.certificateFile = server.certificateFile();
    options.info.crashHost = server.host();
    app.emplace(options);
    for (const char* text : {"Start", "Play", "Play"}) app->choose(text);
    startRun();
    // The error is thrown from a task of the executor in the middle of a run. Finishing the
    // pending work lets the report arrive before the requests are read.
    app->framework.executor.callOnce([] { throw Error("it broke"); });
    app->engine.finishPendingWork();

    // at() throws if there is no request or no such attachment, so a report that did not come
    // fails here.
    const std::string attachment = server.requests().at(0).parts.at("attachment0").content;
    EXPECT_GT(Replay::fromJson(parseJsonText(attachment, "attachment")).frames().size(), 5);
}

using Suspend = GameFixture;

// A run in progress is exempt from the rule that a long suspend ends on the title: it is paused,
// and a second long suspend leaves it paused.
TEST_F(Suspend, ARunIsPausedAndStaysSoHoweverLong) {
    startInNextLevel(0, phone());
    startRun();
    app->suspendFor(LONG_SUSPEND);
    app->reach(State::PlayingPaused, 0.5);
    app->suspendFor(LONG_SUSPEND);
    app->settle();
    EXPECT_EQ(app->state(), State::PlayingPaused);
}

TEST_F(Suspend, ARunIsPausedEvenWhileItsButtonsAreFadingIn) {
    startInNextLevel(0, phone());
    app->tap({});
    // Waits for the bare state instead of using startRun(), to suspend in the first moments of the
    // run.
    ASSERT_TRUE(app->waitUntil([&] { return app->state() == State::Playing; }));
    app->suspendFor(SHORT_SUSPEND);
    app->reach(State::PlayingPaused, 0.5);
}

TEST_F(Suspend, OnlyALongOneEndsOnTheTitleWithTheMenusOnTheirFirstPages) {
    startInNextLevel(7);
    app->suspendFor(SHORT_SUSPEND);
    EXPECT_EQ(app->state(), State::TouchToStart);
    app->suspendFor(LONG_SUSPEND);
    // No play state means that the play scene has been left.
    EXPECT_EQ(app->state(), std::nullopt);
    // The player was in L203, but the chapter menu opens on the first chapter and the second
    // chapter on its first level.
    app->choose("Browse");
    EXPECT_TRUE(shows("Chapter I"));
    app->turnPage();
    app->choose("Play");
    EXPECT_TRUE(shows("1  L201"));
}

// Cuts four moves short at five points each, 20 cases in one app. Continue returns to the page
// every time, so each case starts where the last one ended.
TEST_F(Suspend, ALongOneLeavesNoTraceOfAnyMoveThatItCutsShort) {
    const std::function<void()> moves[] = {
        [&] { app->tapSettingsButton(); },
        [&] { tapText(*app, "Skip Level"); },
        [&] { tapText(*app, "Play"); },
        [&] { app->pressBack(); },
    };
    startOnNextPage(3);
    const auto page = texts();
    for (const auto& move : moves) {
        for (const int frames : {1, 8, 14, 18, 30}) {
            // The difference of the two addresses is the index of the move.
            SCOPED_TRACE(fmt::format("move {}, {} frames in", &move - moves, frames));
            move();
            app->frames(frames);
            app->suspendFor(LONG_SUSPEND);
            app->settle();
            ASSERT_EQ(stackSize(), 1);
            app->choose("Continue");
            ASSERT_EQ(texts(), page);
        }
    }
}

// Esc has only begun the switch to the pause panel when the suspend comes, and the half-done
// switch must not outlive the scene.
TEST_F(Suspend, ALongOneEndsASwitchOfPlayStates) {
    startInNextLevel();
    app->pressKey(Key::Esc);
    app->suspendFor(LONG_SUSPEND);
    app->settle();
    EXPECT_EQ(app->state(), std::nullopt);
    EXPECT_EQ(stackSize(), 1);
}

// The suspend comes while the help holds an arrow lit, so nothing in the help gets to release it.
TEST_F(Suspend, ALongOneInTheHelpLeavesNoArrowLitForTheNextRun) {
    startInNextLevel(0, phone());
    const auto litArrows = [&] {
        // The arrows are in the topmost layer of the play scene, and pure red marks a lit one.
        const vulo::LayerRef& ui = app->game.play().layerStack().back();
        return std::ranges::count_if(ui->props(), [](const vulo::PropRef& prop) {
            return prop->color() == Color{1, 0, 0};
        });
    };
    choose("Show Help", State::Tutorial);
    ASSERT_TRUE(app->waitUntil([&] { return litArrows() > 0; })) << "the help jumps";
    app->suspendFor(LONG_SUSPEND);
    ASSERT_EQ(app->state(), std::nullopt);

    for (const char* text : {"Continue", "Play"}) app->choose(text);
    startRun();
    EXPECT_EQ(litArrows(), 0);
}

// The open settings have faded the chapter menu out when the suspend ends it all. The win
// completes the chapter, so Next Level leads to that same menu, which must be visible again.
TEST_F(Suspend, AMenuThatALongOneFoundFadedOutShowsWhenItIsCutTo) {
    files.setProgress(4);
    start();
    app->choose("Browse");
    app->tapSettingsButton();
    app->settle();
    app->suspendFor(LONG_SUSPEND);

    for (const char* text : {"Continue", "Play"}) app->choose(text);
    win();
    app->choose("Next Level");
    EXPECT_TRUE(shows("Chapter II"));
}

// Paints the first level's sky a flat red, without clouds, so that one pixel tells the title's sky
// from that of the next menu.
TEST_F(Suspend, TheTitleGetsItsOwnSkyBack) {
    Json catalogue = readJson(files.resources / "levels/index.json");
    catalogue[0]["skySettings"]["skyGradient"] = {{"color1", "rgba(255,0,0,1)"},
                                                  {"color2", "rgba(255,0,0,1)"}};
    catalogue[0]["skySettings"]["cloud"] = {{"opacity", 0}};
    // Written before the app is built, which then reads the changed catalogue.
    files.resources.write("levels/index.json", jsonText(catalogue));
    AppOptions options = files.options(desktop({160, 90}));
    options.rasterise = true;
    app.emplace(options);

    app->choose("Start");
    EXPECT_THAT(app->colorAt({-70, 45}), Not(Near(Color{1, 0, 0}, 0.02)));
    app->suspendFor(LONG_SUSPEND);
    EXPECT_THAT(app->colorAt({-70, 45}), Near(Color{1, 0, 0}, 0.02));
}

}  // namespace
}  // namespace tovrick::test
