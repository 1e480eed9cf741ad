/*
 * Carries out a draw list with GL. `draw` uploads the quads of all passes at once, then submits
 * each pass to a texture or to the picture, and at the end copies the picture to the window if it
 * is held in a canvas. A picture pass is cut into up to three stretches, of which the middle one
 * goes through the multisampler. `_submit` runs every stretch, setting state, program and textures
 * before each call.
 */
#include "engine/render/detail/rasteriser.h"

#include <algorithm>

#include "engine/render/detail/built_in_shaders.h"
#include "engine/render/detail/heap.h"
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
    // Take a sky, a mesh that writes depth, a label, a sprite that tests depth, and an interface.
    // The mesh opens the stretch and the sprite ends it. The label between them is included,
    // because taking it out would change the drawing order.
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

/// A driver's shader compiler takes megabytes, and comes back by itself for the next program.
void releaseCompiler() {
    glReleaseShaderCompiler();
    returnFreedMemory();
}

/// GL's fixed-function state during one stretch of calls. Only what differs from the call before is set.
class FixedState {
public:
    FixedState(Target target, int pictureHeight) : _target(target), _pictureHeight(pictureHeight) {
        // Layers are flipped vertically for a frame buffer, which reverses the winding of their
        // triangles.
        glFrontFace(_isUpsideDown() ? GL_CW : GL_CCW);
        glEnable(GL_SCISSOR_TEST);
    }

    void apply(const DrawState& state) {
        const RenderState& render = state.render;
        if (!_last || state.viewport != _last->viewport) _place(glViewport, state.viewport);
        if (!_last || state.scissor != _last->scissor) _place(glScissor, state.scissor);
        if (!_last || render != _last->render) {
            _setBlend(render.blend);
            setEnabled(GL_CULL_FACE, render.cull != Cull::None);
            glCullFace(render.cull == Cull::Front ? GL_FRONT : GL_BACK);
            // GL writes depth only while the depth test is enabled. A call that writes without
            // testing therefore enables it with a comparison that always passes.
            setEnabled(GL_DEPTH_TEST, usesDepth(render));
            glDepthFunc(render.depthTest ? GL_LEQUAL : GL_ALWAYS);
            glDepthMask(render.depthWrite);
        }
        // Only the address is kept, so the calls must outlive this object.
        _last = &state;
    }

private:
    [[nodiscard]] bool _isUpsideDown() const { return _target == Target::FrameBuffer; }

    // GL counts rows from the bottom. In a picture 600 high, a rectangle from 100 to 150 starts at
    // 600 - 150 = 450. A frame buffer's content is already flipped, so there the top is used as it
    // is.
    void _place(decltype(&glViewport) set, const PixelRect& rect) const {
        set(rect.left, _isUpsideDown() ? rect.top : _pictureHeight - rect.bottom, rect.width(),
            rect.height());
    }

    void _setBlend(Blend blend) const {
        if (_target == Target::Multisampler) return Multisampler::setBlend(blend);
        setEnabled(GL_BLEND, blend == Blend::Premultiplied);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }

    Target _target;
    int _pictureHeight;
    const DrawState* _last = nullptr;
};

}  // namespace

Rasteriser::Rasteriser(PixelSize windowSize)
    : _pictureSize(windowSize),
      _windowSize(windowSize),
      _quads(_tally),
      _textures(_tally),
      _meshes(_tally),
      _programs(_tally),
      _quadShader(makeQuadShader()),
      _ditheringQuadShader(makeDitheringQuadShader()),
      _white(std::make_shared<Texture>(Image{.size = {1, 1}, .channels = 1, .pixels = {255}})) {
    // The alpha of 1 matters to the multisampler as well: in its sheet it means that the picture
    // shows through whole.
    glClearColor(0, 0, 0, 1);
    glDisable(GL_DITHER);
}

// The picture keeps the size it was made with. A canvas exists just while the window differs from
// it, and a change from one differing size to another keeps the same canvas.
void Rasteriser::setWindowSize(PixelSize size) {
    _windowSize = size;
    if (size == _pictureSize) {
        _canvas.reset();
    } else if (!_canvas) {
        _canvas.emplace(_pictureSize, _tally);
    }
}

void Rasteriser::draw(const DrawList& list) {
    _textures.dropDead();
    _meshes.dropDead();
    _programs.dropDead();

    // Counted after the dead programs are dropped. Otherwise one dropped and one compiled would
    // cancel out, and the compiler would not be released.
    const int programCount = _programCount();
    _quads.upload(list.quads());
    for (const Pass& pass : list.passes()) {
        if (const FrameBufferRef target = pass.target.lock()) {
            _textures.of(target).bindAsTarget();
            _submit(list.calls(pass), Target::FrameBuffer);
        } else {
            _drawPicture(pass.covered, list.calls(pass));
        }
    }
    if (_canvas) _canvas->copyToWindow(_windowSize);
    if (_programCount() > programCount) releaseCompiler();
}

void Rasteriser::_drawPicture(const PixelRect& covered, std::span<const DrawCall> calls) {
    glBindFramebuffer(GL_FRAMEBUFFER, _picture());
    // A picture that the pass covers whole needs no clearing. The scissor goes off first because
    // `glClear` obeys it.
    if (!covered.contains(PixelRect::of(_pictureSize))) {
        glDisable(GL_SCISSOR_TEST);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    const std::span smooth = multisampledStretch(calls);
    _submit({calls.begin(), smooth.begin()}, Target::Picture);
    // The stretch is empty only if no call opens one, since a call that opens it also passes the
    // test that trims its end. It then starts at the end of `calls`, and the submit above has
    // drawn everything.
    if (smooth.empty()) return;

    if (!_multisampler) _multisampler.emplace(_pictureSize, _tally);
    _multisampler->begin();
    _submit(smooth, Target::Multisampler);
    _multisampler->layOver(_picture());
    // `layOver` has left the picture bound as the target. It also changed blending, viewport and
    // more, which is harmless because each submit starts with a fresh `FixedState` that sets
    // everything for its first call.
    _submit({smooth.end(), calls.end()}, Target::Picture);
}

int Rasteriser::_programCount() const {
    // The multisampler compiles a program of its own, outside the cache.
    return _programs.size() + (_multisampler ? 1 : 0);
}

void Rasteriser::_submit(std::span<const DrawCall> calls, Target target) {
    FixedState fixed(target, _pictureSize.height);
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
        // The unit has to be active before the texture is looked up: making a new one binds it for
        // the upload, which would otherwise replace the texture of the unit before.
        glActiveTexture(unit++);
        _textures.of(texture ? texture : _white).bind();
    }
}

const ShaderRef& Rasteriser::_shaderFor(const DrawState& state) const {
    if (state.shader) return *state.shader;
    // A call without a shader must have at least one texture entry, though that entry may be null.
    const TextureRef& texture = state.textures.front();
    return texture && texture->format() == PixelFormat::Gradient ? _ditheringQuadShader : _quadShader;
}

}  // namespace vulo::detail
