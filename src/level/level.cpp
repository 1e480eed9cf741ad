/*
 * Loads a level and keeps its drawn parts in step: sky settings reach the props, the flags and the
 * sky in one call, and a fade drives the props and the flags together. The meshes and the layer
 * come in separate calls, and whichever comes later puts the props into the layer. Both go through
 * _insertProps, which refills the layer from scratch.
 */
#include "level/level.h"

#include "engine/scene/layer.h"
#include "framework/framework.h"
#include "level/level_mesh_generator.h"
#include "level/level_mgr.h"
#include "sky/sky.h"

namespace tovrick {

// The members are initialised in the order of their declaration: _parsed must stand before _zMin,
// whose value is read from the parsed index.
Level::Level(Framework& framework, Sky& sky, Physics& physics, const LevelMgr& levels, const LevelInfo& info)
    : _framework(framework),
      _sky(sky),
      _physics(physics),
      _info(info),
      _parsed(levels.loadLevel(info)),
      _zMin(index().lowestHeight(info.details.deathZ)),
      _props(framework),
      _finishFlags(framework),
      _fader(framework.executor) {
    _finishFlags.refreshFromIndex(index());
    setSkySettings(skySettings());
}

void Level::setSkySettings(const SkySettings& skySettings) {
    _parsed.skySettings = skySettings;
    _props.setSkySettings(skySettings);
    _finishFlags.setSkySettings(skySettings);
    _sky.setSkySettings(skySettings);
}

void Level::setLayers(vulo::LayerRef layer, vulo::LayerRef transparentLayer) {
    _finishFlags.setLayer(std::move(transparentLayer));
    _layer = std::move(layer);
    _insertProps();
}

void Level::updateMesh() {
    _props.setMeshes(LevelMeshGenerator::generateMesh(_parsed.index, &_physics));
    _insertProps();
}

void Level::_insertProps() const {
    if (!_layer) return;
    _layer->clear();
    _props.insertProps(*_layer, !_framework.userSettings.get(UserSetting::LowGraphicsOn));
}

void Level::reset() {
    _props.reset();
    _finishFlags.reset();
}

vulo::Action Level::fade(double fromOpacity, double toOpacity, double sec, vulo::Ease easeType) {
    // The callback keeps this. _fader is the last member, so it is destroyed first, while the
    // props and flags still exist.
    return _fader.start(fromOpacity, toOpacity, sec, easeType, [this](double opacity) {
        _props.setOpacity(opacity);
        _props.setOutlineOpacity(opacity);
        _finishFlags.setOpacity(opacity);
    });
}

}  // namespace tovrick
