/*
 * Opens the panels that slide in during and after a run, the settings and the skip popup, and
 * checks their texts, places, entries and callbacks. The fixture keeps a scene below them that
 * notes a back press, which shows when input gets past a panel. A panel is primed with its
 * callbacks and level, opened with open or pushed on the director, and then tapped by its texts,
 * while takeCalls tells which callbacks ran. Some tests look into the drawn layers themselves, to
 * tell one text box from another or to measure the popup.
 */
#include "engine/scene/layer.h"
#include "engine/scene/prop.h"
#include "engine/scene/text_box.h"
#include "ui/panels/run_slideins.h"
#include "ui/panels/settings_slidein.h"
#include "ui/panels/skip_popup.h"
#include "ui_rig.h"

namespace tovrick::test {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::IsSupersetOf;
using Mode = FinishSlidein::Mode;

// A point that lies off the side panels and off the popup, used to see whether a press outside
// closes them.
constexpr V2 BESIDE_PANEL = {-60, 10};

const vulo::Layer& drawnLayer(TestApp& app, std::string_view name) {
    // Searches what the engine draws, so a layer that exists but is not drawn counts as missing
    // and throws.
    const auto& table = app.engine.renderTable();
    const auto found = std::ranges::find(table, name, [](const auto& layer) { return layer->name(); });
    if (found == table.end()) throw Error(fmt::format("{} is not drawn", name));
    return **found;
}

const vulo::Layer& popupLayer(TestApp& app) {
    return drawnLayer(app, "popup-base-main 2D");
}

/// The text boxes of the panel that read so.
std::vector<vulo::PropRef> slideinBoxesReading(TestApp& app, std::string_view text) {
    std::vector<vulo::PropRef> boxes;
    for (const vulo::PropRef& prop : drawnLayer(app, "slidein-base-main 2D").props()) {
        const auto* box = dynamic_cast<const vulo::TextBox*>(prop.get());
        // Keeps the shared reference and not the bare box, so that a caller can hold on to an
        // entry after the panel has dropped it.
        if (box && box->string() == text) boxes.push_back(prop);
    }
    return boxes;
}

/// The lowest that anything of the popup reaches.
double popupBottom(TestApp& app) {
    // If nothing has a rectangle the result stays infinite, which no check on a height can take
    // for a real one.
    double bottom = INFINITY;
    for (const vulo::PropRef& prop : popupLayer(app).props()) {
        if (const std::optional<Rect> rect = prop->hitRect()) {
            // One corner is enough for the lower edge as long as the prop is not rotated.
            bottom = std::min(bottom, prop->modelToWorld({rect->x1, rect->y1, 0}).y);
        }
    }
    return bottom;
}

std::vector<const vulo::TextBox*> boxesReading(TestApp& app, std::string_view text) {
    // These pointers own nothing, so they are to be used before the popup changes its boxes.
    std::vector<const vulo::TextBox*> boxes;
    for (const vulo::PropRef& prop : popupLayer(app).props()) {
        const auto* box = dynamic_cast<const vulo::TextBox*>(prop.get());
        if (box && box->string() == text) boxes.push_back(box);
    }
    return boxes;
}

struct Panels : testing::Test, UiRig {
    explicit Panels(AppOptions options = {}) : UiRig(std::move(options)) { show(below); }

    void open(SlideinBase& panel) {
        // Goes back to the scene below first, so that a loop can open the same panel again in each
        // case without closing it.
        show(below);
        // A failed assertion only leaves this helper, and the test that called it goes on.
        ASSERT_TRUE(panel.slideIn(0.1));
        // A little longer than the slide, so that the panel is at rest when its places are read.
        app.wait(0.15);
    }

    /// The entries follow the heading and the two stripes.
    std::string tapEveryEntry() {
        const std::vector<std::string> texts = shownTexts(app);
        for (std::size_t i = 3; i < texts.size(); ++i) tapText(app, texts[i]);
        // Includes what was noted before the first tap and not yet taken, such as the enter in the
        // test of the finish panel.
        return takeCalls();
    }

