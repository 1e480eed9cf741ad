#pragma once

#include <functional>
#include <utility>

#include "engine/render/texture.h"

namespace vulo {

/// A texture that a layer is drawn into, in every frame that finds it on the engine's offscreen list.
/// It is not cleared, and the top of the layer ends up at v = 0. It has no depth buffer, and no
/// mipmaps, so that rendering it in every frame stays cheap.
class FrameBuffer : public Texture {
public:
    /// A gradient that is to be stretched wants `PixelFormat::Gradient`, and no dither in its own shader.
    FrameBuffer(PixelSize size, LayerRef layer, PixelFormat format = PixelFormat::Rgba)
        : Texture(size, format), _layer(std::move(layer)) {}

    [[nodiscard]] const LayerRef& layer() const { return _layer; }

    /// Called once the whole frame is drawn.
    std::function<void()> onRendered;

private:
    LayerRef _layer;
};

}  // namespace vulo
