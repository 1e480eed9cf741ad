/*
 * Plays levels from start to finish and checks how the play scene moves between its states:
 * waiting for a touch, running, paused, finished, dead, replay, help and skip. The first tests run
 * twice, as desktop and as phone, and the rest press on the moments where two changes overlap.
 * They wait for a state, a run time or a sound to hit such a moment, then act and check which
 * change won. Where a frame time matters, it is set by hand, so the overlap does not depend on the
 * speed of the machine.
 */
#include "game_fixture.h"
#include "support/level_sketch.h"

namespace tovrick::test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

/// By mouse and keyboard, and as a phone by touch and Back.
class PlayOnAnyDevice : public GameFixture, public testing::WithParamInterface<bool> {
protected:
    // The parameter is true for the phone.
    static vulo::DeviceFacts device() { return GetParam() ? phone() : desktop(); }

    // Also cuts a replay or the help short, which is why the caller names the state that has to
    // follow.
    void pause(State next) {
        GetParam() ? app->pressBack() : app->pressKey(Key::Esc);
        app->reach(next, 1);
    }
};

// Bool() yields false and true, so each test runs once per device, and the name in the results
// says which.
INSTANTIATE_TEST_SUITE_P(Game, PlayOnAnyDevice, testing::Bool(),
                         [](const auto& isPhone) { return isPhone.param ? "Phone" : "Desktop"; });

// Goes through a first record, its replay, a second run and a restart. Replays do not count as
// tries: the number is 2 after two runs and still 2 at the end.
TEST_P(PlayOnAnyDevice, FromTheTitleToARecordAndItsReplayAfterARestart) {
    start(device());
    for (const char* text : {"Start", "Play", "Play"}) app->choose(text);
    app->reach(State::TouchToStart);
    win();
    EXPECT_TRUE(shows("Level complete!"));
    // Taken from the save, so the panel, the page and the replay are all held to the stored time.
    const std::string time = MenuCommon::formatTime(saved(101)["bestTime"]);
    EXPECT_TRUE(shows(time));

    choose("Show Replay", State::Replay);
    app->reach(State::FinishedReplay);
    choose("Show Replay", State::Replay);
    // A replay that is cut short ends on the same panel as one that plays to its end.
    pause(State::FinishedReplay);
    choose("Play Again", State::TouchToStart);
    win();
    EXPECT_TRUE(shows("Current best: " + time));
    EXPECT_EQ(saved(101)["tries"], 2);
    EXPECT_EQ(saved(101)["completes"], 2);
    app->choose("Next Level");
    EXPECT_THAT(texts(), IsSupersetOf({"2  L102", "Play"}));

    start(device());
    for (const char* text : {"Browse", "Play"}) app->choose(text);
    EXPECT_TRUE(shows(time));
    choose("Replay Best", State::Replay);
    app->reach(State::FinishedMainMenuReplay);
    EXPECT_THAT(texts(), IsSupersetOf({time.c_str(), "Replay finished"}));
    choose("Show Again", State::Replay);
    pause(State::FinishedMainMenuReplay);
    choose("Play Level", State::TouchToStart);
    EXPECT_EQ(saved(101)["tries"], 2);
}

// Walks through each way in and out of a pause, before the run and during it, and checks the run's
// clock at each.
TEST_P(PlayOnAnyDevice, PausingBeforeAndDuringARun) {
    startInNextLevel(0, device());
    app->tapPauseButton();
    app->reach(State::TouchToStartPaused);
    // Before the run there is nothing to restart, and the clock stands at zero.
    EXPECT_THAT(texts(), AllOf(Contains("00:00.00"), Not(Contains("Restart")), Not(Contains("Skip Level"))));
    choose("Continue", State::TouchToStart);

    startRun();
    pause(State::PlayingPaused);
    const double pausedAt = runTime();
    EXPECT_TRUE(shows(MenuCommon::formatTime(pausedAt)));
    // A tap beside the panel continues, like the button.
    app->tap({-60, 0});
    app->reach(State::Playing);
    EXPECT_EQ(runTime(), pausedAt) << "the run stays frozen for a moment";
    app->wait(0.2);
    EXPECT_GT(runTime(), pausedAt);
    // Pausing and continuing stay within one try.
    EXPECT_EQ(saved(101)["tries"], 1);

    app->tapRestartButton();
    app->reach(State::TouchToStart);
    EXPECT_EQ(runTime(), 0);
    startRun();
    pause(State::PlayingPaused);
    choose("Restart", State::TouchToStart);
    pause(State::TouchToStartPaused);
    // Back on a pause panel goes out to the level's page.
    app->pressBack();
    app->settle();
    EXPECT_TRUE(shows("1  L101"));
}

