#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/host/test_host.h"
#include "framework/framework.h"
#include "support/paths.h"

namespace tovrick::test {

/// A desktop with a keyboard, the shipped resources and no documents folder.
[[nodiscard]] vulo::DeviceFacts desktop(vulo::PixelSize size = {960, 540});
/// An Android phone: touch only, and too small for bars.
[[nodiscard]] vulo::DeviceFacts phone(vulo::PixelSize size = {960, 540});

struct AppOptions {
    vulo::DeviceFacts facts = desktop();
    bool rasterise = false;
    bool recordAudio = false;
    TovrickInfo info = {.version = "1.2.3",
                        .isRelease = true,
                        .gameAddress = "game.example",
                        .engineAddress = "engine.example"};
    std::uint64_t seed = 1;
};

/// The engine and the framework on the test host, with the window open, and a player's hands.
/// The game loop is not started. Places are in reference units.
class TestApp {
public:
    explicit TestApp(AppOptions options = {});

    vulo::TestHost host;
    vulo::Engine engine;
    Framework framework;

    void frames(int count = 1);
    /// Runs frames until the device clock has moved on this far.
    void wait(double seconds);
    /// Runs frames until the condition holds; false if it has not within the time.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, double seconds = 5);

    [[nodiscard]] V2 toWindow(V2 place) const;
    // These arrive with the next frame.
    void movePointer(V2 place);
    void setLeftButton(bool down);
    void touch(vulo::TouchEvent::Phase phase, V2 place, int finger = 0);
    void setKey(Key key, bool down);

    // These run their own frames.
    /// By finger where there is a touch screen, else by mouse.
    void tap(V2 place);
    void pressKey(Key key);
    void pressBack();
    void suspendFor(double seconds);

    /// In the last frame, when rasterising.
    [[nodiscard]] Color colorAt(V2 place) const;
    /// The most that any frame has taken since the last call.
    int takePeakDrawCalls();

private:
    bool _frame();

    int _peakDrawCalls = 0;
};

}  // namespace tovrick::test
