#pragma once

#include <string>
#include <string_view>

#include "core/settings.h"
#include "engine/types.h"

namespace tovrick {

/// The geometry of the game, fixed at start-up: the window, the game area within it, and the
/// reference units of every 2D layer (100 high, the origin in the middle, y up).
class WindowMgr {
public:
    explicit WindowMgr(vulo::Engine& engine);

    /// Opens the window and the audio device.
    void createWindow();

    [[nodiscard]] bool isBrowser() const;
    [[nodiscard]] bool isIOS() const;
    [[nodiscard]] bool isAndroid() const;
    /// Empty on a device that gives no identifier.
    [[nodiscard]] const std::string& getUdid() const;
    void openUrl(const std::string& url) const;

    /// The viewport that layers share.
    [[nodiscard]] const vulo::ViewportRef& getViewport() const { return _viewport; }
    /// Another like it, for a layer that scrolls.
    [[nodiscard]] vulo::ViewportRef createViewport() const;
    [[nodiscard]] vulo::LayerRef create2dLayer(std::string_view name,
                                               const vulo::ViewportRef& viewport = {}) const;
    [[nodiscard]] vulo::LayerRef create3dLayer(std::string_view name, vulo::CameraRef camera) const;

    [[nodiscard]] vulo::PixelSize getWindowSize() const { return _windowSize; }
    /// Of the game area.
    [[nodiscard]] V2 getPixelSize() const { return _pixelSize; }
    [[nodiscard]] double getAspectRatio() const { return _pixelSize.x / _pixelSize.y; }

    [[nodiscard]] double getPixelsPerCm() const { return _pixelsPerCm; }
    [[nodiscard]] double getScreenHeightCm() const { return _windowSize.height / _pixelsPerCm; }
    [[nodiscard]] double getBlackBarHeightCm() const { return _barHeight() / _pixelsPerCm; }

    [[nodiscard]] double getRefsPerPixel() const { return getRefHeight() / _pixelSize.y; }
    [[nodiscard]] double getPixelsPerRef() const { return _pixelSize.y / getRefHeight(); }
    [[nodiscard]] double getRefsPerCm() const { return _pixelsPerCm * getRefsPerPixel(); }
    [[nodiscard]] double getRefWidth() const { return getRefsPerPixel() * _pixelSize.x; }
    [[nodiscard]] static constexpr double getRefHeight() { return Settings::window::referenceSizeIndex; }
    [[nodiscard]] V2 getRefSize() const { return {getRefWidth(), getRefHeight()}; }
    [[nodiscard]] Rect getRefRect() const { return Rect::fromSize(getRefSize()); }
    /// The dots per inch at which a point of type is one reference unit.
    [[nodiscard]] double getFontDpi() const { return 72 / getRefsPerPixel(); }
    /// Rounds a length in reference units to whole pixels.
    [[nodiscard]] double snapToPixel(double length) const {
        return math::snapToUnit(length, getRefsPerPixel());
    }

private:
    [[nodiscard]] double _barHeight() const { return (_windowSize.height - _pixelSize.y) / 2; }

    vulo::Engine& _engine;
    vulo::PixelSize _windowSize;
    double _pixelsPerCm;
    V2 _pixelSize;
    vulo::ViewportRef _viewport;
};

}  // namespace tovrick
