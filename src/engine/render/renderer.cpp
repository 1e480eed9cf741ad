/*
 * Turns layers into a draw list, rasterises it if there is a rasteriser, and then runs the
 * callbacks. Each frame refills the draw list and the two lists of those owed a callback. The draw
 * list is kept after the frame so that `stats` can still count its calls.
 */
#include "engine/render/renderer.h"

#include <utility>

#include "engine/render/detail/draw_list.h"
#include "engine/render/detail/layer_painter.h"
#include "engine/render/detail/rasteriser.h"
#include "engine/render/frame_buffer.h"

namespace vulo {

Renderer::Renderer(PixelSize windowSize, bool rasterises, ErrorHandler onError)
    : _windowSize(windowSize),
      _onError(std::move(onError)),
      _drawList(std::make_unique<detail::DrawList>()),
      _rasteriser(rasterises ? std::make_unique<detail::Rasteriser>(windowSize) : nullptr) {}

// Defined here because the header only forward-declares the types that the unique_ptrs delete.
Renderer::~Renderer() = default;

void Renderer::setWindowSize(PixelSize size) {
    // `_windowSize` is left alone, so layers are still painted for the first size.
    if (_rasteriser) _rasteriser->setWindowSize(size);
}

void Renderer::render(std::span<const FrameBufferRef> offscreen, std::span<const LayerRef> layers) {
    _drawList->clear();
    _reached.clear();
    // Copied, since a callback may change the caller's list while `_runCallbacks` walks this one.
    _rendered.assign(offscreen.begin(), offscreen.end());

    // Offscreen passes go first, so the window's layers can show what they drew in this frame.
    for (const FrameBufferRef& buffer : offscreen) {
        _drawList->beginPass(buffer);
        detail::LayerPainter(*buffer->layer(), buffer->size(), *_drawList).paint(_reached);
    }
    // No buffer means the window.
    _drawList->beginPass(nullptr);
    for (const LayerRef& layer : layers)
        detail::LayerPainter(*layer, _windowSize, *_drawList).paint(_reached);
    _drawList->finish();

    if (_rasteriser) _rasteriser->draw(*_drawList);
    _runCallbacks();
}

void Renderer::_runCallbacks() {
    for (const FrameBufferRef& buffer : _rendered) _notify(buffer->onRendered);
    _rendered.clear();
    for (const PropRef& prop : _reached) _notify(prop->onDraw);
    _reached.clear();
}

void Renderer::_notify(const std::function<void()>& callback) const {
    try {
        // A copy, since a callback may replace itself.
        if (const std::function<void()> copy = callback) copy();
    } catch (...) {
        _onError(tovrick::Error::current());
    }
}

RenderStats Renderer::stats() const {
    return {.drawCalls = _drawList->callCount(), .gpuObjects = _rasteriser ? _rasteriser->objectCount() : 0};
}

Image Renderer::screenshot() const {
    if (!_rasteriser) throw tovrick::Error("There is no picture: this renderer does not rasterise");
    return _rasteriser->screenshot();
}

}  // namespace vulo
