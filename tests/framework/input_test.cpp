/*
 * Checks the way of touches, clicks, keys and the back button from the host to props and scenes.
 * Posted events are handled when a frame runs, so the tests run frames before they compare. The
 * scene and its buttons write into one list of calls, whose order shows who was asked first, while
 * the presses that a scene got are kept in a list of its own. The last two tests use apps of their
 * own for key codes and the camera.
 */
#include <fmt/format.h>

#include "core/error.h"
#include "engine/render/quad_deck.h"
#include "engine/scene/prop.h"
#include "framework/camera.h"
#include "spy_scene.h"
#include "support/matchers.h"
#include "support/test_app.h"

namespace tovrick::test {
namespace {

using enum vulo::TouchEvent::Phase;
using testing::ElementsAre;
using testing::IsEmpty;

struct InputTest : testing::Test {
    // Pushing the scene makes calls as well; they are dropped so that tests see only the effects
    // of input.
    InputTest() {
        director.pushScene(game);
        director.start();
        calls.clear();
    }

    /// 20 units square, in the middle.
    vulo::PropRef addButton(const std::string& name) {
        const auto deck = std::make_shared<vulo::QuadDeck>(1);
        deck->setRect(1, Rect::fromSize(20));
        auto button = app.engine.make<vulo::Prop>();
        button->setQuad(deck, 1);
        button->onDown = [this, name] { calls.push_back(name + ".down"); };
        button->onUp = [this, name] { calls.push_back(name + ".up"); };
        button->onClick = [this, name] { calls.push_back(name + ".click"); };
        game.layer->insertProp(button);
        return button;
    }

    // Counts the touches that withEveryTouch() visits, which leaves out a finger that began on a
    // button.
    int steeringFingers() {
        int count = 0;
        input.withEveryTouch([&](V2, int) { ++count; });
        return count;
    }