// The skip question can be asked from several panels and has to return to the one it came from, by
// Back or by Cancel.
TEST_P(PlayOnAnyDevice, AFallOffersHelpItsReplayAndASkip) {
    startInNextLevel(3, device());
    choose("Show Help", State::Tutorial);
    // Leaves the help before it ends, and further down it ends by itself. Both lead to the start
    // of the run.
    pause(State::TouchToStart);
    fall();
    choose("Show Help", State::Tutorial);
    app->reach(State::TouchToStart);

    fall();
    const auto deathPanel = texts();
    choose("Skip Level", State::SkipLevel);
    app->pressBack();
    app->reach(State::DeadPlaying);
    EXPECT_EQ(texts(), deathPanel);
    choose("Show Replay", State::Replay);
    app->reach(State::DeadReplay);
    choose("Skip Level", State::SkipLevel);
    choose("Cancel", State::DeadReplay);
    choose("Try Again", State::TouchToStart);

    pause(State::TouchToStartPaused);
    choose("Skip Level", State::SkipLevel);
    app->choose("Skip!");
    EXPECT_THAT(texts(), IsSupersetOf({"5  L105", "Play"}));
    // Compares the whole record: two falls make two tries, the help and the replay add none, and a
    // skipped level has no completions and no best time.
    EXPECT_EQ(saved(104), (Json{{"tries", 2}, {"skipped", true}, {"everSkipped", true}}));
}

class PlayTest : public GameFixture {
protected:
    // Stops in the winning run shortly after 3.89 s, so close to the flag that the callers can
    // expect the finish within 0.09 s. A failed assertion here returns from this helper only, not
    // from the test that called it.
    void runToAStepBeforeTheFlag() {
        startInNextLevel();
        app->playRun(SmallCatalogue::winningRun());
        ASSERT_TRUE(app->waitUntil([&] { return runTime() > 3.89; }));
    }
};

// X leaves the help, Enter starts a run and restarts after a finish, and P freezes and thaws.
// Space does not start the run.
TEST_F(PlayTest, TheKeysStartFreezeAndLeaveTheHelp) {
    startInNextLevel();
    choose("Show Help", State::Tutorial);
    app->pressKey(Key::X);
    app->reach(State::TouchToStart, 0.5);
    app->pressKey(Key::Space);
    app->settle();
    EXPECT_EQ(app->state(), State::TouchToStart);

    app->pressKey(Key::Enter);
    app->reach(State::Playing);
    app->pressKey(Key::P);
    const double frozenAt = runTime();
    app->settle();
    EXPECT_EQ(runTime(), frozenAt);
    app->pressKey(Key::P);
    // Nobody steers after the thaw, so the run ends in a fall.
    app->reach(State::DeadPlaying);

    choose("Try Again", State::TouchToStart);
    win();
    app->pressKey(Key::Enter);
    app->reach(State::TouchToStart, 0.5);
}

// A cancelled touch is not a tap, although the finger went down and is gone.
TEST_F(PlayTest, ACancelledTouchStartsNoRun) {
    startInNextLevel(0, phone());
    app->touch(vulo::TouchEvent::Phase::Down, {});
    app->touch(vulo::TouchEvent::Phase::Cancel, {});
    app->settle();
    EXPECT_EQ(app->state(), State::TouchToStart);
}

// Settling after the press and again after the release stretches one click over the change of
// state. Neither half may also count as the tap that starts the run.
TEST_F(PlayTest, TheSlowClickThatClosesThePauseStartsNoRun) {
    startInNextLevel();
    app->pressKey(Key::Esc);
    app->reach(State::TouchToStartPaused);
    app->movePointer({-60, 0});
    for (const bool down : {true, false}) {
        app->setLeftButton(down);
        app->settle();
    }
    EXPECT_EQ(app->state(), State::TouchToStart);
}

