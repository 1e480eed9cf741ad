/*
 * Starts the whole game and drives it with taps, keys and fingers, reading its state to know when
 * to go on. The hold method turns wanted controls into press and release events, with _held as the
 * memory of what is down. A run begins with a tap in playRun, and continueRun then picks the
 * controls for each frame by the physics step reached.
 */
#include "support/test_game.h"

#include <fmt/ranges.h>

#include "support/screen_texts.h"

namespace tovrick::test {

TestGame::TestGame(AppOptions options) : TestApp(std::move(options)) {
    bool isLoaded = false;
    game.load([&] {
        game.run();
        isLoaded = true;
    });
    if (!waitUntil([&] { return isLoaded && !framework.director.isTransitioning(); })) {
        throw Error("The game did not start");
    }
}

void TestGame::reach(PlayStateId wanted, double seconds) {
    if (!waitUntil([&] { return state() == wanted; }, seconds)) {
        throw Error("Play state {} did not come. On screen: {}", int(wanted), shownTexts(*this));
    }
    wait(0.25);
}

void TestGame::choose(std::string_view text) {
    tapText(*this, text);
    settle();
}

void TestGame::tapPauseButton() {
    tap(framework.window.getRefRect().upR() - 6);
}

void TestGame::tapRestartButton() {
    tap((framework.window.getRefRect().upR() - 6).flippedX());
}

void TestGame::turnPage() {
    tap({framework.window.getRefWidth() / 2 - 5, 0});
    settle();
}

void TestGame::hold(ControlState controls) {
    // Where the arrows are on a phone, whose buttons are 1.5 cm.
    const double button = 1.5 * framework.window.getRefsPerCm();
    const Rect screen = framework.window.getRefRect();
    // Where there are both, the keys tilt and the zones jump and duck.
    const bool keysTilt = host.facts().hasKeyboard;
    const bool keysJump = !host.facts().hasTouch;
    const auto set = [&](bool onKeys, bool was, bool is, Key key, V2 place) {
        using enum vulo::TouchEvent::Phase;
        // Only a change is posted, so holding the same controls over many frames sends nothing
        // new.
        if (was == is) return;
        if (onKeys) return setKey(key, is);
        // The key's number serves as the finger's id, so a release matches its press and several
        // controls can be down at once.
        touch(is ? Down : Up, place, int(key));
    };
    set(keysTilt, _held.tilt == Tilt::Left, controls.tilt == Tilt::Left, Key::LeftArrow,
        screen.dnL() + V2{0.6, 0.5} * button);
    set(keysTilt, _held.tilt == Tilt::Right, controls.tilt == Tilt::Right, Key::RightArrow,
        screen.dnL() + V2{1.8, 0.5} * button);
    set(keysJump, _held.jumpInput, controls.jumpInput, Key::UpArrow, screen.dnR() + V2{-0.5, 1.8} * button);
    set(keysJump, _held.duckInput, controls.duckInput, Key::DownArrow, screen.dnR() + V2{-0.5, 0.6} * button);
    _held = controls;
}

void TestGame::playRun(std::span<const ControlState> run) {
    tap({});
    continueRun(run);
}

void TestGame::continueRun(std::span<const ControlState> run) {
    // After the tap the state can still be TouchToStart while the director changes over, and the
    // loop has to last through that.
    while (state() == PlayStateId::TouchToStart ? framework.director.isTransitioning()
                                                : game.play().isPlaying()) {
        // The entry follows the physics clock, not the frame count: after 3 steps run[3] is held,
        // and a frame that makes two steps passes over an entry. Rounding keeps 2.9999 steps from
        // being taken as 2.
        const auto nextStep =
            std::size_t(math::round(game.play().step().getTotalTime() / Settings::physics::stepSize));
        if (nextStep >= run.size()) break;
        hold(run[nextStep]);
        frames();
    }
    // Without this, the controls of the last step would stay down in whatever the test does next.
    hold({});
}

}  // namespace tovrick::test
