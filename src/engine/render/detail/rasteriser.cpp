#include "engine/render/detail/rasteriser.h"

#include <algorithm>

#include "engine/render/detail/quad_shaders.h"
#include "engine/render/frame_buffer.h"
#include "engine/render/mesh.h"

namespace vulo::detail {
namespace {

void setEnabled(GLenum capability, bool enabled) {
    (enabled ? glEnable : glDisable)(capability);
}

/// GL's fixed-function state during one pass. Only what differs from the call before is set.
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
            _applyDepth(render);
        }
        _last = &state;
    }

private:
    void _place(decltype(&glViewport) set, const PixelRect& rect) const {
        set(rect.left, _windowHeight ? *_windowHeight - rect.bottom : rect.top, rect.width(), rect.height());
    }

    /// Until something has written depth every test would pass, so none is made.
    void _applyDepth(const RenderState& render) {
        _depthWritten = _depthWritten || render.depthWrite;
        setEnabled(GL_DEPTH_TEST, render.depthWrite || (render.depthTest && _depthWritten));
        glDepthFunc(render.depthTest ? GL_LEQUAL : GL_ALWAYS);
        glDepthMask(render.depthWrite);
    }

    std::optional<int> _windowHeight;
    const DrawState* _last = nullptr;
    bool _depthWritten = false;
};

}  // namespace

Rasteriser::Rasteriser(PixelSize windowSize)
    : _window(windowSize, _tally),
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
            _drawOffscreen(target, list.calls(pass));
        } else {
            _drawWindow(pass.covered, list.calls(pass));
        }
    }
}

Image Rasteriser::screenshot() const {
    glDisable(GL_SCISSOR_TEST);
    return _window.read();
}

void Rasteriser::_drawOffscreen(const FrameBufferRef& target, std::span<const DrawCall> calls) {
    _textures.of(target).bindAsTarget();
    FixedState fixed(std::nullopt);
    for (const DrawCall& call : calls) {
        fixed.apply(call.state);
        _submit(call);
    }
}

void Rasteriser::_drawWindow(const PixelRect& covered, std::span<const DrawCall> calls) {
    const bool depth =
        std::ranges::any_of(calls, [](const DrawCall& call) { return call.state.render.depthWrite; });
    _window.bind(depth);
    _clearWindow(covered, depth);

    FixedState fixed(_window.size().height);
    for (const DrawCall& call : calls) {
        _painted = _painted.joinedWith(call.state.scissor);
        fixed.apply(call.state);
        _submit(call);
    }
    glDisable(GL_SCISSOR_TEST);
    _window.present();
}

/// Colour is only cleared when something of the last frame would show otherwise.
void Rasteriser::_clearWindow(const PixelRect& covered, bool depth) {
    const bool color = !covered.contains(_painted);
    _painted = {};
    if (!color && !depth) return;
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear((color ? GL_COLOR_BUFFER_BIT : 0) | (depth ? GL_DEPTH_BUFFER_BIT : 0));
}

void Rasteriser::_submit(const DrawCall& call) {
    const ShaderRef& shader = _shaderFor(call.state);
    _programs.of(shader).use(*shader, call.transforms);
    _bindTextures(call.state.textures);
    if (call.mesh) {
        _meshes.of(*call.mesh).draw(**call.mesh);
    } else {
        _quads.draw(call.firstQuad, call.quadCount);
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
