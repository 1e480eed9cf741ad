/*
 * Keeps one flag for each finish item in the current layer and drives the look they share. All
 * flags use the same two shaders, so a colour, opacity or time set once reaches each of them. The
 * flags and the layer may arrive in either order, since both setters end in _insertFlags.
 */
#include "level/finish_flags.h"

#include <utility>

#include "framework/framework.h"
#include "level/level_shaders.h"
#include "sky/sky_settings.h"

namespace tovrick {
namespace {

constexpr double BLEND_SECONDS = 0.2;

Color colorOfClass(TimeClass timeClass) {
    using namespace Settings::color::finishFlag;
    switch (timeClass) {
        case TimeClass::Class2: return class2;
        case TimeClass::Class3: return class3;
        default: return class1;
    }
}

}  // namespace

FinishFlags::FinishFlags(Framework& framework)
    : _framework(framework),
      _clothShader(std::make_shared<FinishFlagClothShader>(framework.resources)),
      _poleShader(framework.resources.getShader<FinishFlagPoleShader>()) {}

void FinishFlags::refreshFromIndex(const LevelIndex& index) {
    // The props have to leave the layer first, as destroying a Flag does not take them out.
    _removeFlags();
    _flags.clear();
    for (const FinishItem& item : index.finishItems) {
        _flags.push_back({.item = item, .prop = FinishFlagProp(_framework, _clothShader, _poleShader)});
    }
    // Placed before they are inserted, so that none is drawn away from its item.
    _placeFlags();
    _insertFlags();
}

void FinishFlags::setLayer(vulo::LayerRef layer) {
    _layer = std::move(layer);
    _insertFlags();
}

void FinishFlags::reset() {
    // _time runs on through a reset, so the waving cloth does not jump.
    _finishedTime.reset();
    _clothShader->setFinishedMix(0);
    setOpacity(1);
}

void FinishFlags::update(double dt) {
    _time = _time.value_or(0) + dt;
    _clothShader->setTime(*_time);
    // 0.05 seconds after the finish the mix is 0.25, and from 0.2 seconds on it stays 1.
    if (_finishedTime) _clothShader->setFinishedMix(std::min((*_time - *_finishedTime) / BLEND_SECONDS, 1.0));
    _placeFlags();
}

void FinishFlags::setFinished(TimeClass timeClass) {
    _clothShader->setFinishedColor(colorOfClass(timeClass));
    _finishedTime = _time;
}

void FinishFlags::setSkySettings(const SkySettings& skySettings) const {
    _clothShader->setColors(skySettings.way.diffuseColor, skySettings.way.ambientColor);
    _clothShader->setLightAngle(skySettings.lightAngle);
    _clothShader->setWindSpeed(skySettings.cloud.speed);
}

void FinishFlags::setOpacity(double opacity) const {
    _clothShader->setOpacity(opacity);
    _poleShader->setOpacity(opacity);
}

void FinishFlags::_placeFlags() const {
    for (const Flag& flag : _flags) flag.prop.setLoc(getLoc3d(flag.item));
}

void FinishFlags::_insertFlags() {
    if (!_layer) return;
    for (Flag& flag : _flags) {
        if (flag.layer == _layer) continue;
        flag.prop.insertProps(*_layer);
        flag.layer = _layer;
    }
}

void FinishFlags::_removeFlags() {
    for (Flag& flag : _flags) {
        // The exchange empties flag.layer as it hands the layer over, so a second call finds
        // nothing to remove.
        if (flag.layer) flag.prop.removeProps(*std::exchange(flag.layer, nullptr));
    }
}

}  // namespace tovrick
