/*
 * Checks how fingers and keys become tilt, jump and duck. Controls joins a test application to the
 * on-screen zones and to the Control that reads them; a test presses something, calls take() and
 * asks the Control for its answer. The zone test asks the props directly instead. Screen size and
 * the devices present are set through the facts that an application starts with.
 */
#include "game/control.h"

#include "game/control_props.h"
#include "support/matchers.h"
#include "support/test_app.h"

namespace tovrick::test {
namespace {

using enum vulo::TouchEvent::Phase;

struct Controls : TestApp {
    using TestApp::TestApp;

    // Declared before the control, which is constructed with a reference to it.
    ControlProps props{framework, framework.window.create2dLayer("controls")};
    Control control{framework, props};

    // Input that was just sent needs a frame to arrive before the control looks at it, so the
    // order matters.
    void take() {
        frames();
        control.update();
    }
};

AppOptions touchScreen(double heightCm, bool hasKeyboard = false) {
    vulo::DeviceFacts facts = phone({1600, 1000});
    // The screen is 1000 pixels high, so its height in centimetres fixes the density: 6 cm gives
    // 1000 / 6 * 2.54, about 423 dots per inch, and 10 cm gives 254.
    facts.screenDpi = 1000 / heightCm * 2.54;
    facts.hasKeyboard = hasKeyboard;
    return {.facts = facts};
}

TEST(Control, ZonesAreSizedAndRaisedInCentimetres) {
    // At 6 cm a button is 25 units, on the bottom edge. At 10 cm it is 20 units, and 16 above it.
    const struct {
        double heightCm;
        V2 finger;
        ButtonState state;
    } cases[] = {
        {6, {-51, -49}, {.left = true}},
        {6, {-49, -1}, {.right = true}},
        {6, {-49, 1}, {}},
        {6, {31, -21}, {.down = true}},
        {6, {31, -19}, {.up = true}},
        {6, {29, -19}, {}},
        {10, {-57, 5}, {.left = true}},
        {10, {-15, 5}, {}},
        {10, {41, -11}, {.down = true}},
        {10, {41, 29}, {.up = true}},
        {10, {41, 31}, {}},
    };
    // Neighbouring cases lie one unit to either side of an edge. At 6 cm, y = -21 ducks and y =
    // -19 jumps, so the border between the two is at about -20.
    for (const auto& [heightCm, finger, state] : cases) {
        Controls app(touchScreen(heightCm));
        app.touch(Down, finger);
        app.frames();
        EXPECT_EQ(app.props.createButtonState(), state) << heightCm << " cm, " << finger.x << " " << finger.y;
    }
}

TEST(Control, EachDeviceAnswersForWhatItCanDoBest) {
    // A finger in the right turn zone and another on jump, with left, space and C held on the keys.
    const struct {
        const char* device;
        bool hasTouch;
        bool hasKeyboard;
        Tilt tilt;
        bool jump;
        bool duck;
    } cases[] = {
        {"keys and a touch screen: the keys tilt, the zones jump and duck", true, true, Tilt::Left, true,
         false},
        {"keys alone do everything", false, true, Tilt::Left, true, true},
        {"a touch screen alone does everything", true, false, Tilt::Right, true, false},
        {"neither answers nothing", false, false, Tilt::Middle, false, false},
    };
    for (const auto& [device, hasTouch, hasKeyboard, tilt, jump, duck] : cases) {
        SCOPED_TRACE(device);
        AppOptions options = touchScreen(6, hasKeyboard);
        options.facts.hasTouch = hasTouch;
        Controls app(options);
        // The devices contradict each other, which shows whose answer was taken: the fingers turn
        // right while the keys turn left, and no finger ducks while C is held. In the first case
        // the tilt is left, from the keys, yet duck is false, from the zones.
        app.touch(Down, {-40, -40}, 1);
        app.touch(Down, {31, -19}, 2);
        for (const Key key : {Key::LeftArrow, Key::Space, Key::C}) app.setKey(key, true);
        app.take();
        EXPECT_EQ(app.control.getTilt(), tilt);
        EXPECT_EQ(app.control.hasJumpInput(), jump);
        EXPECT_EQ(app.control.hasDuckInput(), duck);
    }
}

TEST(Control, LeftWinsWhenBothTurnsAreHeld) {
    for (const bool onKeys : {false, true}) {
        SCOPED_TRACE(onKeys ? "keys" : "zones");
        Controls app(touchScreen(6, /*hasKeyboard=*/onKeys));
        if (onKeys) {
            app.setKey(Key::RightArrow, true);
            // Left is pressed last here and in the zones below.
            app.setKey(Key::LeftArrow, true);
        } else {
            app.touch(Down, {-40, -40}, 1);
            app.touch(Down, {-51, -49}, 2);
        }
        app.take();
        EXPECT_EQ(app.control.getTilt(), Tilt::Left);
    }
}

TEST(Control, AReleasedTiltLingersForAMomentOrUntilATurn) {
    Controls app;
    const auto tapRight = [&] {
        app.setKey(Key::RightArrow, true);
        app.take();
        EXPECT_EQ(app.control.getTilt(), Tilt::Right);
        app.setKey(Key::RightArrow, false);
        // Short enough for the tilt to linger. The 0.1 s that the test adds makes 0.15 s since the
        // release, by when it must be gone.
        app.wait(0.05);
    };
    tapRight();
    EXPECT_EQ(app.control.getTilt(), Tilt::Right);
    app.wait(0.1);
    EXPECT_EQ(app.control.getTilt(), Tilt::Middle);

    tapRight();
    app.control.passedTurn();
    EXPECT_EQ(app.control.getTilt(), Tilt::Middle);
}

}  // namespace
}  // namespace tovrick::test
