#pragma once

#include "engine/render/detail/gl_object.h"
#include "engine/render/image.h"

namespace vulo::detail {

/// Where a frame is put together. Unlike the window's own buffer it keeps its picture once that is
/// shown, and it can be read as a texture.
class Canvas {
public:
    /// Its alpha means nothing, but a software renderer copies this format faster than plain RGB.
    static constexpr GLenum FORMAT = GL_RGBA8;

    Canvas(PixelSize size, GlTally& tally);

    [[nodiscard]] PixelSize size() const { return _size; }

    void bindAsTarget() const { glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.name()); }
    void bindAsTexture() const { glBindTexture(GL_TEXTURE_2D, _texture.name()); }

    /// Takes its picture from a framebuffer of the same size, resolving that one's samples.
    void copyFrom(const GlObject& framebuffer) const;
    /// In a window of another size the picture is scaled to fit, between black bars.
    void copyToWindow(PixelSize window) const;
    [[nodiscard]] Image read() const;

private:
    PixelSize _size;
    GlObject _texture;
    GlObject _framebuffer;
};

}  // namespace vulo::detail
