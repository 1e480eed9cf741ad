#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "core/error.h"
#include "engine/render/texture.h"

namespace vulo {

namespace detail {
class DrawList;
class Rasteriser;
}  // namespace detail

/// What the last frame took, and what lives on the graphics card.
struct RenderStats {
    /// The scene's own. A frame that is multisampled takes one more.
    int drawCalls = 0;
    int gpuObjects = 0;
};

/// Draws frames into the window of the current GL context. Meshes and slanted quads are multisampled;
/// the edges of upright quads may fall on whole pixels instead. When it does not rasterise it does
/// everything else (sorting, culling, batching, callbacks) and never calls GL.
/// It owns everything on the graphics card, so it must go before its context; what it drew may outlive both.
class Renderer {
public:
    /// Gets what escapes from a callback. The other callbacks go on.
    using ErrorHandler = std::function<void(const tovrick::Error&)>;

    Renderer(PixelSize windowSize, bool rasterises, ErrorHandler onError);
    ~Renderer();

    /// The picture keeps its first size, and is shown as large as it fits between black bars.
    void setWindowSize(PixelSize size);

    /// The `onRendered` and `onDraw` callbacks come last, and may change both lists.
    void render(std::span<const FrameBufferRef> offscreen, std::span<const LayerRef> layers);

    [[nodiscard]] RenderStats stats() const;
    /// The last frame, unless a swap of the window's buffers has taken it. Throws when it does not rasterise.
    [[nodiscard]] Image screenshot() const;

private:
    void _runCallbacks();
    void _notify(const std::function<void()>& callback) const;

    PixelSize _windowSize;
    ErrorHandler _onError;
    std::unique_ptr<detail::DrawList> _drawList;
    std::unique_ptr<detail::Rasteriser> _rasteriser;

    /// Those who are owed a callback for this frame.
    std::vector<FrameBufferRef> _rendered;
    std::vector<PropRef> _reached;
};

}  // namespace vulo
