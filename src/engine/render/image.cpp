/*
 * Loads PNG files into tightly packed eight-bit pixels, writes them back, and samples and shrinks
 * them. Loading checks the signature, then the header's size, and only then decodes and
 * premultiplies. Everything that addresses a pixel goes through `offsetOf`, so rows have no
 * padding anywhere.
 */
#include "engine/render/image.h"

#include <limits>
#include <memory>
#include <span>

#include <stb_image.h>
#include <stb_image_write.h>

#include "core/error.h"
#include "core/files.h"

namespace vulo {
namespace {

using tovrick::Error;

constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1a\n";

// In an RGBA image 10 pixels wide, (3, 2) lies at (2 * 10 + 3) * 4 = 92. With x = 0 and y = height
// it gives the size of the whole image in bytes.
std::size_t offsetOf(const Image& image, int x, int y) {
    return (std::size_t(y) * std::size_t(image.size.width) + std::size_t(x)) * std::size_t(image.channels);
}

void premultiply(std::span<std::uint8_t> rgba) {
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        const int alpha = rgba[i + 3];
        // Adding 127 rounds to the nearest: 200 at alpha 128 becomes 25727 / 255 = 100. Alpha 255
        // leaves a channel as it was, and alpha 0 clears it.
        for (std::uint8_t& channel : rgba.subspan(i, 3))
            channel = std::uint8_t((channel * alpha + 127) / 255);
    }
}

}  // namespace

Image Image::load(const std::string& path) {
    const std::string file = tovrick::readFile(path);
    // stb_image also decodes other formats, so the signature is what limits this to PNG. It takes
    // the length as an int, hence the size limit.
    if (!file.starts_with(PNG_SIGNATURE) || file.size() > std::numeric_limits<int>::max()) {
        throw Error("Image {} is not a PNG", path);
    }
    const auto* bytes = reinterpret_cast<const stbi_uc*>(file.data());
    const int length = int(file.size());

    // The header alone is read first, so that an absurd size never becomes an allocation.
    Image image;
    auto& [width, height] = image.size;
    int channelsInFile = 0;
    if (!stbi_info_from_memory(bytes, length, &width, &height, &channelsInFile)) {
        throw Error("Image {} has a damaged header", path);
    }
    if (width > MAX_SIDE || height > MAX_SIDE)
        throw Error("Image {} is too large: {}x{}", path, width, height);

    // Grey with alpha has two channels and is expanded to RGBA like the colour formats.
    image.channels = channelsInFile == 1 ? 1 : 4;
    // The pointer frees stb's buffer even if the copy below throws.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        stbi_load_from_memory(bytes, length, &width, &height, &channelsInFile, image.channels),
        &stbi_image_free);
    if (!decoded) throw Error("Image {} is damaged or cut short", path);

    image.pixels.assign(decoded.get(), decoded.get() + offsetOf(image, 0, height));
    if (image.channels == 4) premultiply(image.pixels);
    return image;
}

void Image::savePng(const std::string& path) const {
    std::string file;
    // The encoder's output is gathered in memory, so a failed encoding throws before the file is
    // touched.
    const auto append = [](void* context, void* data, int length) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), std::size_t(length));
    };
    // The final 0 is the stride, which tells stb that the rows are tightly packed.
    if (!stbi_write_png_to_func(append, &file, size.width, size.height, channels, pixels.data(), 0)) {
        throw Error("Could not encode image {}", path);
    }
    if (const auto result = tovrick::writeStringToFile(path, file); !result) {
        throw Error("Could not write image {}: {}", path, result.error);
    }
}

Color Image::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= size.width || y >= size.height) {
        throw Error("No pixel ({}, {}) in an image of {}x{}", x, y, size.width, size.height);
    }
    const std::uint8_t* pixel = &pixels[offsetOf(*this, x, y)];
    // With one channel every index reads the same byte, so coverage 255 gives opaque white.
    const auto channel = [&](int i) { return pixel[channels == 1 ? 0 : i] / 255.0; };
    return {channel(0), channel(1), channel(2), channel(3)};
}

Image Image::halved() const {
    Image half{.size = {std::max(size.width / 2, 1), std::max(size.height / 2, 1)}, .channels = channels};
    half.pixels.resize(offsetOf(half, 0, half.size.height));

    // A side of one pixel has no neighbour, so the step is 0 and the same pixel is counted twice
    // instead of reading past the end.
    const std::size_t right = size.width > 1 ? offsetOf(*this, 1, 0) : 0;
    const std::size_t down = size.height > 1 ? offsetOf(*this, 0, 1) : 0;
    std::uint8_t* out = half.pixels.data();
    for (int y = 0; y < half.size.height; ++y) {
        // Rows are taken in pairs. An odd last row or column is left out: a width of 5 gives 2
        // pixels, made from columns 0 to 3.
        const std::uint8_t* in = &pixels[offsetOf(*this, 0, 2 * y)];
        // The channel loop has already moved `in` by one pixel; adding `right` skips the second of
        // the pair.
        for (int x = 0; x < half.size.width; ++x, in += right) {
            for (int channel = 0; channel < half.channels; ++channel, ++in) {
                *out++ = std::uint8_t((in[0] + in[right] + in[down] + in[down + right] + 2) / 4);
            }
        }
    }
    return half;
}

}  // namespace vulo
