/*
 * Renders into a texture through a framebuffer, and moves pictures between framebuffers by
 * blitting or into memory by reading. The methods change GL's framebuffer bindings and, when
 * blitting, the scissor test, and do not restore what was set before.
 */
#include "engine/render/detail/canvas.h"

#include <algorithm>
#include <cmath>

namespace vulo::detail {
namespace {

void bindForBlit(GLuint from, GLuint to) {
    // Blits and clears are both cut to the scissor rectangle.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
}

// GL delivers the bottom row first. Of five rows, 0 and 4 then 1 and 3 are swapped, and the middle
// one stays.
void flipRows(Image& image) {
    const std::ptrdiff_t rowBytes = image.size.width * image.channels;
    const auto row = [&](int y) { return image.pixels.begin() + y * rowBytes; };
    for (int y = 0; y < image.size.height / 2; ++y) {
        std::swap_ranges(row(y), row(y + 1), row(image.size.height - 1 - y));
    }
}

}  // namespace

Canvas::Canvas(PixelSize size, GlTally& tally)
    : _size(size), _texture(GlKind::Texture, tally), _framebuffer(GlKind::Framebuffer, tally) {
    bindAsTexture();
    glTexStorage2D(GL_TEXTURE_2D, 1, FORMAT, size.width, size.height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture.name(), 0);
    // Checks the framebuffer bound just above. If it throws, the members already built release
    // their GL objects.
    requireCompleteFramebuffer();
}

void Canvas::copyFrom(const GlObject& framebuffer) const {
    const auto [width, height] = _size;
    bindForBlit(framebuffer.name(), _framebuffer.name());
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Canvas::copyToWindow(PixelSize window) const {
    const auto [width, height] = _size;
    // The tighter direction decides. A 1600x900 canvas in an 800x600 window gets a scale of 0.5
    // and `bottom` = (600 - 450) / 2 = 75, so it fills rows 75 to 525.
    const double scale = std::min(double(window.width) / width, double(window.height) / height);
    const auto left = GLint(std::lround((window.width - width * scale) / 2));
    const auto bottom = GLint(std::lround((window.height - height * scale) / 2));

    bindForBlit(framebuffer(), WINDOW_FRAMEBUFFER);
    // Must follow `bindForBlit`, which makes the window the target and lifts the scissor.
    if (left > 0 || bottom > 0) glClear(GL_COLOR_BUFFER_BIT);
    glBlitFramebuffer(0, 0, width, height, left, bottom, window.width - left, window.height - bottom,
                      GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, WINDOW_FRAMEBUFFER);
}

Image readPicture(GLuint framebuffer, PixelSize size) {
    Image image{.size = size};
    image.pixels.resize(std::size_t(size.width) * std::size_t(size.height) * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    flipRows(image);
    for (std::size_t alpha = 3; alpha < image.pixels.size(); alpha += 4) image.pixels[alpha] = 255;
    return image;
}

}  // namespace vulo::detail
