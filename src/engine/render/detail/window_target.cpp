/*
 * Keeps a frame in a multisampled framebuffer of its own and brings it to the window or into an
 * image. When the window has the frame's size, the samples are resolved straight into it.
 * Otherwise they are resolved into a plain buffer first, and that is scaled into the window with
 * its proportions kept. The frame's samples are only read by this, so `read` can follow `present`.
 */
#include "engine/render/detail/window_target.h"

#include <algorithm>
#include <cmath>

namespace vulo::detail {
namespace {

constexpr GLsizei SAMPLES = 4;

/// Samples can only be resolved into a buffer of their own format.
GLenum windowFormat() {
    GLint alphaBits = 0;
    // The query answers for the framebuffer that is bound, so the window's has to be bound first.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
    return alphaBits > 0 ? GL_RGBA8 : GL_RGB8;
}

void flipAndMakeOpaque(Image& image) {
    const std::ptrdiff_t rowBytes = image.size.width * image.channels;
    const auto row = [&](int y) { return image.pixels.begin() + y * rowBytes; };
    // GL delivers the lowest row first. With a height of 5, rows 0 and 4 and rows 1 and 3 change
    // places, and the middle one stays.
    for (int y = 0; y < image.size.height / 2; ++y) {
        std::swap_ranges(row(y), row(y + 1), row(image.size.height - 1 - y));
    }
    // Alpha is every fourth byte, so the image must have four channels.
    for (std::size_t alpha = 3; alpha < image.pixels.size(); alpha += 4) image.pixels[alpha] = 255;
}

}  // namespace

WindowTarget::WindowTarget(PixelSize size, GlTally& tally)
    : _size(size),
      _windowSize(size),
      _tally(tally),
      _colorFormat(windowFormat()),
      _framebuffer(GlKind::Framebuffer, tally),
      _color(GlKind::Renderbuffer, tally) {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.name());
    _attach(_color, GL_COLOR_ATTACHMENT0, _colorFormat, SAMPLES);
}

void WindowTarget::bind(bool withDepth) {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.name());
    // Depth storage is made by the first call that asks for it. It stays attached from then on,
    // also for calls that do not.
    if (withDepth && !_depth) {
        _attach(_depth.emplace(GlKind::Renderbuffer, _tally), GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24,
                SAMPLES);
    }
}

void WindowTarget::present() {
    if (_windowSize == _size) {
        _resolveInto(0);
    } else {
        _presentScaled();
    }
}

/// The window's own pixels are undefined once they are shown, so the samples are resolved again.
Image WindowTarget::read() const {
    // Made for this one call and released with it, unlike `_unscaled`, which is kept between
    // frames.
    const PlainBuffer resolved(*this);
    _resolveInto(resolved.framebuffer.name());

    Image image{.size = _size};
    image.pixels.resize(std::size_t(_size.width) * std::size_t(_size.height) * 4);
    glReadPixels(0, 0, _size.width, _size.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    flipAndMakeOpaque(image);
    return image;
}

WindowTarget::PlainBuffer::PlainBuffer(const WindowTarget& target)
    : framebuffer(GlKind::Framebuffer, target._tally), color(GlKind::Renderbuffer, target._tally) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.name());
    // Zero samples make an ordinary buffer, in the same format as the multisampled one so that it
    // can be resolved into.
    target._attach(color, GL_COLOR_ATTACHMENT0, target._colorFormat, 0);
}

void WindowTarget::_presentScaled() {
    if (!_unscaled) _unscaled.emplace(*this);
    // GL ES does not scale while it resolves, so this takes two steps. Afterwards the plain buffer
    // is bound for reading, and the line that binds the window below changes the draw side alone.
    _resolveInto(_unscaled->framebuffer.name());

    const auto [width, height] = _windowSize;
    // The smaller ratio makes the whole frame fit. For 800 by 600 in a window of 1920 by 1080 that
    // is 1.8, not 2.4: the frame becomes 1440 wide, with a bar of 240 on either side.
    const double scale = std::min(double(width) / _size.width, double(height) / _size.height);
    const auto left = GLint(std::lround((width - _size.width * scale) / 2));
    const auto bottom = GLint(std::lround((height - _size.height * scale) / 2));
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glBlitFramebuffer(0, 0, _size.width, _size.height, left, bottom, width - left, height - bottom,
                      GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Works on the framebuffer that is bound at the time, so callers bind theirs first.
void WindowTarget::_attach(const GlObject& renderbuffer, GLenum attachment, GLenum format,
                           GLsizei samples) const {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer.name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, _size.width, _size.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer.name());
    requireCompleteFramebuffer();
}

void WindowTarget::_resolveInto(GLuint framebuffer) const {
    const auto [width, height] = _size;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer.name());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // Resolving needs the same rectangle on both sides.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // Leaves the destination bound for reading too, which `glReadPixels` in `read` and the scaling
    // blit in `_presentScaled` depend on.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

}  // namespace vulo::detail
