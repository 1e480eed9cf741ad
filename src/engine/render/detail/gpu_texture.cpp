/*
 * Puts a texture's image into GL storage, which later draws can read from or write into. The
 * constructor takes the image out of the texture and makes the smaller levels on the processor.
 * The framebuffer for drawing into the texture is made by the first `bindAsTarget` and then kept.
 */
#include "engine/render/detail/gpu_texture.h"

#include <bit>

#include "engine/render/detail/heap.h"

namespace vulo::detail {
namespace {

GLenum storageOf(PixelFormat format) {
    if (format == PixelFormat::Coverage) return GL_R8;
    return format == PixelFormat::Gradient ? GL_RGB10_A2 : GL_RGBA8;
}

/// The levels are made here because a software driver would first have to compile shaders for it.
void uploadWithMipmaps(Image image, int levels) {
    // Rows come without padding. GL's default alignment of four would misread a one-channel image
    // whose width is not a multiple of four.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int level = 0; level < levels; ++level) {
        if (level > 0) image = image.halved();
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, image.size.width, image.size.height,
                        image.channels == 1 ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    }
}

}  // namespace

GpuTexture::GpuTexture(Texture& texture, GlTally& tally) : _tally(tally), _texture(GlKind::Texture, tally) {
    std::optional<Image> image = texture.takeImage();
    const auto [width, height] = texture.size();
    // One level for each halving down to a single pixel: 256 by 100 has a bit width of 9, for 256,
    // 128 and so on to 1.
    const int levels = texture.hasMipmaps() ? int(std::bit_width(unsigned(std::max(width, height)))) : 1;

    bind();
    glTexStorage2D(GL_TEXTURE_2D, levels, storageOf(texture.format()), width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (texture.format() == PixelFormat::Coverage) {
        // Coverage is stored in red alone. Read through this swizzle, 0.5 becomes 0.5 in all four
        // channels, which is half-covered white in premultiplied form.
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
    }
    if (!image) return;
    uploadWithMipmaps(std::move(*image), levels);
    returnFreedMemory();
}

void GpuTexture::bindAsTarget() {
    const bool isNew = !_framebuffer;
    if (isNew) _framebuffer.emplace(GlKind::Framebuffer, _tally);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer->name());
    if (!isNew) return;
    // The attachment is part of the framebuffer object, so it is made and checked just once.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture.name(), 0);
    requireCompleteFramebuffer();
}

}  // namespace vulo::detail