TEST_F(PlayTest, AFinishPrevailsOverRestartAndPause) {
    startInNextLevel();
    app->playRun(SmallCatalogue::winningRun());
    // The sound marks the moment of the finish, before its panel is up. Restart and pause come too
    // late from here on.
    ASSERT_TRUE(app->waitUntil([&] { return isHeard("Windfinish1.ogg"); }));
    app->tapRestartButton();
    app->pressKey(Key::Esc);
    app->reach(State::FinishedPlaying, 0.6);
    EXPECT_EQ(saved(101)["completes"], 1);
}

// The reverse of the test before: the restart is asked for first and the finish falls into its
// fade, so the restart wins.
TEST_F(PlayTest, AFinishWhileARestartFadesOutBringsNoPanelOverTheNextStart) {
    runToAStepBeforeTheFlag();
    app->tapRestartButton();
    ASSERT_TRUE(app->waitUntil([&] { return isHeard("Windfinish1.ogg"); }, 0.09));
    app->settle();
    EXPECT_EQ(app->state(), State::TouchToStart);
}

// Pauses just before the flag so that the finish comes in the first moments after Continue.
TEST_F(PlayTest, AFinishWhileTheButtonsFadeInSurvivesAHitch) {
    runToAStepBeforeTheFlag();
    app->pressKey(Key::Esc);
    app->reach(State::PlayingPaused);
    tapText(*app, "Continue");
    ASSERT_TRUE(app->waitUntil([&] { return app->state() == State::Playing; }));

    // After Continue the run stays frozen for a moment, and P thaws it at once. The finish then
    // comes while the buttons are still fading in.
    app->setKey(Key::P, true);
    ASSERT_TRUE(app->waitUntil([&] { return isHeard("Windfinish1.ogg"); }, 0.09));
    // One frame now lasts half a second and jumps over the rest of the fade in a single step.
    app->host.setFrameTime(0.5);
    app->reach(State::FinishedPlaying, 2);
}

// Falls once to learn the time of the fall, then pauses a second run 0.06 s before it, so that the
// death comes right after Continue.
TEST_F(PlayTest, ADeathWhileTheButtonsFadeInIsNotLost) {
    startInNextLevel(3);
    fall();
    app->settle();
    // The panel shows the time of the fall; the runner has fallen on since.
    const auto panel = texts();
    // The time is the text with a colon as its third character, as in 00:04.35.
    const auto shown = std::ranges::find_if(panel, [](const std::string& text) { return text[2] == ':'; });
    // For 00:04.35 the two parts are 00 and 04.35, which gives 4.35 s.
    const double fellAt = 60 * std::stod(shown->substr(0, 2)) + std::stod(shown->substr(3));
    choose("Try Again", State::TouchToStart);
    startRun();
    ASSERT_TRUE(app->waitUntil([&] { return runTime() > fellAt - 0.06; }));
    app->pressKey(Key::Esc);
    app->reach(State::PlayingPaused);
    tapText(*app, "Continue");
    ASSERT_TRUE(app->waitUntil([&] { return app->state() == State::Playing; }));

    app->setKey(Key::P, true);
    app->reach(State::DeadPlaying, 1);
}

// Pauses again before the short freeze after Continue is over. What is left of it must not set the
// run going under the second panel.
TEST_F(PlayTest, TheThawOfOnePauseDoesNotRunIntoTheNext) {
    startInNextLevel();
    startRun();
    app->pressKey(Key::Esc);
    app->reach(State::PlayingPaused);
    const double pausedAt = runTime();
    choose("Continue", State::Playing);
    app->pressKey(Key::Esc);
    app->reach(State::PlayingPaused);
    EXPECT_EQ(runTime(), pausedAt);
}

TEST_F(PlayTest, ThePanelOfAReplayPausedAsItEndsHeedsItsFirstTap) {
    // Left alone, the replay would have come to the same panel a moment later, by itself.
    for (const int frames : {0, 3, 6, 9, 12}) {
        // The number of frames varies the moment of the tap, since the end that the replay would
        // have reached by itself may fall anywhere around it.
        SCOPED_TRACE(frames);
        startInNextLevel();
        win();
        choose("Show Replay", State::Replay);
        // The replay is past its finish but has not yet shown its panel.
        ASSERT_TRUE(app->waitUntil([&] { return app->game.play().step().hasFinished(); }));
        app->pressKey(Key::Esc);
        app->reach(State::FinishedReplay, 1);
        app->frames(frames);
        choose("Show Replay", State::Replay);
    }
}

