/*
 * Drives a real window on a virtual display with mouse and keyboard events from xdotool, and
 * checks what a scene hears. The display's environment must be set before the host is created, and
 * the scene is stacked before the director starts. Input arrives from another process, so the test
 * keeps running frames until the expected number of entries is there or time runs out.
 */
#include <gmock/gmock.h>

#include "engine/host/sdl_host.h"
#include "engine/render/quad_deck.h"
#include "engine/scene/layer.h"
#include "engine/scene/prop.h"
#include "framework/framework.h"
#include "support/virtual_display.h"
#include "support/wait.h"

namespace tovrick::test {
namespace {

using testing::ElementsAre;

/// A button that spans (30, 10) to (50, 30).
class ButtonScene : public Scene {
public:
    explicit ButtonScene(Framework& framework) : Scene({.fullscreen = true}), _input(framework.input) {
        const auto deck = std::make_shared<vulo::QuadDeck>(1);
        deck->setRect(1, {30, 10, 50, 30});
        const auto button = framework.engine.make<vulo::Prop>();
        button->setQuad(deck, 1);
        button->onClick = [this] { heard.emplace_back("click"); };
        addLayer(framework.window.create2dLayer("button"))->insertProp(button);
    }

    // A press reaches the button only because the scene hands it on to its props here.
    void handleTouchOrMouseLeft(InputEvent& event) override { _input.invokePropClickScene(*this, event); }
    void handleKeyDown(InputEvent& event) override { heard.push_back(fmt::format("key {}", event.keyCode)); }
    void handleBackButtonPressed(InputEvent&) override { heard.emplace_back("back"); }

    std::vector<std::string> heard;

private:
    InputMgr& _input;
};

TEST(Desktop, RealClicksAndKeysReachASceneInAWindowOfAnySize) {
    const VirtualDisplay display;
    const ScopedEnvironment environment(display.environment());
    const TempDir documents;
    vulo::SdlHost host(
        {.name = "test"},
        {.size = {{320, 180}}, .documents = documents.path(), .resources = sourcePath("resources")});
    vulo::Engine engine(host);
    Framework framework(engine, {}, 1);
    ButtonScene scene(framework);
    framework.window.createWindow();
    framework.director.pushScene(scene);
    framework.director.start();

    const std::string window = display.waitForWindow("Tovrick");
    const auto clickAt = [&](int x, int y) {
        display.xdotool(
            {"mousemove", "--window", window, std::to_string(x), std::to_string(y), "click", "1"});
    };
    // Returns as soon as count entries are there. The exact list is compared afterwards, so an
    // unwanted entry shows as well.
    const auto hears = [&](std::size_t count) {
        return eventually([&] { return engine.frame() && scene.heard.size() >= count; });
    };

    // The key press below names no window and goes to the one with the focus.
    display.xdotool({"windowfocus", "--sync", window});
    // The window is 180 pixels high for 100 units, so 1.8 pixels are a unit. (232, 126) is 72
    // right of the middle and 36 below it, the point (40, -20), and misses. (232, 54) is (40, 20),
    // the button's centre.
    clickAt(232, 126);
    clickAt(232, 54);
    display.xdotool({"key", "Left", "click", "8"});
    ASSERT_TRUE(hears(3));
    EXPECT_THAT(scene.heard, ElementsAre("click", "key 336", "back"));

    // The picture is now shown at twice its size, below a bar of 60 pixels.
    display.xdotool({"windowmove", window, "0", "0", "windowsize", "--sync", window, "640", "480"});
    // Clicks sent before the host knows its new size would be converted with the old one.
    ASSERT_TRUE(eventually([&] { return engine.frame() && host.windowSize() == vulo::PixelSize{640, 480}; }));
    scene.heard.clear();
    // This place hit the button before, but now lies in the bar. At 3.6 pixels a unit around (320,
    // 240), the next click is at about (40, 11), just inside the button's lower edge.
    clickAt(232, 54);
    clickAt(464, 200);
    display.xdotool({"click", "8"});
    ASSERT_TRUE(hears(2));
    EXPECT_THAT(scene.heard, ElementsAre("click", "back"));
}

}  // namespace
}  // namespace tovrick::test
