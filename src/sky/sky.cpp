#include "sky/sky.h"

#include "engine/scene/layer.h"
#include "framework/camera.h"
#include "framework/framework.h"
#include "sky/sky_settings_json.h"

namespace tovrick {
namespace {

/// It looks the way the play camera does, and never moves: the clouds are too far off for a run to matter.
vulo::CameraRef makeCamera(Framework& framework) {
    auto camera = framework.engine.make<Camera>(framework.input);
    camera->resetToPosition({});
    return camera;
}

}  // namespace

Sky::Sky(Framework& framework)
    : _backgroundLayer(framework.window.create2dLayer("sky-background")),
      _cloudLayer(framework.window.create3dLayer("sky-cloud", makeCamera(framework))),
      _background(framework),
      _cloudSystem(framework, framework.engine.make<vulo::Node>(), _cloudLayer),
      _settingsFader(framework.executor),
      _speedFader(framework.executor) {
    _background.insertProps(*_backgroundLayer);
}

void Sky::setSkySettings(const SkySettings& skySettings) {
    _settingsFader.stop();
    _show(skySettings);
}

void Sky::fadeToSkySettings(const SkySettings& skySettings, double sec, vulo::Ease ease) {
    const SkySettings from = _skySettings.value_or(skySettings);
    // New clouds are made from the settings that they are to live under.
    setSkySettings(skySettings);
    if (CloudSystem::cloudSettingsChanged(from.cloud, skySettings.cloud)) recreateClouds(true);

    _settingsFader.start(0, 1, sec, ease, [this, from, to = skySettings](double factor) {
        _show(SkySettingsJson::fade(from, to, factor));
    });
}

void Sky::fadeSpeed(double fromSpeed, double toSpeed, double sec, vulo::Ease ease) {
    _speedFader.start(fromSpeed, toSpeed, sec, ease,
                      [this](double speed) { _cloudSystem.setSpeedMultiplier(speed); });
}

void Sky::_show(const SkySettings& skySettings) {
    if (_skySettings == skySettings) return;
    _skySettings = skySettings;
    _background.setSkySettings(skySettings);
    _cloudSystem.setSkySettings(skySettings);
}

}  // namespace tovrick
