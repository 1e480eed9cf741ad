#pragma once

#include <string>
#include <vector>

#include "engine/render/texture.h"

namespace tovrick {

/// A quad of that size around the origin, which replaces whatever is below it.
[[nodiscard]] vulo::PropRef makeBackdrop(vulo::Engine& engine, V2 size,
                                         std::vector<vulo::TextureRef> textures);

/// A texture that one shader paints whole, whenever it is queued with the director.
struct PaintedBuffer {
    std::string layerName;
    vulo::PixelSize size;
    vulo::PixelFormat format = vulo::PixelFormat::Rgba;
    vulo::ShaderRef shader;
    /// What the shader reads, from texture unit 1 on.
    std::vector<vulo::TextureRef> textures;
};

[[nodiscard]] vulo::FrameBufferRef makePaintedBuffer(vulo::Engine& engine, PaintedBuffer description);

}  // namespace tovrick