// The save is held back until the run-out is over, so each way of leaving early has to bring it
// about: the menu, a new run, closing the app and suspending it.
TEST_F(PlayTest, TheReplayOfARecordIsSavedHoweverThePlayerLeaves) {
    const std::function<void()> exits[] = {
        [&] { app->wait(1.1); },
        [&] { app->choose("Back to Menu"); },
        [&] { choose("Play Again", State::TouchToStart); },
        [&] { app->host.post(vulo::CloseEvent{}); },
        [&] { app->host.post(vulo::SuspendEvent{}); },
    };
    // Counts the exits and also picks the level, so each exit has a replay file of its own, from
    // 101 to 105.
    int finished = 0;
    for (const auto& leave : exits) {
        SCOPED_TRACE(finished);
        // Built before finished is raised in the next line, so the path and the level belong
        // together.
        const std::string path = files.documents / fmt::format("replays/best-{}.json", 101 + finished);
        startInNextLevel(finished++);
        win();
        // With no work left pending, a missing file means that the save has not been asked for,
        // not that it is still being written.
        app->engine.finishPendingWork();
        EXPECT_FALSE(fileExists(path)) << "it waits for the run-out";
        leave();
        // Lets the app handle a posted close or suspend event before it is destroyed.
        app->frames();
        app.reset();
        EXPECT_TRUE(ReplayMgr::replayFromFile(path).metadata().finishTime);
    }
}

// At 7 frames a second one frame takes 0.143 s, at 144 about 0.007 s. The overlay has to come up
// whether its move takes one frame or many.
TEST_F(PlayTest, APanelComesUpAfterAnOverlayAtAnyFrameRate) {
    startInNextLevel();
    for (const double fps : {7.0, 20.0, 30.0, 59.0, 60.0, 144.0}) {
        SCOPED_TRACE(fps);
        app->host.setFrameTime(1 / fps);
        app->pressKey(Key::Esc);
        app->reach(State::TouchToStartPaused);
        choose("Continue", State::TouchToStart);
        EXPECT_TRUE(shows("Start Run"));
    }
}

// Keeps posting Back and Enter in every frame until the play scene is gone. Next Level was chosen
// first, so it alone decides where the player ends up.
TEST_F(PlayTest, OnceLeavingNothingElseIsHeeded) {
    startInNextLevel();
    win();
    tapText(*app, "Next Level");
    while (app->state()) {
        app->host.post(vulo::BackEvent{});
        app->host.post(vulo::KeyEvent{Keys::get(Key::Enter), true});
        app->frames();
    }
    app->settle();
    EXPECT_TRUE(shows("2  L102"));
    EXPECT_EQ(stackSize(), 1);
    EXPECT_THAT(log.lines, Not(HasLine("back to level menu")));
}

TEST_F(PlayTest, TheViewMakesRoomForAnEndPanelAndKeepsItWhileTheSceneFades) {
    startInNextLevel();
    app->playRun(SmallCatalogue::winningRun());
    ASSERT_TRUE(app->waitUntil([&] { return app->state() == State::FinishedPlaying; }));
    // The size of one device pixel in the units of the screen, used to convert the layer's offset
    // and as the tolerance.
    const double pixel = 1 / app->framework.window.getPixelsPerRef();
    const auto viewX = [&] { return app->game.play().layerStack().front()->loc().x * pixel; };

    // The finish panel, 73 wide, comes in half as slowly again as a plain slide of 0.15 s.
    app->wait(0.16);
    // A plain slide would be over after 0.15 s. This one takes half as long again, 0.225 s, so at
    // 0.16 s it is still on its way and at 0.26 s it has arrived at half the panel's width, 36.5.
    EXPECT_GT(viewX(), -33);
    app->wait(0.1);
    EXPECT_NEAR(viewX(), -36.5, pixel);

    tapText(*app, "Back to Menu");
    app->wait(0.05);
    // Makes sure that the scene is still fading and has not been left yet, or the next check would
    // prove nothing.
    ASSERT_TRUE(app->state());
    EXPECT_NEAR(viewX(), -36.5, pixel) << "the panel fades away where it is";
    app->settle();
    EXPECT_FALSE(app->state());
    EXPECT_EQ(viewX(), 0);
}

