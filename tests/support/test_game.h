#pragma once

#include <span>

#include "game/game.h"
#include "support/test_app.h"

namespace tovrick::test {

/// The whole game on the test host, started as the program starts it and worked by input events alone.
class TestGame : public TestApp {
public:
    /// The main menu is up when this returns.
    explicit TestGame(AppOptions options = {});

    Game game{framework};

    [[nodiscard]] std::optional<PlayStateId> state() const { return game.play().currentState(); }
    /// Waits for a state and for its fade. Throws, with what is on screen, if it does not come.
    void reach(PlayStateId state, double seconds = 10);
    /// Lets every transition, load and fade end.
    void settle() { wait(1.1); }

    /// Taps a text, and settles.
    void choose(std::string_view text);
    void tapPauseButton();
    void tapRestartButton();
    void tapSettingsButton() { tapPauseButton(); }
    /// By the arrow at the screen's edge.
    void turnPage();

    /// Presses and releases keys and fingers, as the device takes each control, until just these are held.
    void hold(ControlState controls);
    /// Starts a run from the wait before it, and holds the given controls for each of its physics steps.
    /// Lets go when they are used up or the run has ended.
    void playRun(std::span<const ControlState> run);
    /// The same for a run that has started, from the step that it has reached.
    void continueRun(std::span<const ControlState> run);

private:
    ControlState _held;
};

}  // namespace tovrick::test
