#pragma once

#include <functional>

#include "engine/render/texture.h"

namespace vulo {

/// A texture that a layer is drawn into, in every frame that finds it on the engine's offscreen list.
/// It is not cleared, and the top of the layer ends up at v = 0.
class FrameBuffer : public Texture {
public:
    FrameBuffer(PixelSize size, LayerRef layer);

    std::function<void()> onRendered;
};

}  // namespace vulo
