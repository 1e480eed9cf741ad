/*
 * Drives a paged level menu by finger and by mouse through the running game loop, and checks where
 * it comes to rest, what was clicked and how the sky follows. The fixture is itself the rig, with
 * a menu for chapter 1 on show. Its helpers send input and then run frames, so that the menu has
 * reacted before a test looks. Clicks are read as text from the rig's notes, and reading them also
 * clears them for the next check.
 */
#include "support/allocations.h"
#include "ui/panels/settings_slidein.h"
#include "ui_rig.h"

namespace tovrick::test {
namespace {

using enum vulo::TouchEvent::Phase;

struct ScrollMenu : testing::Test, UiRig {
    explicit ScrollMenu(const vulo::DeviceFacts& facts = phone()) : UiRig({.facts = facts}) {
        finishThrough(1, 5);
        show(menu);
    }

    void finger(vulo::TouchEvent::Phase phase, V2 place) {
        app.touch(phase, place);
        app.frames();
    }

    /// Leaves the finger down.
    V2 dragBy(double pages) {
        // Starts near the right edge to leave room for a long drag to the left. A page is as wide
        // as the screen, so 0.7 pages end at -0.25 of the width. The end is returned so that a
        // test can lift or cancel the finger there.
        const V2 end{(0.45 - pages) * width, 0};
        finger(Down, {0.45 * width, 0});
        finger(Move, end);
        return end;
    }

    // The index alone is not enough, because it can change while the pages are still moving. The
    // page's text must also stand in the middle.
    void expectAtRestOn(int index) {
        EXPECT_EQ(menu.getScrollIndex(), index);
        EXPECT_NEAR(placeOfText(app, fmt::format("{0}  Level 1.{0}", index)).x, 0, 0.01);
    }

    // In the catalogue, the angle is ten times the chapter plus the number, so page 1 has 11 and
    // page 2 has 12.
    double lightAngle() const { return sky.getSkySettings()->lightAngle; }

    LevelMenu menu = levelMenu(1);
    MainMenu other = mainMenu();
    const double width = framework.window.getRefWidth();
    // The origin is the middle of the screen, so the negated place is that of the left arrow.
    const V2 rightArrow{width / 2 - 5, 0};
};

struct ScrollMenuByMouse : ScrollMenu {
    ScrollMenuByMouse() : ScrollMenu(desktop()) {}

