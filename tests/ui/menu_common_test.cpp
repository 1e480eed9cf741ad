/*
 * Checks the helpers that menus share: the text of a time, the curve that makes a button buzz, and
 * the transitions between scenes. The transition tests start on one menu, let the director replace
 * it with another, and stop the clock partway to read opacity, position and the light of the sky.
 * Once a transition is over, the scene that left must be as it was before, since it can be shown
 * again.
 */
#include "engine/scene/layer.h"
#include "ui_rig.h"

namespace tovrick::test {
namespace {

using namespace MenuCommon;

TEST(FormatTime, CutsToHundredthsWithoutLosingAStoredOne) {
    const std::pair<double, const char*> cases[] = {
        {0, "00:00.00"},    {0.07, "00:00.07"},   {12.34, "00:12.34"}, {61.05, "01:01.05"},
        {75.5, "01:15.50"}, {59.999, "00:59.99"}, {60, "01:00.00"},    {6000, "100:00.00"},
    };
    // The hundredths are cut and not rounded, so 59.999 does not become a minute, and minutes run
    // on past 99 instead of turning into hours.
    for (const auto& [seconds, text] : cases) EXPECT_EQ(formatTime(seconds), text);
    // Plain cutting would lose some of these: 0.29 * 100 comes out just below 29 in a double and
    // would read as 28.
    for (int h = 0; h < 6000; ++h)
        ASSERT_EQ(formatTime(h / 100.0), fmt::format("00:{:02}.{:02}", h / 100, h % 100));
}

TEST(BuzzingCurve, RestsPulsesSixTimesAndRestsOnATimerThatWaitsToBeStarted) {
    TestApp app;
    const BuzzingCurve buzzing = createBuzzingCurve(app.framework);
    std::string pulses;
    // Samples the middle of 28 slots of 0.05 s, clear of the edges where the curve jumps. The
    // first pulse is in slot 9, from 0.45 to 0.5 s, and the last in slot 19, up to 1 s.
    for (int i = 0; i < 28; ++i) pulses += buzzing.curve.valueAt(0.025 + 0.05 * i) == 1.03 ? '^' : '.';
    EXPECT_EQ(pulses, ".........^.^.^.^.^.^........");
    EXPECT_NEAR(buzzing.curve.length(), 1.4, 1e-9);
    EXPECT_EQ(buzzing.timer.span(), buzzing.curve.length());
    EXPECT_FALSE(buzzing.timer.isRunning());
}

struct Transitions : testing::Test, UiRig {
    Transitions() { show(from); }

    // Takes the alpha of the first fade layer as that of the whole scene.
    static double opacity(const Scene& scene) { return scene.fadeLayers().front()->color().a; }

    MainMenu from = mainMenu();
    ChapterMenu to = chapterMenu();
};

TEST_F(Transitions, AFadeHidesTheOldSceneBeforeItShowsTheNew) {
    // The first half second takes the old scene out and the second brings the new one in, so at
    // 0.25 and 0.75 s one is at half and the other is hidden.
    director.replaceAllAnimated(to, getFadeTransition(framework, 1));
    app.wait(0.25);
    EXPECT_NEAR(opacity(from), 0.5, 0.04);
    EXPECT_EQ(opacity(to), 0);
    app.wait(0.5);
    EXPECT_EQ(opacity(from), 0);
    EXPECT_NEAR(opacity(to), 0.5, 0.04);
    app.wait(0.3);
    EXPECT_FALSE(director.isTransitioning());
    EXPECT_EQ(opacity(from), 1);
    EXPECT_EQ(opacity(to), 1);
}

TEST_F(Transitions, AFadeWithTheSkyTurnsTheSkyOverTheWholeFade) {
    sky.setSkySettings({.lightAngle = 25});
    director.replaceAllAnimated(to, getFadeWithSkyTransition(framework, sky, {.lightAngle = 5}));
    // The light goes from 25 to 5 in step with a fade of 0.2 s: a quarter of the way is 20, three
    // quarters is 10. At 0.25 s the fade is over and both scenes have their opacity back.
    const struct {
        double until, from, to, lightAngle;
    } cases[] = {{0.05, 0.5, 0, 20}, {0.15, 0, 0.5, 10}, {0.25, 1, 1, 5}};
    double now = 0;
    for (const auto& [until, fromOpacity, toOpacity, lightAngle] : cases) {
        SCOPED_TRACE(until);
        // The exchange hands back the time reached so far and stores the new one, so the waits are
        // 0.05, 0.1 and 0.1 s.
        app.wait(until - std::exchange(now, until));
        EXPECT_NEAR(opacity(from), fromOpacity, 0.1);
        EXPECT_NEAR(opacity(to), toOpacity, 0.1);
        EXPECT_NEAR(sky.getSkySettings()->lightAngle, lightAngle, 1.7);
    }
}

TEST_F(Transitions, SlidesMoveBothScenesAndTheSkyAndThenPutTheScenesBack) {
    const double width = framework.window.getRefWidth();
    const SkySettings settings{.lightAngle = 5};
    const std::pair<Transition, V3> cases[] = {
        {getVerticalSlideWithSkyTransition(framework, sky, settings, Vertical::Down, note("done")),
         {0, -100, 0}},
        {getHorizontalSlideWithSkyTransition(framework, sky, settings, Horizontal::Right, note("done")),
         {width, 0, 0}},
    };
    for (const auto& [transition, start] : cases) {
        show(from);
        // Set after both transitions were made. Halfway has to read (25 + 5) / 2 = 15, so a slide
        // takes its starting light when it runs.
        sky.setSkySettings({.lightAngle = 25});
        director.replaceAllAnimated(to, transition);
        EXPECT_THAT(to.transform()->loc(), Near(start));
        app.wait(0.3);
        EXPECT_THAT(to.transform()->loc(), Near(start / 2, 1));
        // The old scene leaves on the side opposite to where the new one came in, and halfway both
        // are equally far from the centre.
        EXPECT_THAT(from.transform()->loc(), Near(-start / 2, 1));
        EXPECT_NEAR(sky.getSkySettings()->lightAngle, 15, 1);
        EXPECT_EQ(takeCalls(), "");
        app.wait(0.35);
        EXPECT_EQ(from.transform()->loc(), V3{});
        EXPECT_EQ(to.transform()->loc(), V3{});
        EXPECT_EQ(takeCalls(), "done");
    }
}

TEST_F(Transitions, ASlideNeedsATransform) {
    // A slide moves a scene through its transform, and this scene is made without one.
    const Scene bare({});
    EXPECT_THAT([&] { verticalSlideInScene(framework, bare, Vertical::Up); },
                Fails("need layer transform for slide animation"));
}

}  // namespace
}  // namespace tovrick::test
