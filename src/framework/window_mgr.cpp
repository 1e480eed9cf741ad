/*
 * Works out the game's geometry once, in the constructor, and hands out viewports and layers that
 * fit it. The dpi gives the pixels per centimetre, which with the window's size decide the height
 * of the game area, and the viewport maps that area to reference units. The other methods pass
 * questions and requests on to the engine.
 */
#include "framework/window_mgr.h"

#include "core/log.h"
#include "engine/engine.h"
#include "engine/scene/layer.h"
#include "engine/scene/viewport.h"

namespace tovrick {
namespace {

// Used where the device gives no dpi: 100 / 2.54 is about 39.4 pixels per centimetre.
constexpr double DEFAULT_DPI = 100;
constexpr double CM_PER_INCH = 2.54;
constexpr int SAMPLE_RATE = 44100;
constexpr int AUDIO_BUFFER_SAMPLES = 1024;

/// A tall screen shows a 16:9 band, though never a lower one than a small screen would show.
double gameAreaHeight(vulo::PixelSize window, double pixelsPerCm) {
    const double thresholdCm = Settings::window::screenHeightBlackBarThreshold;
    if (window.height / pixelsPerCm <= thresholdCm) return window.height;

    // A window 2048 wide and 1536 high gets 2048 * 9 / 16 = 1152, if the threshold comes to fewer
    // pixels, which leaves bars of 192 above and below.
    const int band = int(math::round(std::max(thresholdCm * pixelsPerCm, window.width * 9.0 / 16)));
    // An odd band grows by one pixel, 703 to 704, so that in a window of even height both bars are
    // whole pixels. The cap keeps a wide window from getting a band higher than itself.
    return std::min(band + band % 2, window.height);
}

}  // namespace

// Members are set up in the order of their declaration, and `createViewport` reads `_windowSize`
// and `_pixelSize`, so `_viewport` has to stay after them.
WindowMgr::WindowMgr(vulo::Engine& engine)
    : _engine(engine),
      _windowSize(engine.facts().resolution.value_or(
          vulo::PixelSize{Settings::window::windowWidth, Settings::window::windowHeight})),
      _pixelsPerCm(engine.facts().screenDpi.value_or(DEFAULT_DPI) / CM_PER_INCH),
      _pixelSize{double(_windowSize.width), gameAreaHeight(_windowSize, _pixelsPerCm)},
      _viewport(createViewport()) {}

void WindowMgr::createWindow() {
    _engine.openWindow(Settings::window::title, _windowSize);
    _engine.startAudio(SAMPLE_RATE, AUDIO_BUFFER_SAMPLES);
}

bool WindowMgr::isBrowser() const {
    return _engine.facts().isBrowser;
}

bool WindowMgr::isIOS() const {
    return _engine.facts().osBrand == "iOS";
}

bool WindowMgr::isAndroid() const {
    return _engine.facts().osBrand == "Android";
}

const std::string& WindowMgr::getUdid() const {
    const vulo::DeviceFacts& facts = _engine.facts();
    return facts.udid.empty() ? facts.openUdid : facts.udid;
}

void WindowMgr::openUrl(const std::string& url) const {
    if (!_engine.openUrl(url)) print("WindowMgr.openUrl dummy url:", url);
}

vulo::ViewportRef WindowMgr::createViewport() const {
    const Rect area = Rect::fromV2s({}, _pixelSize) + V2{0, _barHeight()};
    return std::make_shared<vulo::Viewport>(vulo::Viewport{.area = area, .scale = getRefSize()});
}

vulo::LayerRef WindowMgr::create2dLayer(std::string_view name, const vulo::ViewportRef& viewport) const {
    if (name.empty()) throw Error("Name needed for 2d layer");
    return _engine.make<vulo::Layer>(fmt::format("{} 2D", name), viewport ? viewport : _viewport);
}

vulo::LayerRef WindowMgr::create3dLayer(std::string_view name, vulo::CameraRef camera) const {
    if (name.empty() || !camera) throw Error("Both name and camera needed for 3d layer");
    return _engine.make<vulo::Layer>(fmt::format("{} 3D", name), _viewport, std::move(camera));
}

}  // namespace tovrick
