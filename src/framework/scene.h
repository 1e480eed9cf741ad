#pragma once

#include <span>
#include <vector>

#include "engine/types.h"
#include "framework/input_event.h"

namespace tovrick {

/// A screen, or something that lies over one. The Director stacks scenes without owning them.
class Scene {
public:
    struct Options {
        /// Nothing below it is drawn, updated or offered input.
        bool fullscreen = false;
        /// What lies below is drawn and updated, but offered no input.
        bool modal = false;
    };

    explicit Scene(Options options) : _options(options) {}
    virtual ~Scene() = default;
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    [[nodiscard]] bool isFullscreen() const { return _options.fullscreen; }
    [[nodiscard]] bool isModal() const { return _options.modal; }
    /// From the bottom up.
    [[nodiscard]] std::span<const vulo::LayerRef> layerStack() const { return _layerStack; }
    /// The layers that transitions fade, and that are drawn while the scene is on its way in.
    [[nodiscard]] std::span<const vulo::LayerRef> fadeLayers() const { return _fadeLayers; }
    /// The node that slides move, if the scene has one.
    [[nodiscard]] const vulo::NodeRef& transform() const { return _transform; }

    /// Undoes any fade or slide: the scene is fully shown and in its place.
    void resetTransitionState() const;

    virtual void update(double /*dt*/) {}
    virtual void onAdd() {}
    virtual void onFocus() {}
    virtual void onUnfocus() {}
    virtual void onRemove() {}
    virtual void handleTouchOrMouseLeft(InputEvent& /*event*/) {}
    virtual void handleMouseMove(InputEvent& /*event*/) {}
    virtual void handleMouseRight(InputEvent& /*event*/) {}
    virtual void handleMouseWheel(InputEvent& /*event*/) {}
    virtual void handleKeyDown(InputEvent& /*event*/) {}
    virtual void handleKeyUp(InputEvent& /*event*/) {}
    virtual void handleBackButtonPressed(InputEvent& /*event*/) {}

protected:
    /// Both put the layer on top, and hand it back.
    vulo::LayerRef addLayer(vulo::LayerRef layer);
    vulo::LayerRef addFadeLayer(vulo::LayerRef layer);
    void addLayers(std::span<const vulo::LayerRef> layers);
    void setTransform(vulo::NodeRef node) { _transform = std::move(node); }

private:
    Options _options;
    std::vector<vulo::LayerRef> _layerStack;
    std::vector<vulo::LayerRef> _fadeLayers;
    vulo::NodeRef _transform;
};

}  // namespace tovrick