    // Letterboxed, so that places pass through the bars.
    TestApp app{{.facts = desktop({960, 640})}};
    Director& director = app.framework.director;
    InputMgr& input = app.framework.input;
    Calls calls;
    SpyScene game{app.framework, calls, "game", FULLSCREEN};
    SpyScene popup{app.framework, calls, "popup", MODAL};
};

TEST_F(InputTest, TheTopmostShownPropWithAClickTakesIt) {
    addButton("lowest")->onDown = nullptr;
    addButton("button");
    addButton("hidden")->setVisible(false);
    input.setGlobalOnClick([&](const vulo::Prop&) { calls.emplace_back("sound"); });
    // Inside the buttons, which reach 10 units from the middle. The calls made by the move itself
    // are cleared below.
    app.movePointer({9, 9});
    app.frames();
    calls.clear();

    app.setLeftButton(true);
    app.setLeftButton(false);
    app.frames();
    // The release reaches every shown button under the pointer, from the top down, even one that
    // has no onDown. Only the topmost is clicked, and the global handler runs before its own.
    EXPECT_THAT(calls, ElementsAre("button.down", "button.up", "lowest.up", "sound", "button.click"));
}

TEST_F(InputTest, AClickMayDestroyItsOwnButton) {
    // The handler clears its own onClick and the layer, and then still uses its captured text.
    // That works only if the function being called is kept alive until it returns. A string of 100
    // characters usually lies on the heap, so a lost capture would be likely to show.
    addButton("button")->onClick = [this, text = std::string(100, 'x')] {
        game.layer->props().front()->onClick = nullptr;
        game.layer->clear();
        calls.push_back(text);
    };
    app.tap({});
    EXPECT_EQ(calls.back().size(), 100);
}

TEST_F(InputTest, AStrayingOrCancelledTouchLetsGoAndClicksNothing) {
    addButton("button");
    app.touch(Down, {});
    app.touch(Move, {4.9, 0});
    app.frames();
    EXPECT_THAT(calls, ElementsAre("button.down"));
    // The button reaches to 10, so the finger is still on it: what counts is that it has moved
    // more than 5 units from where it went down. The button lets go at once, and the later Up
    // brings neither a second release nor a click.
    app.touch(Move, {5.1, 0});
    app.touch(Up, {});
    app.touch(Down, {});
    app.touch(Cancel, {});
    app.frames();
    EXPECT_THAT(calls, ElementsAre("button.down", "button.up", "button.down", "button.up"));
    EXPECT_EQ(game.presses.back().eventType, InputEvent::Type::Up);
    EXPECT_TRUE(game.presses.back().cancelled);
}

TEST_F(InputTest, AFingerThatBeganOnAButtonNeverSteers) {
    addButton("button");
    app.touch(Down, {}, 1);
    // Moving off the button does not turn this finger into one that steers.
    app.touch(Move, {60, -40}, 1);
    app.touch(Down, {-60, -40}, 2);
    app.frames();
    EXPECT_EQ(steeringFingers(), 1);
    app.touch(Up, {-60, -40}, 2);
    app.frames();
    EXPECT_EQ(steeringFingers(), 0);
}

TEST_F(InputTest, ALiftedFingerIsHandledAndLetsGoBeforeItIsForgotten) {
    // The first finger presses the button, and so never steers; the second steers until it is gone.
    addButton("button")->onUp = [this] { calls.push_back(fmt::format("button.up {}", steeringFingers())); };
    game.onPress = [this](InputEvent& event) {
        if (event.eventType == InputEvent::Type::Up)
            calls.push_back(fmt::format("game.up {}", steeringFingers()));
    };
    app.touch(Down, {}, 1);
    app.touch(Down, {-60, -40}, 2);
    app.frames();
    calls.clear();
    app.touch(Up, {-60, -40}, 2);
    app.frames();
    // Both handlers still count the second finger, so it is forgotten only after they have run.
    // The scene is asked first, and the button lets go although the finger that pressed it stays
    // down.
    EXPECT_THAT(calls, ElementsAre("game.up 1", "button.up 1"));
    EXPECT_EQ(steeringFingers(), 0);
}

TEST_F(InputTest, AFingerWhoseReleaseFailsIsForgottenAllTheSame) {
    const CapturedLog log;
    // The error is thrown in the midst of handling the release. It is logged, and the touch must
    // be removed even so, or the finger would steer for ever.
    game.onPress = [](InputEvent& event) {
        if (event.eventType == InputEvent::Type::Up) throw Error("the release failed");
    };
    app.touch(Down, {-60, -40});
    app.touch(Up, {-60, -40});
    app.frames();
    EXPECT_THAT(log.lines, HasLine("the release failed"));
    EXPECT_EQ(steeringFingers(), 0);
}

TEST_F(InputTest, ATouchStaysWithTheScenesItWentDownOn) {
    app.touch(Down, {}, 1);
    app.frames();
    // The first finger's release still goes to the game, past the modal popup. The second went
    // down on the popup, and since that is gone by its release, no scene hears of it.
    director.pushScene(popup);
    app.touch(Up, {}, 1);
    app.touch(Down, {}, 2);
    app.frames();
    director.popScene(popup);
    app.touch(Up, {}, 2);
    app.frames();

    EXPECT_EQ(game.presses.size(), 2) << "the second finger went down on a modal scene";
    EXPECT_EQ(popup.presses.size(), 1);
}

TEST_F(InputTest, ATransitionLetsOnlyThePointerAndBackThrough) {
    director.pushSceneAnimated(popup, lasting(app.framework, 1));
    calls.clear();
    app.movePointer({});
    app.setLeftButton(true);
    app.pressKey(Key::Space);
    app.pressBack();
    // The press and the key are swallowed while the scenes change; the move and the back button
    // still reach the game.
    EXPECT_THAT(calls, ElementsAre("game.move", "game.back"));
    EXPECT_THAT(game.presses, IsEmpty());
}

TEST_F(InputTest, SkippedFramesSwallowEverything) {
    director.skipInputForFrames(5);
    // Each pressBack() runs a frame. The first five presses are dropped rather than delayed, and
    // only the sixth is heard.
    for (int frame = 0; frame < 6; ++frame) app.pressBack();
    EXPECT_THAT(calls, ElementsAre("game.back"));
}

TEST_F(InputTest, BackGoesThroughModalScenesUntilStoppedAndMayQuit) {
    director.pushScene(popup);
    calls.clear();
    app.pressBack();
    popup.onBack = [](InputEvent& event) { event.stop(); };
    app.pressBack();
    // The first press passes through the modal popup to the game. The second is stopped at the
    // popup.
    EXPECT_THAT(calls, ElementsAre("popup.back", "game.back", "popup.back"));
    EXPECT_TRUE(app.engine.frame());

    popup.onBack = [&](InputEvent&) { input.setBackButtonQuit(); };
    // Posted directly, so that the result of the very frame that handles it can be seen: false, as
    // the handler asked to quit.
    app.host.post(vulo::BackEvent{});
    EXPECT_FALSE(app.engine.frame());
}

TEST(Keys, BrowsersHaveCodesOfTheirOwn) {
    vulo::DeviceFacts browser = desktop();
    browser.isBrowser = true;
    TestApp app({.facts = browser});
    // In a browser 37 and 65 stand for the left arrow and A, and 338 must not be taken for the up
    // arrow.
    for (const int code : {37, 65, 338}) app.host.post(vulo::KeyEvent{code, true});
    app.frames();
    EXPECT_TRUE(app.framework.input.keyDown(Key::LeftArrow));
    EXPECT_TRUE(app.framework.input.keyDown(Key::A));
    EXPECT_FALSE(app.framework.input.keyDown(Key::UpArrow));
}

TEST(Camera, LooksDownOnItsPointAndAroundItWhileKeysAreHeld) {
    TestApp app;
    const auto camera = app.engine.make<Camera>(app.framework.input);
    camera->resetToPosition({10, 20, 30});
    const V3 eye = camera->modelToWorld({});
    // The eye is 6 units away from a point one above the given position: 3.475² + 3.475² + 3.441²
    // is about 36. The tolerance allows for the rounded decimals.
    EXPECT_THAT(eye, Near(V3{10 - 3.475, 20 - 3.475, 31 + 3.441}, 2e-3));

    for (const Key key : {Key::J, Key::L, Key::K}) app.setKey(key, true);
    // The frame makes the keys count as held; update() then turns the camera by them.
    app.frames();
    camera->update();
    EXPECT_EQ(camera->rot(), (V3{90, 0, -90}));
}

}  // namespace
}  // namespace tovrick::test
