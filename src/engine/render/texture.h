#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/types.h"

namespace vulo {

/// Eight-bit pixels in rows from the top.
struct Image {
    PixelSize size;
    int channels = 4;  ///< RGBA, or 1 for coverage alone.
    std::vector<std::uint8_t> pixels;

    /// Reads a PNG as premultiplied RGBA, a grey one as coverage. Errors name the file.
    [[nodiscard]] static Image load(const std::string& path);
    void savePng(const std::string& path) const;
    [[nodiscard]] Color at(int x, int y) const;
};

/// Mipmapped and trilinear, with v = 0 at the image's top. Like every drawing resource it needs no
/// window to be made: it moves to the graphics card when first drawn.
class Texture {
public:
    explicit Texture(Image image);
    virtual ~Texture();

    [[nodiscard]] PixelSize size() const;
};

}  // namespace vulo
