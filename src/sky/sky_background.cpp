/*
 * Paints the gradient through a shader into a small buffer, which a backdrop prop shows at the
 * window's reference size. New settings only update the shader and queue the buffer; the prop
 * stays the same.
 */
#include "sky/sky_background.h"

#include "engine/render/frame_buffer.h"
#include "engine/scene/layer.h"
#include "framework/framework.h"
#include "sky/backdrop.h"
#include "sky/background_shader.h"

namespace tovrick {
namespace {

// A window 1080 high gets 512 rows, one of 768 gets 256, and one of 512 or less gets 128. It is
// asked once, at construction, so the buffer keeps its size from then on.
vulo::PixelSize bufferSizeFor(vulo::PixelSize window) {
    constexpr int width = 64;
    if (window.height > 1024) return {width, 512};
    return {width, window.height > 512 ? 256 : 128};
}

}  // namespace

SkyBackground::SkyBackground(Framework& framework)
    : _director(framework.director),
      _shader(framework.resources.getShader<BackgroundShader>()),
      _buffer(makePaintedBuffer(framework.engine, {.layerName = "skybackground",
                                                   .size = bufferSizeFor(framework.window.getWindowSize()),
                                                   .format = vulo::PixelFormat::Gradient,
                                                   .shader = _shader})),
      _prop(makeBackdrop(framework.engine, framework.window.getRefSize(), {_buffer})) {}

void SkyBackground::insertProps(vulo::Layer& layer) const {
    layer.insertProp(_prop);
}

void SkyBackground::setSkySettings(const SkySettings& skySettings) {
    _shader->setSkyGradient(skySettings.skyGradient);
    _director.queueFrameBufferTexture(_buffer);
}

}  // namespace tovrick
