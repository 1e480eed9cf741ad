#pragma once

#include <optional>

#include "engine/render/image.h"
#include "engine/types.h"

namespace vulo {

enum class PixelFormat {
    Rgba,
    /// One channel, which reads as premultiplied white.
    Coverage,
    /// Opaque, with ten bits a channel. The built-in shader dithers it, so a slow ramp shows no bands
    /// however far it is stretched.
    Gradient,
};

/// Mipmapped and trilinear, with v = 0 at the image's top, and clamped to its edges. Like every drawing
/// resource it needs no window to be made: it moves to the graphics card when first drawn.
class Texture {
public:
    explicit Texture(Image image);
    virtual ~Texture() = default;

    [[nodiscard]] PixelSize size() const { return _size; }
    [[nodiscard]] PixelFormat format() const { return _format; }

    /// Saves a quarter of the memory of a texture that is never drawn small. Due before it is first drawn.
    void omitMipmaps() { _hasMipmaps = false; }
    [[nodiscard]] bool hasMipmaps() const { return _image && _hasMipmaps; }

    /// Hands the pixels over to the renderer, and keeps no copy: only one renderer can draw a texture.
    /// A frame buffer has none.
    [[nodiscard]] std::optional<Image> takeImage();

protected:
    Texture(PixelSize size, PixelFormat format);

private:
    PixelSize _size;
    PixelFormat _format;
    bool _hasMipmaps = true;
    std::optional<Image> _image;
};

}  // namespace vulo