// Puts 12.336 into the replay by hand. It must show as 12.34, to the nearest hundredth, where
// merely cutting the digits would give 12.33.
TEST_F(PlayTest, TheBestReplayShowsTheTimeThatTheRunWasGradedBy) {
    startInNextLevel();
    win();
    app->choose("Back to Menu");
    // The replay has to be on disk before it is read and changed.
    app->engine.finishPendingWork();
    Json replay = readJson(files.documents / "replays/best-101.json");
    replay["metadata"]["finishTime"] = 12.336;
    files.documents.write("replays/best-101.json", jsonText(replay));

    start();
    for (const char* text : {"Browse", "Play", "Replay Best"}) app->choose(text);
    app->reach(State::FinishedMainMenuReplay);
    EXPECT_TRUE(shows("00:12.34"));
}

// Frames 61 to 91 are the third second at 30 frames a second, so the clock shows 2 s and the
// quarter second that has passed since. After 0.5 s more the help is still on, and within another
// 0.35 s it has passed its end.
TEST_F(PlayTest, AHelpWithALaterStartFrameStartsThere) {
    Json catalogue = readJson(files.resources / "levels/index.json");
    catalogue[0]["details"]["tutorialReplay"].update({{"startFrame", 61}, {"endFrame", 91}});
    files.resources.write("levels/index.json", jsonText(catalogue));
    startInNextLevel();

    choose("Show Help", State::Tutorial);
    EXPECT_NEAR(runTime(), 2 + 0.25, 0.1);
    app->wait(0.5);
    EXPECT_EQ(app->state(), State::Tutorial);
    app->reach(State::TouchToStart, 0.35);
}

// Stops a slide in each way a player can: leaving the help, freezing, pausing and restarting.
TEST_F(PlayTest, TheSlideFallsSilentWhenTheRunStandsStill) {
    // A hop with duck held lands in a slide down the long slope, in the help as in a run.
    const SmallCatalogue slope(LevelSketch().ways({Hand::Right, 0}, {{0, 0}, {2, 0}, {200, -100}}).text());
    std::vector<ControlState> run(60, {.duckInput = true});
    // Clears the first 40 steps and must come before the jump is set. The run is then a jump at
    // step 30, nothing up to step 39 and duck from step 40.
    std::fill_n(run.begin(), 40, ControlState{});
    run[30].jumpInput = true;
    Json help = readJson(slope.resources / "tutorial-replays/help.json");
    // Makes each recorded frame a slide, so the sound starts as soon as the help does.
    for (Json& frame : help["frames"])
        frame.update({{"slide", true}, {"runningOn", true}, {"jumped", false}});
    slope.resources.write("tutorial-replays/help.json", jsonText(help));

    app.emplace(slope.options());
    for (const char* text : {"Start", "Play", "Play", "Show Help"}) app->choose(text);
    const auto expectSilenceAfter = [&](const std::function<void()>& stop) {
        // Waits for the sound first, so that the silence afterwards is a change and not just a
        // slide that did not begin.
        ASSERT_TRUE(app->waitUntil([&] { return isHeard("slide 1.ogg"); }));
        stop();
        app->settle();
        EXPECT_FALSE(isHeard("slide 1.ogg"));
    };
    expectSilenceAfter([&] { app->pressKey(Key::X); });

    app->playRun(run);
    // Keeps duck pressed once the 60 recorded steps are used up, so the slide goes on.
    app->hold({.duckInput = true});
    expectSilenceAfter([&] { app->pressKey(Key::P); });
    app->pressKey(Key::P);
    expectSilenceAfter([&] { app->pressKey(Key::Esc); });
    choose("Continue", State::Playing);
    expectSilenceAfter([&] { app->tapRestartButton(); });
    // The app runs on files that belong to slope, which is gone when this function returns, while
    // the app is a member of the fixture and would outlive it.
    app.reset();
}

