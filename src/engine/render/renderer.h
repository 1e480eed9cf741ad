#pragma once

#include <span>

#include "engine/render/texture.h"

namespace vulo {

/// What the last frame took, and what lives on the graphics card.
struct RenderStats {
    int drawCalls = 0;
    int gpuObjects = 0;
};

/// Draws frames, multisampled, into the window of the current GL context. When it does not rasterise
/// it does everything else (sorting, culling, batching, callbacks) and never calls GL.
class Renderer {
public:
    Renderer(PixelSize windowSize, bool rasterises);
    ~Renderer();

    void render(std::span<const FrameBufferRef> offscreen, std::span<const LayerRef> layers);

    [[nodiscard]] RenderStats stats() const;
    /// The last frame.
    [[nodiscard]] Image screenshot() const;
};

}  // namespace vulo
