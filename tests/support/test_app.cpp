/*
 * Runs the engine and the framework on a test host, and plays the part of the person at the
 * device. Single inputs are only posted to the host and wait for a frame, while tap, pressKey,
 * pressBack and suspendFor run their frames themselves. Frames go through _frame, which also keeps
 * the peak of the draw calls, so waits and taps count towards it.
 */
#include "support/test_app.h"

#include <utility>

#include "engine/scene/viewport.h"

namespace tovrick::test {

vulo::DeviceFacts desktop(vulo::PixelSize size) {
    return {.resourceDirectory = sourcePath("resources"), .resolution = size, .osBrand = "Linux"};
}

vulo::DeviceFacts phone(vulo::PixelSize size) {
    vulo::DeviceFacts facts = desktop(size);
    facts.osBrand = "Android";
    // Keeps the screen 2.7 inches high at any resolution: 540 pixels give 200 dpi.
    facts.screenDpi = size.height / 2.7;
    facts.hasTouch = true;
    facts.hasKeyboard = false;
    return facts;
}

TestApp::TestApp(AppOptions options)
    : host({.facts = options.facts, .rasterise = options.rasterise, .recordAudio = options.recordAudio}),
      engine(host),
      framework(engine, options.info, options.seed) {
    framework.window.createWindow();
}

void TestApp::frames(int count) {
    for (int i = 0; i < count; ++i) _frame();
}

bool TestApp::_frame() {
    const bool goesOn = engine.frame();
    _peakDrawCalls = std::max(_peakDrawCalls, engine.renderStats().drawCalls);
    return goesOn;
}

int TestApp::takePeakDrawCalls() {
    return std::exchange(_peakDrawCalls, 0);
}

void TestApp::wait(double seconds) {
    std::ignore = waitUntil([] { return false; }, seconds);
}

bool TestApp::waitUntil(const std::function<bool()>& condition, double seconds) {
    // The small allowance keeps a rounding error in the clock from costing one more frame.
    const double end = host.deviceTime() + seconds - math::epsilon;
    while (!condition()) {
        // The condition is asked before the clock, so one that holds already needs no frame. False
        // comes early if the engine does not go on.
        if (host.deviceTime() >= end || !_frame()) return false;
    }
    return true;
}

V2 TestApp::toWindow(V2 place) const {
    const vulo::Viewport& viewport = *framework.window.getViewport();
    // Places have zero in the middle and y upwards, while window pixels have y downwards. Zero
    // gives 0.5 of the area, and y at half the scale gives 0, the top edge.
    return viewport.area.dnL() + (V2{place.x, -place.y} / viewport.scale + 0.5) * viewport.area.size();
}

void TestApp::movePointer(V2 place) {
    host.post(vulo::PointerEvent{toWindow(place)});
}

void TestApp::setLeftButton(bool down) {
    host.post(vulo::ButtonEvent{.down = down});
}

void TestApp::touch(vulo::TouchEvent::Phase phase, V2 place, int finger) {
    host.post(vulo::TouchEvent{.phase = phase, .id = finger, .loc = toWindow(place)});
}

void TestApp::setKey(Key key, bool down) {
    host.post(vulo::KeyEvent{Keys::get(key, host.facts().isBrowser), down});
}

void TestApp::tap(V2 place) {
    using enum vulo::TouchEvent::Phase;
    for (const bool down : {true, false}) {
        if (host.facts().hasTouch) {
            touch(down ? Down : Up, place);
        } else {
            movePointer(place);
            setLeftButton(down);
        }
        frames();
    }
}

void TestApp::pressKey(Key key) {
    for (const bool down : {true, false}) {
        setKey(key, down);
        frames();
    }
}

void TestApp::pressBack() {
    host.post(vulo::BackEvent{});
    frames();
}

void TestApp::suspendFor(double seconds) {
    host.post(vulo::SuspendEvent{});
    // Lets the suspension be handled before the clock jumps, so that the jump falls between
    // suspend and resume.
    frames();
    host.skipTime(seconds);
    host.post(vulo::ResumeEvent{});
    frames();
}

Color TestApp::colorAt(V2 place) const {
    const V2 pixel = toWindow(place);
    return engine.screenshot().at(int(pixel.x), int(pixel.y));
}

}  // namespace tovrick::test
