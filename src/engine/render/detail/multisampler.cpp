#include "engine/render/detail/multisampler.h"

#include "engine/render/detail/built_in_shaders.h"

namespace vulo::detail {
namespace {

constexpr GLsizei SAMPLES = 4;

}  // namespace

Multisampler::Multisampler(const Canvas& canvas, GlTally& tally)
    : _canvas(canvas),
      _framebuffer(GlKind::Framebuffer, tally),
      _color(GlKind::Renderbuffer, tally),
      _depth(GlKind::Renderbuffer, tally),
      _copyShader(makeCopyShader()),
      _copyProgram(*_copyShader, tally) {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.name());
    _attach(_color, GL_COLOR_ATTACHMENT0, Canvas::FORMAT);
    _attach(_depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24);
    requireCompleteFramebuffer();
}

void Multisampler::takeOver() {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.name());
    for (const GLenum capability : {GL_SCISSOR_TEST, GL_DEPTH_TEST, GL_CULL_FACE, GL_BLEND})
        glDisable(capability);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);

    // GL cannot blit into a multisampled buffer.
    glViewport(0, 0, _canvas.size().width, _canvas.size().height);
    _copyProgram.use(*_copyShader, {});
    glActiveTexture(GL_TEXTURE0);
    _canvas.bindAsTexture();
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindTexture(GL_TEXTURE_2D, 0);
}

void Multisampler::handBack() const {
    _canvas.copyFrom(_framebuffer);
}

void Multisampler::_attach(const GlObject& renderbuffer, GLenum attachment, GLenum format) const {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer.name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, SAMPLES, format, _canvas.size().width,
                                     _canvas.size().height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer.name());
}

}  // namespace vulo::detail
