/*
 * Keeps a scene's layers from the bottom up, with those that fade also in a second list, so that a
 * reset can turn just these white and move the transform node, if there is one, back to the
 * origin.
 */
#include "framework/scene.h"

#include "core/error.h"
#include "engine/scene/layer.h"

namespace tovrick {

void Scene::resetTransitionState() const {
    for (const vulo::LayerRef& layer : _fadeLayers) layer->setColor(Color::white);
    if (_transform) _transform->setLoc(0, 0);
}

vulo::LayerRef Scene::addLayer(vulo::LayerRef layer) {
    if (!layer) throw Error("Invalid layer");
    return _layerStack.emplace_back(std::move(layer));
}

void Scene::addLayers(std::span<const vulo::LayerRef> layers) {
    for (const vulo::LayerRef& layer : layers) addLayer(layer);
}

vulo::LayerRef Scene::addFadeLayer(vulo::LayerRef layer) {
    return _fadeLayers.emplace_back(addLayer(std::move(layer)));
}

}  // namespace tovrick
