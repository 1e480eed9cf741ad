#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/types.h"

namespace vulo {

/// Eight-bit pixels in rows from the top.
struct Image {
    /// The longest side that is loaded.
    static constexpr int MAX_SIDE = 8192;

    PixelSize size;
    int channels = 4;  ///< RGBA, or 1 for coverage alone.
    std::vector<std::uint8_t> pixels;

    /// Reads a PNG as premultiplied RGBA, a grey one as coverage. Errors name the file.
    [[nodiscard]] static Image load(const std::string& path);
    /// Writes the bytes as they are.
    void savePng(const std::string& path) const;

    /// Coverage reads as premultiplied white. Throws outside the image.
    [[nodiscard]] Color at(int x, int y) const;
    /// The next mipmap level: each side halved, rounded down, but at least 1.
    [[nodiscard]] Image halved() const;
};

}  // namespace vulo
