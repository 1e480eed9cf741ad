#pragma once

#include "engine/render/detail/gl_object.h"
#include "engine/render/image.h"

namespace vulo::detail {

/// GL's name for the window's own framebuffer.
inline constexpr GLuint WINDOW_FRAMEBUFFER = 0;

/// A picture outside the window, the same way up, that can be drawn on and read as a texture.
class Canvas {
public:
    static constexpr GLenum FORMAT = GL_RGBA8;

    Canvas(PixelSize size, GlTally& tally);

    [[nodiscard]] PixelSize size() const { return _size; }
    [[nodiscard]] GLuint framebuffer() const { return _framebuffer.name(); }

    void bindAsTexture() const { glBindTexture(GL_TEXTURE_2D, _texture.name()); }

    /// Takes its picture from a framebuffer of the same size, resolving that one's samples.
    void copyFrom(const GlObject& framebuffer) const;
    /// Scaled to fit, between black bars.
    void copyToWindow(PixelSize window) const;

private:
    PixelSize _size;
    GlObject _texture;
    GlObject _framebuffer;
};

/// What a canvas or the window holds, made opaque.
[[nodiscard]] Image readPicture(GLuint framebuffer, PixelSize size);

}  // namespace vulo::detail
