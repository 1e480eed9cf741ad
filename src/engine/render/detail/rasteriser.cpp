#include "engine/render/detail/rasteriser.h"

#include <algorithm>

#include "engine/render/detail/built_in_shaders.h"
#include "engine/render/frame_buffer.h"
#include "engine/render/mesh.h"

namespace vulo::detail {
namespace {

void setEnabled(GLenum capability, bool enabled) {
    (enabled ? glEnable : glDisable)(capability);
}

bool usesDepth(const RenderState& render) {
    return render.depthTest || render.depthWrite;
}

/// From the first call that needs the multisampler to the last. A depth test needs it only once
/// something may have written depth.
std::span<const DrawCall> multisampledStretch(std::span<const DrawCall> calls) {
    const auto opens = [](const DrawCall& call) {
        return call.hasSlantedEdges || call.state.render.depthWrite;
    };
    const auto extends = [](const DrawCall& call) {
        return call.hasSlantedEdges || usesDepth(call.state.render);
    };
    std::span stretch(std::ranges::find_if(calls, opens), calls.end());
    while (!stretch.empty() && !extends(stretch.back())) stretch = stretch.first(stretch.size() - 1);
    return stretch;
}

/// GL's fixed-function state during one stretch of calls. Only what differs from the call before is set.
class FixedState {
public:
    /// A frame buffer's picture is drawn upside down, and has no `windowHeight`.
    explicit FixedState(std::optional<int> windowHeight) : _windowHeight(windowHeight) {
        glFrontFace(windowHeight ? GL_CCW : GL_CW);
        glEnable(GL_SCISSOR_TEST);
    }

    void apply(const DrawState& state) {
        const RenderState& render = state.render;
        if (!_last || state.viewport != _last->viewport) _place(glViewport, state.viewport);
        if (!_last || state.scissor != _last->scissor) _place(glScissor, state.scissor);
        if (!_last || render != _last->render) {
            setEnabled(GL_BLEND, render.blend == Blend::Premultiplied);
            setEnabled(GL_CULL_FACE, render.cull != Cull::None);
            glCullFace(render.cull == Cull::Front ? GL_FRONT : GL_BACK);
            setEnabled(GL_DEPTH_TEST, usesDepth(render));
            glDepthFunc(render.depthTest ? GL_LEQUAL : GL_ALWAYS);
            glDepthMask(render.depthWrite);
        }
        _last = &state;
    }

private:
    void _place(decltype(&glViewport) set, const PixelRect& rect) const {
        set(rect.left, _windowHeight ? *_windowHeight - rect.bottom : rect.top, rect.width(), rect.height());
    }

    std::optional<int> _windowHeight;
    const DrawState* _last = nullptr;
};

}  // namespace

Rasteriser::Rasteriser(PixelSize windowSize)
    : _windowSize(windowSize),
      _canvas(windowSize, _tally),
      _quads(_tally),
      _textures(_tally),
      _meshes(_tally),
      _programs(_tally),
      _quadShader(makeQuadShader()),
      _ditheringQuadShader(makeDitheringQuadShader()),
      _white(std::make_shared<Texture>(Image{.size = {1, 1}, .channels = 1, .pixels = {255}})),
      _painted(PixelRect::of(windowSize)) {
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);
    glDisable(GL_DITHER);
}

void Rasteriser::draw(const DrawList& list) {
    _textures.dropDead();
    _meshes.dropDead();
    _programs.dropDead();

    _quads.upload(list.quads());
    for (const Pass& pass : list.passes()) {
        if (const FrameBufferRef target = pass.target.lock()) {
            _textures.of(target).bindAsTarget();
            _submit(list.calls(pass), std::nullopt);
        } else {
            _drawWindow(pass.covered, list.calls(pass));
        }
    }
}

void Rasteriser::_drawWindow(const PixelRect& covered, std::span<const DrawCall> calls) {
    const int height = _canvas.size().height;
    const std::span smooth = multisampledStretch(calls);

    _canvas.bindAsTarget();
    _clearCanvas(covered, calls);
    _submit({calls.begin(), smooth.begin()}, height);
    if (!smooth.empty()) {
        if (!_multisampler) _multisampler.emplace(_canvas, _tally);
        _multisampler->takeOver();
        _submit(smooth, height);
        _multisampler->handBack();
        _submit({smooth.end(), calls.end()}, height);
    }
    _canvas.copyToWindow(_windowSize);
}

/// Only when something of the last frame would show otherwise.
void Rasteriser::_clearCanvas(const PixelRect& covered, std::span<const DrawCall> calls) {
    if (!covered.contains(_painted)) {
        glDisable(GL_SCISSOR_TEST);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    _painted = {};
    for (const DrawCall& call : calls) _painted = _painted.joinedWith(call.state.scissor);
}

void Rasteriser::_submit(std::span<const DrawCall> calls, std::optional<int> windowHeight) {
    FixedState fixed(windowHeight);
    for (const DrawCall& call : calls) {
        fixed.apply(call.state);
        const ShaderRef& shader = _shaderFor(call.state);
        _programs.of(shader).use(*shader, call.transforms);
        _bindTextures(call.state.textures);
        if (call.mesh) {
            _meshes.of(*call.mesh).draw(**call.mesh);
        } else {
            _quads.draw(call.firstQuad, call.quadCount);
        }
    }
}

void Rasteriser::_bindTextures(std::span<const TextureRef> textures) {
    GLenum unit = GL_TEXTURE0;
    for (const TextureRef& texture : textures) {
        glActiveTexture(unit++);
        _textures.of(texture ? texture : _white).bind();
    }
}

const ShaderRef& Rasteriser::_shaderFor(const DrawState& state) const {
    if (state.shader) return *state.shader;
    const TextureRef& texture = state.textures.front();
    return texture && texture->format() == PixelFormat::Gradient ? _ditheringQuadShader : _quadShader;
}

}  // namespace vulo::detail
