/*
 * Checks the stack of scenes: which are drawn and updated, in which order they hear of being
 * added, focused, unfocused and removed, and what is refused during a transition. The spy scenes
 * write into one shared list of calls, which is emptied before a step so that only its own effects
 * are compared. Later tests cover the loop itself: errors, queued frame buffers and the length of
 * a step.
 */
#include "engine/render/frame_buffer.h"
#include "engine/scene/prop.h"
#include "spy_scene.h"
#include "support/matchers.h"
#include "support/test_app.h"

namespace tovrick::test {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;

struct DirectorTest : testing::Test {
    // Hands over the calls so far and leaves the list empty for the next step.
    Calls taken() { return std::exchange(calls, {}); }

    // The first word of each layer's name, in drawing order from the bottom up.
    Calls drawn() {
        Calls names;
        for (const auto& layer : app.engine.renderTable()) names.emplace_back(split(layer->name())[0]);
        return names;
    }

    // Drops the calls made by the pushing itself, so that a test starts with an empty list.
    void stack(std::initializer_list<Scene*> scenes) {
        for (Scene* scene : scenes) director.pushScene(*scene);
        calls.clear();
    }

    TestApp app;
    Director& director = app.framework.director;
    // The scenes are given this list, so it is declared before them and outlives them.
    Calls calls;
    SpyScene menu{app.framework, calls, "menu", FULLSCREEN};
    SpyScene game{app.framework, calls, "game", FULLSCREEN};
    SpyScene overlay{app.framework, calls, "overlay"};
    SpyScene popup{app.framework, calls, "popup", MODAL};
    const Transition brief = lasting(app.framework, 0.1);
};

// The fullscreen game hides the menu, which is neither drawn nor updated. The permanent layers
// enclose whatever the stack shows.
TEST_F(DirectorTest, DrawsAndUpdatesDownToTheTopmostFullscreenScene) {
    director.setPermanentBottomLayers({app.framework.window.create2dLayer("sky")});
    director.setPermanentTopLayers({app.framework.window.create2dLayer("button")});
    stack({&menu, &game, &overlay});
    director.pushSceneAnimated(popup, brief);
    director.start();

    EXPECT_THAT(drawn(), ElementsAre("sky", "game", "overlay", "popup", "button"));
    EXPECT_THAT(game.steps, ElementsAre(0));
    EXPECT_THAT(menu.steps, IsEmpty());
    EXPECT_THAT(popup.steps, IsEmpty()) << "it is drawn on its way in, but not stacked yet";
}

TEST_F(DirectorTest, APopupLeavesTheSceneBelowFocused) {
    stack({&menu});
    EXPECT_TRUE(director.pushSceneAnimated(popup, brief));
    // Until the first transition has ended, a further push or replacement is refused and returns
    // false.
    EXPECT_FALSE(director.pushSceneAnimated(overlay, brief));
    EXPECT_FALSE(director.replaceAllAnimated(game, brief));
    app.wait(0.1);
    EXPECT_THAT(taken(), ElementsAre("popup.add", "popup.focus"));

    director.popSceneAnimated(popup, brief);
    // Focus returns to the menu as soon as the popup starts to leave. The popup is told only at
    // the end, and is drawn until then.
    EXPECT_THAT(taken(), ElementsAre("menu.focus"));
    EXPECT_THAT(drawn(), ElementsAre("menu", "popup"));
    app.wait(0.1);
    EXPECT_THAT(taken(), ElementsAre("popup.unfocus", "popup.remove"));
    EXPECT_THAT(director.sceneStack(), ElementsAre(&menu));
}

TEST_F(DirectorTest, AnAnimatedReplacementKeepsTheOldTopUntilItsEnd) {
    stack({&menu, &overlay, &popup});
    director.replaceAllAnimated(game, brief);
    // The scenes below the old top go at once, from the top down, before the new one is added. The
    // popup stays visible under the game and hears only an unfocus when the transition ends.
    EXPECT_THAT(taken(), ElementsAre("overlay.unfocus", "overlay.remove", "menu.unfocus", "menu.remove",
                                     "game.add", "game.focus"));
    EXPECT_THAT(drawn(), ElementsAre("popup", "game"));
    app.wait(0.1);
    EXPECT_THAT(taken(), ElementsAre("popup.unfocus"));
    EXPECT_THAT(director.sceneStack(), ElementsAre(&game));
}

TEST_F(DirectorTest, AnAnimatedReplacementDuringATransitionLeavesTheStackAlone) {
    stack({&menu, &overlay});
    director.pushSceneAnimated(popup, brief);
    // The popup is added and focused as its push begins. With those calls dropped, the list must
    // stay empty, even when its transition ends.
    taken();
    EXPECT_FALSE(director.replaceAllAnimated(game, brief));
    app.wait(0.2);
    EXPECT_THAT(taken(), IsEmpty());
    EXPECT_THAT(director.sceneStack(), ElementsAre(&menu, &overlay, &popup));
}

TEST_F(DirectorTest, ScenesArePoppedTogetherAndOnlyOnce) {
    stack({&menu, &overlay, &popup});
    director.popUntilAnimated([&](const Scene& scene) { return &scene == &menu; }, brief);
    EXPECT_FALSE(director.popSceneAnimated(popup, brief)) << "already leaving";
    app.wait(0.2);
    // Both pops begin together: focus passes to the overlay and on to the menu at once, and the
    // two leave when their transitions end.
    EXPECT_THAT(taken(), ElementsAre("overlay.focus", "menu.focus", "popup.unfocus", "popup.remove",
                                     "overlay.unfocus", "overlay.remove"));
    EXPECT_EQ(director.getTopScene(), &menu);

    EXPECT_FALSE(director.popSceneAnimated(popup, brief)) << "not stacked";
    // As the only scene, the popup cannot be popped, since the stack would be left empty.
    director.replaceAll(popup);
    EXPECT_FALSE(director.popSceneAnimated(popup, brief)) << "nothing below it";
    EXPECT_FALSE(director.isTransitioning());
}

TEST_F(DirectorTest, AChangeOfScenesLastsUntilItsLongestTransitionEnds) {
    stack({&menu, &overlay, &popup});
    director.popSceneAnimated(popup, brief);
    director.popSceneAnimated(overlay, lasting(app.framework, 0.3));
    // At 0.15 the popup's 0.1 is over but the overlay's 0.3 is not, so the change still counts as
    // running. At 0.35 both are done.
    app.wait(0.15);
    EXPECT_TRUE(director.isTransitioning());
    EXPECT_FALSE(director.pushSceneAnimated(game, brief)) << "the overlay is still on its way out";
    app.wait(0.2);
    EXPECT_FALSE(director.isTransitioning());
    EXPECT_THAT(director.sceneStack(), ElementsAre(&menu));
}

TEST_F(DirectorTest, AnImmediateReplacementCutsTransitionsAndFadesShort) {
    stack({&menu});
    game.layer->setColor(Color::transparent);
    menu.layer->seekColor(Color::transparent, 0.1);
    director.pushSceneAnimated(popup, brief);
    director.replaceAll(game);
    // Longer than the fade and the transition, so either would have left its mark by now if it
    // were still running. Both the scene that came and the one that went are back to white.
    app.wait(0.2);

    EXPECT_THAT(director.sceneStack(), ElementsAre(&game));
    EXPECT_THAT(calls, testing::Contains("popup.remove"));
    EXPECT_EQ(game.layer->color(), Color::white);
    EXPECT_EQ(menu.layer->color(), Color::white);
}

TEST_F(DirectorTest, AnErrorInTheLoopEndsTheProgramAndOneInATimerDoesNot) {
    const CapturedLog log;
    bool broken = false;
    director.registerLoopFunction([&](double) {
        if (broken) throw Error("loop broke");
    });
    director.start();
    // An error in a timer is logged and the frame still returns true, whereas one in a loop
    // function makes run() return a value other than 0.
    app.framework.executor.callLaterTime(0, [] { throw Error("timer broke"); });
    EXPECT_TRUE(app.engine.frame());
    EXPECT_THAT(log.lines, HasLine("timer broke"));

    broken = true;
    EXPECT_NE(app.engine.run(), 0);
    EXPECT_THAT(log.lines, HasLine("loop broke"));
}

TEST_F(DirectorTest, ABufferIsRenderedOnceForEachFrameInWhichItIsQueued) {
    int renders = 0;
    const auto layer = app.framework.window.create2dLayer("sheet");
    const auto counter = app.engine.make<vulo::Prop>();
    counter->onDraw = [&] { ++renders; };
    layer->insertProp(counter);
    const auto buffer = std::make_shared<vulo::FrameBuffer>(vulo::PixelSize{8, 8}, layer);
    director.start();

    director.queueFrameBufferTexture(buffer);
    // Queuing the same buffer twice within a frame has no further effect. The queue is emptied by
    // the frame, so the five frames further down add one rendering, not five.
    director.queueFrameBufferTexture(buffer);
    app.frames();
    EXPECT_EQ(renders, 1);
    director.queueFrameBufferTexture(buffer);
    app.frames(5);
    EXPECT_EQ(renders, 2);
}

TEST(Director, StepsAreCappedAndOnAndroidSmoothed) {
    const struct {
        vulo::DeviceFacts facts;
        // A frame of 2 seconds counts as 10/60 at most. On a phone the step is the mean of the
        // last five frames: four of 1/60 and the capped one, (4/60 + 10/60) / 5, about 0.047.
        double step;
    } cases[] = {{desktop(), 10.0 / 60}, {phone(), (4.0 / 60 + 10.0 / 60) / 5}};
    for (const auto& [facts, step] : cases) {
        TestApp app({.facts = facts});
        double latest = 0;
        app.framework.director.registerLoopFunction([&](double dt) { latest = dt; });
        app.framework.director.start();
        // Enough ordinary frames to fill the mean before the long one comes.
        app.frames(10);
        app.host.setFrameTime(2);
        app.frames();
        EXPECT_THAT(latest, DoubleNear(step, 1e-9)) << facts.osBrand;
    }
}

}  // namespace
}  // namespace tovrick::test