TEST_F(PlayTest, TheSlideAfterTheFinishFallsSilentWhenASuspendEndsTheCoast) {
    // The coast after a finish goes by device time: a suspend during the slide past the line ends it at once.
    constexpr GridLocation leg{Hand::Right, 0};
    // The line is at x = 40 and the road goes on to 60, which leaves room to slide after the
    // finish.
    const SmallCatalogue road(
        LevelSketch().ways(leg, {{0, 0}, {40, 0}, {60, 0}}).finish(leg, {40, 0}).text());
    app.emplace(road.options());
    for (const char* text : {"Start", "Play", "Play"}) app->choose(text);
    app->reach(State::TouchToStart);
    // No key is pressed in any of these steps, so the slide comes from the finish alone.
    app->playRun(std::vector<ControlState>(200));
    app->reach(State::FinishedPlaying);
    ASSERT_TRUE(isHeard("slide 1.ogg"));
    // Lasts just as long as the coast does, so the coast is over when the app returns.
    app->suspendFor(Settings::menu::afterEndSimulationTimeSeconds);
    app->frames(2);
    EXPECT_FALSE(isHeard("slide 1.ogg"));
    EXPECT_EQ(app->state(), State::FinishedPlaying);
    // Ends the app before the files in road go, as in the test above.
    app.reset();
}

// Asks for the next pause at the earliest possible moment, in contrast to the similar test above,
// which lets the overlay come in first.
TEST_F(PlayTest, APauseAskedForTheMomentTheOverlayIsInShowsItsPanel) {
    startInNextLevel();
    for (const double fps : {7.0, 20.0, 30.0, 59.0, 60.0, 144.0}) {
        SCOPED_TRACE(fps);
        app->host.setFrameTime(1 / fps);
        app->pressKey(Key::Esc);
        app->reach(State::TouchToStartPaused);
        tapText(*app, "Continue");
        // Returns in the first frame of the new state, with the overlay still moving.
        ASSERT_TRUE(app->waitUntil([&] { return app->state() == State::TouchToStart; }));
        // Refused until the overlay has come in, and heeded in the first frame after.
        while (app->state() == State::TouchToStart) app->pressKey(Key::Esc);
        app->settle();
        // Continue belongs to the pause panel and Start Run to the overlay, so the two checks tell
        // which of them is up.
        EXPECT_TRUE(shows("Continue"));
        EXPECT_FALSE(shows("Start Run"));
    }
}

// The freeze stops the run's clock but not the way to the finish panel, which goes by device time,
// and the finish is still counted.
TEST_F(PlayTest, TheFreezeKeyHoldsTheRunOutAfterTheFinish) {
    startInNextLevel();
    app->playRun(SmallCatalogue::winningRun());
    ASSERT_TRUE(app->waitUntil([&] { return isHeard("Windfinish1.ogg"); }));
    app->pressKey(Key::P);
    const double frozenAt = runTime();
    app->wait(0.2);
    EXPECT_EQ(runTime(), frozenAt);
    app->reach(State::FinishedPlaying, 0.5);
    EXPECT_EQ(saved(101)["completes"], 1);
}

// Once Esc has been pressed, P must not set the run going again while the pause panel is on its
// way.
TEST_F(PlayTest, TheFreezeKeyCannotThawARunWhosePauseIsComing) {
    runToAStepBeforeTheFlag();
    app->pressKey(Key::Esc);
    const double pausedAt = runTime();
    app->pressKey(Key::P);
    app->reach(State::PlayingPaused);
    EXPECT_EQ(runTime(), pausedAt);
    // Had it run on past the flag unseen, the finish would have been lost with the pause.
    choose("Continue", State::Playing);
    app->reach(State::FinishedPlaying, 1);
    EXPECT_EQ(saved(101)["completes"], 1);
}

// Starts the help once exactly at its end frame and once far past it. It has no frame to play then
// and has to return to the start by itself.
TEST_F(PlayTest, AHelpThatStartsAtOrPastItsEndLeavesAtOnce) {
    for (const int startFrame : {91, 100000}) {
        SCOPED_TRACE(startFrame);
        Json catalogue = readJson(files.resources / "levels/index.json");
        catalogue[0]["details"]["tutorialReplay"].update({{"startFrame", startFrame}, {"endFrame", 91}});
        files.resources.write("levels/index.json", jsonText(catalogue));
        startInNextLevel();

        tapText(*app, "Show Help");
        // Waits for the bare state, since the help may be over again before it has settled.
        ASSERT_TRUE(app->waitUntil([&] { return app->state() == State::Tutorial; }));
        app->reach(State::TouchToStart, 0.5);
    }
}

}  // namespace
}  // namespace tovrick::test
