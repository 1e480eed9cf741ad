/*
 * Shows the title, chapter, level, loading and splash screens in a test rig and checks what they
 * read, which callbacks their taps reach and, where colour matters, the drawn pixels. A test first
 * shapes the progress with finishThrough, skip and updateBestTime, then shows the menu, since its
 * texts follow the progress at that moment. The callbacks only note a word, and takeCalls hands
 * over the words noted since it was last asked, so an empty string proves that nothing was called.
 */
#include "engine/scene/layer.h"
#include "engine/scene/node.h"
#include "sky/sky_settings_json.h"
#include "ui/menus/loading_menu.h"
#include "ui/menus/splash_screen.h"
#include "ui_rig.h"

namespace tovrick::test {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;
namespace colors = Settings::menu;

struct Menus : testing::Test, UiRig {
    // Sets the page before the menu is shown, so the texts are those of a menu at rest on that
    // page.
    std::vector<std::string> textsOnPage(SkyScrollMenu& menu, int index) {
        menu.setScrollIndex(index);
        show(menu);
        return shownTexts(app);
    }
};

TEST_F(Menus, TheTitleOffersStartAtFirstAndContinueOnceALevelIsTried) {
    MainMenu menu = mainMenu();
    show(menu);
    EXPECT_THAT(shownTexts(app), ElementsAre("Tovrick", "Start", "I", "II", "III", "IV", "V", "0/32",
                                             "completed", "0", "skipped"));
    EXPECT_EQ(menu.getSkySettings().lightAngle, 11);
    // A tap away from the button must do nothing: the check below allows one call, and that is the
    // one from Start.
    app.tap({-45, 0});
    tapText(app, "Start");
    EXPECT_EQ(takeCalls(), "chapters");

    finishThrough(3, 2);
    progress.skip(level(3, 3));
    show(menu);
    EXPECT_THAT(shownTexts(app), IsSupersetOf({"Chapter III - Level 4", "12/32", "1"}));
    EXPECT_FALSE(shows(app, "Start"));
    EXPECT_EQ(menu.getSkySettings().lightAngle, 34);
    tapText(app, "Continue");
    tapText(app, "Browse");
    EXPECT_EQ(takeCalls(), "continue chapters");
}

TEST_F(Menus, TheTitleCountsTheCreditsOnceTheyShowAndTotalsOnceTheyAreDone) {
    MainMenu menu = mainMenu();
    // Everything before the credits is finished, which brings the credits into the count as number
    // 33.
    finishThrough(5, 2);
    show(menu);
    EXPECT_TRUE(shows(app, "32/33"));

    finishThrough(5, 3);
    show(menu);
    // The total replaces the counts once nothing is left: 33 levels at 30 s each are 990 s, or
    // 16:30.
    EXPECT_THAT(shownTexts(app), IsSupersetOf({"16:30.00", "Chapter V - Level 3"}));
    EXPECT_FALSE(shows(app, "completed"));
}

TEST_F(Menus, BackQuitsFromTheTitleOnlyWhenPressedTwiceWithinTenSeconds) {
    MainMenu menu = mainMenu();
    show(menu);
    // Long frames get through the 20 s of waiting in about 80 of them.
    app.host.setFrameTime(0.25);
    app.pressBack();
    // After 11 s the first press has lapsed, so the second counts as a first one again, and the
    // third comes 9 s after it and quits.
    app.wait(11);
    app.pressBack();
    app.wait(9);
    EXPECT_TRUE(app.engine.frame());
    app.pressBack();
    EXPECT_FALSE(app.engine.frame());
}

TEST(MenuColors, CellsShowEachChaptersStateAndTheTotalTheWeakestClass) {
    // Colours are read from the picture, so this rig has to rasterise.
    UiRig rig({.facts = desktop({640, 360}), .rasterise = true});
    MainMenu menu = rig.mainMenu();
    const auto colorLeftOf = [&](std::string_view text, double by) {
        return rig.app.colorAt(placeOfText(rig.app, text) - V2{by, 0});
    };
    rig.finishThrough(2, 5, 15);
    rig.finishThrough(1, 5, 5);
    rig.show(menu);
    EXPECT_THAT(colorLeftOf("I", 3), Near(colors::class3Color, 0.01));
    EXPECT_THAT(colorLeftOf("II", 4), Near(colors::class2Color, 0.01));
    EXPECT_THAT(colorLeftOf("III", 4.5), Near(colors::chapterUnlockedColor, 0.01));
    EXPECT_LT(colorLeftOf("IV", 4.5).r, colors::backgroundColor.r - 0.05);

    // The slower 30 s do not replace better times, so the total is 5 * 5 + 5 * 15 + 23 * 30 = 790
    // s, or 13:10. It takes the colour of the 30 s levels, the weakest class among them.
    rig.finishThrough(5, 3, 30);
    rig.show(menu);
    // The distance is subtracted, so a negative one looks to the right of the text.
    EXPECT_THAT(colorLeftOf("13:10.00", -20), Near(colors::class1Color, 0.01));
}

TEST_F(Menus, ChapterPagesAreLockedCountedOrTotalled) {
    ChapterMenu menu = chapterMenu();
    finishThrough(2, 2, 30);
    finishThrough(1, 3, 15);
    finishThrough(1, 1, 5);
    progress.skip(level(2, 3));

    EXPECT_THAT(textsOnPage(menu, 1),
                ElementsAre("Chapter I", "\"Run, you fool!\"", "Play", "5", "3", "1", "01:35.00", "Start"));
    EXPECT_THAT(textsOnPage(menu, 2), IsSupersetOf({"2", "2/5", "completed", "1", "skipped"}));
    EXPECT_EQ(menu.getSkySettings().lightAngle, 25);
    // The page opens its chapter from a tap away from Play as well, which is why chapter:2 is
    // noted twice. Start and the back button both lead up.
    app.tap({-40, 25});
    tapText(app, "Play");
    tapText(app, "Start");
    app.pressBack();
    EXPECT_EQ(takeCalls(), "chapter:2 chapter:2 up up");

    EXPECT_THAT(textsOnPage(menu, 3),
                ElementsAre("Chapter III", "\"Only running can save us now\"", "Locked", "Start"));
    app.tap({0, 0});
    EXPECT_EQ(takeCalls(), "");
}

TEST_F(Menus, LevelPagesOfferWhatTheirProgressAllows) {
    LevelMenu menu = levelMenu(3);
    finishThrough(3, 2, 12.34);
    storeReplay(level(3, 1));
    progress.skip(level(3, 3));
    // Level 3.6 has a time and a replay although 3.5 before it is not finished. It stays locked,
    // but its replay can still be watched.
    progress.updateBestTime(level(3, 6), 9);
    storeReplay(level(3, 6));

    const struct {
        int index;
        std::vector<std::string> texts;
        /// From taps on the page, and on the place of the second button.
        const char* calls;
    } cases[] = {
        {1, {"1  Level 3.1", "Play", "00:12.34", "Replay Best", "Chapter III"}, "play:301 replay:301"},
        {2, {"2  Level 3.2", "Play", "00:12.34", "Chapter III"}, "play:302"},
        {3, {"3  Level 3.3", "Play", "Not completed", "(Skipped)", "Chapter III"}, "play:303"},
        {4, {"4  Level 3.4", "Play", "Not completed", "Skip Level", "Chapter III"}, "play:304 skip:304"},
        {5, {"5", "Locked", "Chapter III"}, ""},
        {6, {"6", "Locked", "Replay Best", "Chapter III"}, "replay:306"},
    };
    // The first tap is for playing and the second for the button below, if there is one. A skipped
    // level can still be played, and 3.4 is the first that is neither finished nor skipped, so it
    // alone offers a skip.
    for (const auto& [index, texts, calls] : cases) {
        SCOPED_TRACE(index);
        EXPECT_EQ(textsOnPage(menu, index), texts);
        app.tap({0, 0});
        app.tap({-25, -34});
        EXPECT_EQ(takeCalls(), calls);
    }

    LevelMenu first = levelMenu(1);
    show(first);
    app.pressBack();
    EXPECT_EQ(takeCalls(), "up");
}

TEST_F(Menus, TheCreditsPageStaysOutOfReachUntilTheLevelBeforeItIsFinished) {
    LevelMenu menu = levelMenu(5);
    finishThrough(5, 1);
    // A skip is enough to open an ordinary level but not the credits, so asking for page 3 below
    // still ends on page 2.
    progress.skip(level(5, 2));

    menu.setVisibleLevelIndex(3);
    EXPECT_THAT(textsOnPage(menu, 3), testing::Contains("2  Level 5.2"));

    // No drag gets far enough to see the next page whole, so the menu is shifted by hand.
    menu.setVisibleLevelIndex();
    // One screen width to the left brings the place of page 3 into view, and it has to be empty.
    menu.transform()->setLoc(-framework.window.getRefWidth(), 0);
    EXPECT_THAT(shownTexts(app), testing::IsEmpty());

    progress.updateBestTime(level(5, 2), 30);
    EXPECT_THAT(textsOnPage(menu, 3), testing::Contains("3  Level 5.3"));
}

TEST_F(Menus, OnePageCanBeShownAlone) {
    LevelMenu menu = levelMenu(1);
    menu.setVisibleLevelIndex(2);
    // Page 1 is in view but hidden, so only the heading is left. Clearing the index brings the
    // page back without showing the menu again.
    EXPECT_THAT(textsOnPage(menu, 1), ElementsAre("Chapter I"));
    menu.setVisibleLevelIndex();
    EXPECT_THAT(shownTexts(app), ElementsAre("1  Level 1.1", "Play", "Not completed", "Chapter I"));
}

TEST_F(Menus, TheLevelMenusClipTheirPagesToTheGameAreaAndTheChapterMenuDoesNot) {
    const auto pagesScissor = [](const Scene& menu) {
        const auto layers = menu.fadeLayers();
        const auto pages = std::ranges::find(layers, "sky-scroll-scrolling 2D",
                                             [](const vulo::LayerRef& layer) { return layer->name(); });
        // Fails with a clear message if the layer is renamed, instead of reading past the end of
        // the list.
        if (pages == layers.end()) throw Error("The menu has no pages");
        return (*pages)->scissor();
    };
    EXPECT_EQ(pagesScissor(levelMenu(1)), framework.window.getRefRect());
    EXPECT_EQ(pagesScissor(levelMenu(5)), framework.window.getRefRect());
    EXPECT_EQ(pagesScissor(chapterMenu()), std::nullopt);
}

// A catalogue may hold no level of a chapter: its menu is one page, with nothing on it, under the
// default sky, and a drag brings it back there.
TEST_F(Menus, AChapterWithoutLevelsIsOneBlankPageUnderTheDefaultSky) {
    TempDir noLevels;
    noLevels.write("levels/index.json", "[]");
    const LevelMgr catalogue(noLevels.path());
    LevelMenu menu({framework, items, catalogue, progress, replays, sky, settingsButtonLayer},
                   Settings::chapters[3], {.backToChapterMenu = note("up")});
    // Starts from another sky, so that the default found at the end must have been set by the
    // menu.
    sky.setSkySettings(level(1, 1).skySettings);
    show(menu);
    EXPECT_THAT(shownTexts(app), ElementsAre("Chapter IV"));

    app.movePointer({60, 0});
    app.frames();
    app.setLeftButton(true);
    // A drag of 100 to the left, then 1.5 s to spring back.
    for (const double x : {30.0, -40.0}) {
        app.movePointer({x, 0});
        app.frames();
    }
    app.setLeftButton(false);
    app.wait(1.5);
    EXPECT_EQ(menu.getScrollIndex(), 1);
    EXPECT_EQ(menu.getSkySettings(), SkySettingsJson::getDefault());
    EXPECT_EQ(sky.getSkySettings(), SkySettingsJson::getDefault());
    EXPECT_THAT(shownTexts(app), ElementsAre("Chapter IV"));
    EXPECT_EQ(takeCalls(), "");
}

TEST_F(Menus, TheLoadingScreenCallsBackOnceAfterItHasBeenDrawn) {
    LoadingMenu loading(framework, items, sky);
    loading.prime(note("replaced"));
    app.frames(3);
    // Replaces the first callback, which was not called during the three frames above because the
    // screen was not on show.
    loading.prime(note("load"), 3);
    director.replaceAll(loading);
    app.frames(3);
    EXPECT_EQ(takeCalls(), "");
    app.frames(5);
    EXPECT_EQ(takeCalls(), "load");

    const vulo::Action fade = loading.fadeOut();
    ASSERT_TRUE(app.waitUntil([&] { return !fade.isActive(); }, 0.15));
    EXPECT_FALSE(shows(app, "Loading..."));
    // Priming has to undo the fade, or the screen would stay invisible the next time it is used.
    loading.prime({});
    EXPECT_TRUE(shows(app, "Loading..."));
}

TEST(Splash, TheBarFillsInTwentyFiveStepsAndWarnsOfMore) {
    UiRig rig({.facts = desktop({640, 360}), .rasterise = true});
    SplashScreen splash(rig.framework, rig.items);
    splash.show();
    // Steps add up from call to call, so a call with 0 steps only looks at another point of the
    // bar.
    const auto isFilledAfter = [&](int steps, double x) {
        rig.framework.executor.start(splash.progress(steps));
        rig.app.frames(2);
        return rig.app.colorAt({x, -18}) == Color::white;
    };
    EXPECT_TRUE(isFilledAfter(11, -1));
    EXPECT_FALSE(isFilledAfter(0, 1));
    // 11 + 14 = 25 steps fill the bar to its end without a warning. Four more are logged and must
    // not make it any longer.
    EXPECT_TRUE(isFilledAfter(14, 16.5));
    EXPECT_THAT(rig.log.lines, testing::Not(HasLine("overstep")));
    EXPECT_FALSE(isFilledAfter(4, 17.5));
    EXPECT_THAT(rig.log.lines, HasLine("overstep, progress at\t32"));
}

}  // namespace
}  // namespace tovrick::test
