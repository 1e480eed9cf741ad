#pragma once

#include <optional>

#include "framework/fader.h"
#include "sky/cloud_system.h"
#include "sky/sky_background.h"

namespace tovrick {

/// The one sky behind every screen: a gradient, and clouds in front of it. It has no look until the
/// first `setSkySettings`, and must not be updated before. Of two changes to the look, or two to the
/// speed, the later wins: it ends a fade that is still running.
class Sky {
public:
    explicit Sky(Framework& framework);

    /// The two lowest layers of every frame, in this order.
    [[nodiscard]] const vulo::LayerRef& getBackgroundLayer() const { return _backgroundLayer; }
    [[nodiscard]] const vulo::LayerRef& getCloudLayer() const { return _cloudLayer; }

    /// The clouds stand still in a frame without it.
    void update(double dt) { _cloudSystem.update(dt); }

    /// At once. The clouds stay, in the new light.
    void setSkySettings(const SkySettings& skySettings);
    /// Also exchanges the clouds, if the new ones are of a clearly different size or density.
    void fadeToSkySettings(const SkySettings& skySettings, double sec, vulo::Ease ease = vulo::Ease::Linear);
    /// What is shown now: a blend, during a fade.
    [[nodiscard]] const std::optional<SkySettings>& getSkySettings() const { return _skySettings; }

    void recreateClouds(bool fade) { _cloudSystem.recreateClouds(fade); }
    /// The speeds are factors on the wind: 0 stops the clouds, 1 is normal.
    void fadeSpeed(double fromSpeed, double toSpeed, double sec, vulo::Ease ease = vulo::Ease::Linear);

private:
    void _show(const SkySettings& skySettings);

    vulo::LayerRef _backgroundLayer;
    vulo::LayerRef _cloudLayer;
    SkyBackground _background;
    CloudSystem _cloudSystem;
    std::optional<SkySettings> _skySettings;
    Fader _settingsFader;
    Fader _speedFader;
};

}  // namespace tovrick
