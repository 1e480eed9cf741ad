/*
 * Draws part of a frame with four samples a pixel and blends the outcome over a picture. The order
 * is `begin`, then the draws with `setBlend`, then `layOver`, which resolves the samples into a
 * canvas and draws that as one triangle. Colour gathers in the sheet already multiplied by its
 * alpha, so laying it over takes a single blend.
 */
#include "engine/render/detail/multisampler.h"

#include "engine/render/detail/built_in_shaders.h"

namespace vulo::detail {
namespace {

constexpr GLsizei SAMPLES = 4;

}  // namespace

Multisampler::Multisampler(PixelSize size, GlTally& tally)
    : _resolved(size, tally),
      _framebuffer(GlKind::Framebuffer, tally),
      _color(GlKind::Renderbuffer, tally),
      _depth(GlKind::Renderbuffer, tally),
      _copyShader(makeCopyShader()),
      _copyProgram(*_copyShader, tally) {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.name());
    // A multisampled buffer can only be resolved into one of the same format, so this one shares
    // the canvas's.
    _attach(_color, GL_COLOR_ATTACHMENT0, Canvas::FORMAT);
    _attach(_depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24);
    requireCompleteFramebuffer();
}

void Multisampler::begin() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.name());
    // `glClear` obeys both the scissor and the depth mask, so what the last draw left there would
    // keep parts of the sheet from being cleared.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Multisampler::setBlend(Blend blend) {
    const GLenum kept = blend == Blend::Premultiplied ? GL_ONE_MINUS_SRC_ALPHA : GL_ZERO;
    glEnable(GL_BLEND);
    // Alpha starts at 1, from the clear colour, and each draw multiplies it by what it lets
    // through. A draw with alpha 0.25 leaves 0.75, and one with 0.5 on top leaves 0.375. An opaque
    // draw has to leave 0, which is why blending stays on for it too.
    glBlendFuncSeparate(GL_ONE, kept, GL_ZERO, kept);
}

void Multisampler::layOver(GLuint picture) {
    _resolved.copyFrom(_framebuffer);

    glBindFramebuffer(GL_FRAMEBUFFER, picture);
    for (const GLenum capability : {GL_SCISSOR_TEST, GL_DEPTH_TEST, GL_CULL_FACE}) glDisable(capability);
    glEnable(GL_BLEND);
    // The result is the sheet plus the picture times the sheet's alpha. The picture's own alpha is
    // kept.
    glBlendFuncSeparate(GL_ONE, GL_SRC_ALPHA, GL_ZERO, GL_ONE);
    glViewport(0, 0, _resolved.size().width, _resolved.size().height);
    _copyProgram.use(*_copyShader, {});
    glActiveTexture(GL_TEXTURE0);
    _resolved.bindAsTexture();
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindTexture(GL_TEXTURE_2D, 0);
}

void Multisampler::_attach(const GlObject& renderbuffer, GLenum attachment, GLenum format) const {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer.name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, SAMPLES, format, _resolved.size().width,
                                     _resolved.size().height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer.name());
}

}  // namespace vulo::detail