    // Lies under the panels. A back press that a panel lets through shows up as back-below.
    struct Below : Scene {
        explicit Below(std::function<void()> onBack)
            : Scene({.fullscreen = true}), onBack(std::move(onBack)) {}
        void handleBackButtonPressed(InputEvent& /*event*/) override { onBack(); }
        std::function<void()> onBack;
    } below{note("back-below")};
};

TEST_F(Panels, PauseListsWhatItIsGivenAndClosesOnAPressBesideIt) {
    PauseSlidein panel(framework, items);
    // Leftovers of this first prime would show below: neither its restart and skip entries nor its
    // 5 s may survive the second one.
    panel.prime({.continueRun = note("continue"), .restart = note("restart"), .skipLevel = note("skip")},
                level(1, 1), 5);
    panel.prime({.continueRun = note("continue"),
                 .nextLevel = note("next"),
                 .returnToLevelMenu = note("menu"),
                 .close = note("close")},
                level(1, 2));
    open(panel);
    EXPECT_THAT(shownTexts(app), ElementsAre("Level 1.2", "00:00.00", testing::StartsWith("\""), "Continue",
                                             "Next Level", "Back to Menu"));
    EXPECT_EQ(tapEveryEntry(), "continue next menu");
    // The list begins 42 below the top edge at 50 and an entry is 12.8 high, so the middle of the
    // first is at 1.6.
    EXPECT_NEAR(placeOfText(app, "Continue").y, 50 - 42 - 12.8 / 2, 0.01);

    // A press on the panel itself, away from the entries, must not close it.
    tapText(app, "00:00.00");
    EXPECT_EQ(takeCalls(), "");
    app.tap(BESIDE_PANEL);
    EXPECT_EQ(takeCalls(), "close");
}

TEST_F(Panels, DeathSpreadsAFullListDownToTheBottomAndCannotBeClosed) {
    DeathSlidein panel(framework, items);
    panel.prime({note("restart"), note("help"), note("skip"), note("next"), note("replay"), note("menu")},
                level(1, 4), 61.05);
    open(panel);
    EXPECT_THAT(shownTexts(app), ElementsAre("Level 1.4", "01:01.05", _, "Try Again", "Show Help",
                                             "Skip Level", "Next Level", "Show Replay", "Back to Menu"));
    // Six entries share the 53 between 8 and -45, so each is 53 / 6 high and the middle of the
    // last is half of that above the bottom. At 12.8 each they would need 76.8 and not fit.
    EXPECT_NEAR(placeOfText(app, "Back to Menu").y, -45 + 53.0 / 12, 0.01);
    // Nothing is noted for this press, as the calls below begin with restart.
    app.tap(BESIDE_PANEL);
    EXPECT_EQ(tapEveryEntry(), "restart help skip next replay menu");
}

TEST_F(Panels, FinishComparesWithTheBestAndListsTheEntriesOfItsMode) {
    FinishSlidein panel(framework, items);
    // The line depends on the mode and the result: a first time is just complete, a record names
    // the time it beat, and a slower run names the best that still stands. Each case gets the full
    // set of callbacks, so the calls show which entries its mode leaves out.
    const struct {
        Mode mode;
        FinishSlidein::Result result;
        const char* line;
        const char* calls;
    } cases[] = {
        {Mode::Play, {12.34, true, {}}, "Level complete!", "enter next restart replay menu"},
        {Mode::Play, {12.34, true, 15}, "Record! Beat: 00:15.00", "enter next restart replay menu"},
        {Mode::Replay, {12.34, false, {}}, "Replay finished", "enter restart play menu"},
        {Mode::Play, {12.34, false, 9}, "Current best: 00:09.00", "enter next restart replay menu"},
    };
    for (const auto& [mode, result, line, calls] : cases) {
        panel.prime(
            mode, {note("next"), note("restart"), note("replay"), note("play"), note("menu"), note("enter")},
            level(1, 1), result);
        open(panel);
        EXPECT_THAT(shownTexts(app), IsSupersetOf({"00:12.34", line}));
        // Esc must do nothing here, while Enter notes the word that the calls below start with.
        app.pressKey(Key::Esc);
        app.pressKey(Key::Enter);
        EXPECT_EQ(tapEveryEntry(), calls);
    }
}

// The entries of a mode are fixed: a prime in the same mode keeps them, and a tap calls what the latest
// prime gave, or nothing where that prime gave nothing.
TEST_F(Panels, FinishKeepsTheFixedEntriesOfItsModeAndCallsTheLatestCallbacks) {
    FinishSlidein panel(framework, items);
    // Leaves out the heading and the two stripes, which are not entries.
    const auto entries = [&] {
        const std::vector<std::string> texts = shownTexts(app);
        return std::vector(texts.begin() + 3, texts.end());
    };
    // Every callback is marked old, so that one kept by mistake after a later prime can be told
    // from a new one.
    panel.prime(
        Mode::Play,
        {note("old-next"), note("old-restart"), note("old-replay"), note("old-play"), note("old-menu")},
        level(1, 1), {12.34});
    open(panel);

    const std::vector<std::string> playEntries = {"Next Level", "Play Again", "Show Replay", "Back to Menu"};
    const std::vector<std::string> replayEntries = {"Show Again", "Play Level", "Back to Menu"};
    const struct {
        Mode mode;
        FinishSlidein::Callbacks callbacks;
        bool isKept;
        std::vector<std::string> entries;
        const char* calls;
    } cases[] = {
        {Mode::Play,
         {.restart = note("restart"), .returnToLevelMenu = note("menu")},
         true,
         playEntries,
         "restart menu"},
        {Mode::Replay, {.playLevel = note("play")}, false, replayEntries, "play"},
        {Mode::Replay, {.restart = note("again")}, true, replayEntries, "again"},
        {Mode::Play, {}, false, playEntries, ""},
    };
    // Held, so that no new entry can take the place of one that is gone.
    std::vector<vulo::PropRef> before = slideinBoxesReading(app, "Back to Menu");
    for (const auto& [mode, callbacks, isKept, listed, calls] : cases) {
        panel.prime(mode, callbacks, level(1, 1), {12.34});
        app.frames();
        EXPECT_THAT(entries(), testing::ElementsAreArray(listed));
        std::vector<vulo::PropRef> now = slideinBoxesReading(app, "Back to Menu");
        ASSERT_EQ(now.size(), 1U);
        // Compares the boxes themselves and not their texts, since both modes have a Back to Menu.
        // The same box means that the entries were kept, another one that they were built anew.
        EXPECT_EQ(now == before, isKept);
        before = std::move(now);
        // Drops what was logged so far, so that the check below sees errors from these taps only.
        // Calling an empty std::function throws, so an entry without a callback has to leave it
        // alone.
        log.lines.clear();
        EXPECT_EQ(tapEveryEntry(), calls);
        EXPECT_THAT(log.lines, testing::IsEmpty()) << "no error is raised";
    }
}

TEST_F(Panels, ARefusedSlideLeavesNoTraceAndAPanelShowsHoweverItLastLeft) {
    PauseSlidein panel(framework, items);
    panel.prime({.continueRun = note("continue")}, level(1, 1));
    // The panel is not open yet, so there is nothing to slide out.
    EXPECT_FALSE(panel.slideOut(0.1));
    open(panel);
    const V2 rest = placeOfText(app, "Continue");

    // Both exits take 0.2 s and are interrupted after 0.05 s, one while the panel moves and the
    // other while it fades.
    const std::function<void()> exits[] = {
        [&] { panel.slideOut(0.2); },
        [&] { director.popSceneAnimated(panel, MenuCommon::getFadeOutTransition(framework, 0.2)); },
    };
    for (const auto& leave : exits) {
        leave();
        app.wait(0.05);
        const V2 onTheWay = placeOfText(app, "Continue");
        EXPECT_FALSE(panel.slideIn(0.1));
        // With no duration, a slide that was accepted by mistake would move the panel at once and
        // be caught by the next check.
        EXPECT_FALSE(panel.slideOut(0));
        EXPECT_EQ(placeOfText(app, "Continue"), onTheWay);

        // Takes the panel away in the middle of its exit, so the next opening has to clear up what
        // the exit left behind.
        director.popScene(panel);
        open(panel);
        // Waits longer than the rest of the exit would have taken, so that an old animation still
        // running would show in the place read below.
        app.wait(0.2);
        EXPECT_THAT(placeOfText(app, "Continue"), Near(rest, 1e-4));
    }
}

TEST_F(Panels, BackClosesAPanelOnceAndNeverReachesWhatIsBelow) {
    SettingsSlidein settings(framework, items, {});
    SkipPopup popup(framework, items, progress);
    MainMenu next = mainMenu();
    // Each panel is tried with an exit that takes time, in the last case by replacing all scenes
    // with a menu.
    const std::pair<Scene*, std::function<void()>> cases[] = {
        {&settings, [&] { settings.slideOut(0.15); }},
        {&popup, [&] { director.popSceneAnimated(popup, MenuCommon::getFadeOutTransition(framework)); }},
        {&popup, [&] { director.replaceAllAnimated(next, MenuCommon::getFadeTransition(framework)); }},
    };
    for (const auto& [panel, leave] : cases) {
        // Holds its own copy of the exit, so the callback that the panel keeps does not depend on
        // the loop variable.
        const auto close = [this, leave = leave] {
            note("close")();
            leave();
        };
        settings.prime({.close = close});
        popup.prime({.close = close});
        show(below);
        director.pushScene(*panel);
        app.pressBack();
        // The first press has started the exit, and this one comes while the panel is still
        // leaving. It must neither close the panel a second time nor reach the scene below.
        app.pressBack();
        EXPECT_EQ(takeCalls(), "close");
    }
}

TEST_F(Panels, SwitchesStoreAndAnnounceTheirSettingAndLinksOpen) {
    SettingsSlidein panel(framework, items, {});
    framework.events.musicOnSet.listen([&](bool on) { note(on ? "music-on" : "music-off")(); });
    open(panel);

    tapText(app, "Music");
    EXPECT_FALSE(framework.userSettings.get(UserSetting::MusicOn));
    // Only the tapped switch may change.
    EXPECT_TRUE(framework.userSettings.get(UserSetting::SoundOn));
    // Sound is still on, so Off can only be the state of the music. A tap on the state works like
    // one on the name.
    tapText(app, "Off");
    EXPECT_EQ(takeCalls(), "music-off music-on");

    tapText(app, "engine.example");
    tapText(app, "game.example");
    EXPECT_THAT(app.host.openedUrls(), ElementsAre("https://engine.example", "https://game.example"));
}

TEST_F(Panels, TenTapsOnTheLogoInARowAddTheCrashEntriesOnce) {
    SettingsSlidein panel(framework, items, {});
    panel.prime({.close = note("close")});
    open(panel);
    // The logo is found by the text under it, as it has none of its own.
    const V2 logo = placeOfText(app, "Made with Vulo") + V2{0, 8};
    const auto crashEntriesAfter = [&](int taps) {
        for (int i = 0; i < taps; ++i) app.tap(logo);
        return std::ranges::count(shownTexts(app), "Crash in script");
    };

    EXPECT_EQ(crashEntriesAfter(9), 0);
    app.host.setFrameTime(0.25);
    // This pause breaks the row, so the nine taps before it no longer count and nine more are
    // still one short.
    app.wait(10.5);
    EXPECT_EQ(crashEntriesAfter(9), 0);
    EXPECT_EQ(crashEntriesAfter(1), 1);
    // Thirty more taps would be three further rows, but the entries are there already and must not
    // be added again.
    EXPECT_EQ(crashEntriesAfter(30), 1);
    EXPECT_EQ(takeCalls(), "");

    tapText(app, "Crash in script");
    // The crash is logged and the test goes on, so the error has been caught on the way.
    EXPECT_THAT(log.lines, HasLine("induced script test crash"));
}

TEST(SettingsPanel, TheKindOfBuildDecidesTheVersionTextAndTheDeveloperEntries) {
    // A build that is neither a release nor a beta counts as a developer build, and only that one
    // gets the extra entries.
    const std::tuple<TovrickInfo, const char*, bool> cases[] = {
        {{.version = "2.0", .isRelease = true}, "2.0", false},
        {{.version = "2.0", .isBeta = true}, "BETA 2.0", false},
        {{.version = "2.0"}, "DEV 2.0", true},
    };
    for (const auto& [info, version, isDeveloper] : cases) {
        UiRig rig({.info = info});
        SettingsSlidein panel(rig.framework, rig.items, {.reloadLevels = rig.note("reload")});
        // With no duration the panel is in place at once, without the wait that open needs.
        panel.slideIn(0);
        rig.app.frames(2);
        EXPECT_TRUE(shows(rig.app, version));
        EXPECT_EQ(shows(rig.app, "Crash in native"), isDeveloper);
        if (isDeveloper) tapText(rig.app, "Reload Levels");
        EXPECT_EQ(rig.takeCalls(), isDeveloper ? "reload" : "");
    }
}

TEST_F(Panels, TheSkipPopupOffersASkipOnlyWhileOneIsFree) {
    SkipPopup popup(framework, items, progress);
    director.pushScene(popup);
    // Primes again before each look, because the progress has changed in between and the texts
    // must follow it.
    const auto primedTexts = [&] {
        popup.prime({.skip = note("skip"), .close = note("close")});
        return shownTexts(app);
    };

    EXPECT_THAT(primedTexts(), ElementsAre("Skip Level", "Skips in use: 0/0", "No skips available yet",
                                           "Get more skips", "Complete level 1,2 & 3", _, _, _, "Back"));
    // Unlike the pause panel, the popup ignores a press beside it: the single close comes from
    // Back.
    app.tap(BESIDE_PANEL);
    tapText(app, "Back");
    EXPECT_EQ(takeCalls(), "close");

    // Finishing the first three levels reaches the first goal and so earns one skip.
    finishThrough(1, 3);
    EXPECT_THAT(primedTexts(), IsSupersetOf({"Skips in use: 0/1", "You can complete this level later"}));
    tapText(app, "Skip!");
    tapText(app, "Cancel");
    EXPECT_EQ(takeCalls(), "skip close");

    // Uses up the one skip earned. The popup then offers only Back, although the skip was there a
    // moment ago.
    progress.skip(level(1, 4));
    EXPECT_THAT(primedTexts(),
                ElementsAre(_, "Skips in use: 1/1", "No skips left - Complete a previous level", _, _, _, _,
                            _, "Back"));
}

// On a screen 100 high, a popup 72 high runs from y = -38 up to its top edge at 34, where its caption is.
TEST_F(Panels, TheSkipPopupIs72HighWithItsCaptionOnItsTopEdge) {
    SkipPopup popup(framework, items, progress);
    director.pushScene(popup);
    popup.prime({.close = note("close")});
    app.frames();
    EXPECT_NEAR(placeOfText(app, "Skip Level").y, 34, 0.5);
    // Measured over everything that has a rectangle, so no entry may hang out below the popup
    // either.
    EXPECT_NEAR(popupBottom(app), -38, 1e-4);
}

TEST_F(Panels, EachGoalOfTheSkipPopupIsDrawnOnceInWhiteWhenEarnedAndGreyWhenNot) {
    SkipPopup popup(framework, items, progress);
    director.pushScene(popup);
    finishThrough(1, 5);
    popup.prime({});
    const struct {
        const char* goal;
        Color color;
    } cases[] = {
        {"Complete level 1,2 & 3", Color::white},
        {"Complete chapter I", Color::white},
        {"Yellow chapter I", Settings::menu::greyedOutColorPremulti},
        {"Yellow chapter III", Settings::menu::greyedOutColorPremulti},
    };
    for (const auto& [goal, color] : cases) {
        SCOPED_TRACE(goal);
        const std::vector<const vulo::TextBox*> boxes = boxesReading(app, goal);
        // Has to hold before the first box is read below, and more than one would mean that the
        // goal is drawn twice over.
        ASSERT_EQ(boxes.size(), 1U);
        EXPECT_EQ(boxes.front()->style().color, color);
    }
}

}  // namespace
}  // namespace tovrick::test