    void pointAt(V2 place) {
        app.movePointer(place);
        app.frames();
    }
};

TEST_F(ScrollMenu, ArrowsStepOnePageAndOnlyWhileAtRestBesideOne) {
    app.tap(-rightArrow);
    app.wait(1.1);
    expectAtRestOn(1);

    app.tap(rightArrow);
    app.wait(1.1);
    expectAtRestOn(2);
    EXPECT_EQ(lightAngle(), 12);

    // The second tap falls into the running step and must be dropped. If it counted, the menu
    // would end on page 4.
    app.tap(rightArrow);
    app.wait(0.8);
    app.tap(rightArrow);
    app.wait(2);
    expectAtRestOn(3);
}

TEST_F(ScrollMenu, ATapThatWobblesStillFindsTheArrow) {
    finger(Down, rightArrow);
    finger(Move, rightArrow + V2{1, 0});
    app.frames(5);
    finger(Up, rightArrow + V2{1, 0});
    app.wait(1.1);
    expectAtRestOn(2);
}

TEST_F(ScrollMenu, OnlyATapOnStillPagesClicksThem) {
    app.tap({0, 0});
    EXPECT_EQ(takeCalls(), "play:101");

    // Moving by 10 makes this a drag and not a tap. The later tap in the middle comes while the
    // pages still move, so neither may play a level.
    finger(Down, {0, 0});
    finger(Move, {0, 10});
    finger(Up, {0, 10});
    app.tap(rightArrow);
    app.wait(0.7);
    app.tap({20, 0});
    EXPECT_EQ(takeCalls(), "");

    app.frames(3);
    tapText(app, "Chapter I");
    app.tap({width / 2 - 7, 43});
    EXPECT_EQ(takeCalls(), "up settings");
}

TEST_F(ScrollMenu, TheSkyBlendsInTheMiddleBetweenTwoPages) {
    // Puts the finger down without moving the pages. The moves below are measured from this same
    // start, not from one another.
    dragBy(0);
    // The angles fit an even blend between 0.3 and 0.7 of the way: 0.4 is a quarter into it,
    // giving 11.25, and 0.6 is three quarters, giving 11.75. Dragging back beyond the first page
    // keeps its angle.
    for (const auto& [pages, angle] :
         {std::pair{0.25, 11.0}, {0.4, 11.25}, {0.6, 11.75}, {0.75, 12.0}, {-3.0, 11.0}}) {
        finger(Move, {(0.45 - pages) * width, 0});
        EXPECT_NEAR(lightAngle(), angle, 1e-4) << pages;
    }
    EXPECT_EQ(menu.getSkySettings().lightAngle, 11);
}

TEST_F(ScrollMenu, LeavingInMidScrollSettlesOnTheNearestPageAndLeavesTheSkyToTheNextScreen) {
    app.tap(rightArrow);
    app.wait(0.1);
    director.replaceAll(other);
    show(menu);
    expectAtRestOn(1);

    app.tap(rightArrow);
    app.wait(0.2);
    director.replaceAllAnimated(other,
                                MenuCommon::getFadeWithSkyTransition(framework, sky, {.lightAngle = 80}));
    app.wait(0.3);
    // A menu that still set the sky while leaving would put an angle of about 12 here.
    EXPECT_EQ(lightAngle(), 80);

    show(menu);
    expectAtRestOn(2);
    app.tap(rightArrow);
    app.wait(1.1);
    expectAtRestOn(3);
}

TEST_F(ScrollMenu, TurningToAPageLeavesARunningStepToFinish) {
    app.tap(rightArrow);
    app.frames(3);
    // The index reads 4 at once, but the step begun on page 1 still ends on page 2 and overwrites
    // it.
    menu.setScrollIndex(4);
    EXPECT_EQ(menu.getScrollIndex(), 4);
    app.wait(1.1);
    expectAtRestOn(2);
}

TEST_F(ScrollMenu, AReleaseLostInATransitionDoesNotMakeTheNextDragJump) {
    // At 0.7 of a page, page 2 is the nearest, so that is where the menu must be when it returns.
    const V2 end = dragBy(0.7);
    director.replaceAllAnimated(other, MenuCommon::getFadeTransition(framework));
    finger(Up, end);
    app.wait(0.3);

    show(menu);
    // Were the first finger's drag still remembered, this one could shift the page by far more
    // than 10.
    app.touch(Down, {0, 0}, /*finger=*/1);
    app.touch(Move, {-10, 0}, /*finger=*/1);
    app.frames();
    EXPECT_NEAR(placeOfText(app, "2  Level 1.2").x, -10, 0.01);
}

TEST_F(ScrollMenu, ACancelledTouchNeitherFlingsNorClicks) {
    // Less than half a page was dragged, so without a fling page 1 is the nearest.
    finger(Cancel, dragBy(0.3));
    app.wait(1);
    expectAtRestOn(1);

    finger(Down, {0, 0});
    finger(Cancel, {0, 0});
    EXPECT_EQ(takeCalls(), "");
}

TEST_F(ScrollMenu, AFingerDownBeforeAPanelSlidInClicksNothingUnderItWhenLifted) {
    SettingsSlidein panel(framework, items, {});
    panel.prime({.close = [&] { panel.slideOut(0.1); }});
    // The main menu must be on screen for its text to be found below.
    show(other);
    const std::pair<Scene*, V2> cases[] = {
        {&menu, {0, 0}}, {&menu, rightArrow}, {&other, placeOfText(app, "Browse")}};
    for (const auto& [below, place] : cases) {
        SCOPED_TRACE(place.x);
        show(*below);
        app.touch(Down, place, /*finger=*/1);
        app.frames();
        panel.slideIn(0.1);
        app.wait(0.3);
        app.touch(Up, place, /*finger=*/1);
        // Longer than a step takes, so an arrow wrongly clicked would show in the index.
        app.wait(1.2);
        EXPECT_EQ(takeCalls(), "");
        EXPECT_EQ(menu.getScrollIndex(), 1);
        panel.slideOut(0);
        app.wait(0.2);
    }
}

TEST_F(ScrollMenu, GlidingPagesAllocateNothing) {
    // The first round may allocate while things warm up; only the second must not. Counting starts
    // after the tap, so that only the gliding is measured.
    for (const bool isWarm : {false, true}) {
        menu.setScrollIndex(1);
        app.tap(rightArrow);
        const AllocationCounter allocations;
        app.frames(50);
        EXPECT_TRUE(!isWarm || allocations.count() == 0) << allocations.count();
    }
}

TEST_F(ScrollMenuByMouse, TheLeavingMenuFollowsADragDuringTheTransition) {
    director.replaceAllAnimated(other, MenuCommon::getFadeTransition(framework));
    pointAt({60, 0});
    app.setLeftButton(true);
    // The press itself is dropped, so the first move is where the drag starts.
    pointAt({50, 0});
    pointAt({50 - 0.3 * width, 0});
    EXPECT_TRUE(director.isTransitioning());
    EXPECT_NEAR(placeOfText(app, "1  Level 1.1").x, -0.3 * width, 0.01);
    app.setLeftButton(false);
}

TEST_F(ScrollMenuByMouse, ADragWhoseReleaseWentToAPanelEndsWhenThePanelCloses) {
    SettingsSlidein panel(framework, items, {});
    pointAt({60, 0});
    app.setLeftButton(true);
    pointAt({60 - 0.7 * width, 0});
    panel.slideIn(0.1);
    app.wait(0.2);
    // The panel is on top and gets this release. The menu must still end its drag, on page 2 since
    // 0.7 of a page was dragged.
    app.setLeftButton(false);
    app.frames();
    panel.slideOut(0.1);
    app.wait(1);
    expectAtRestOn(2);
}

TEST_F(ScrollMenuByMouse, TheReleaseOfAPressThatClosedAPanelClicksNothingBelow) {
    SettingsSlidein panel(framework, items, {});
    panel.prime({.close = [&] { panel.slideOut(0.1); }});
    for (Scene* below : std::initializer_list<Scene*>{&menu, &other}) {
        show(*below);
        panel.slideIn(0);
        pointAt({-25, 0});
        app.frames();
        app.setLeftButton(true);
        app.wait(0.3);
        // The press alone has closed the panel, so the release below reaches the scene under it.
        EXPECT_FALSE(director.isStacked(panel));
        app.setLeftButton(false);
        app.frames();
        EXPECT_EQ(takeCalls(), "");
        // Shows that this place does click something in both scenes, without which the empty
        // result above would prove nothing.
        app.tap({-25, 0});
        EXPECT_NE(takeCalls(), "");
    }
}

}  // namespace
}  // namespace tovrick::test
