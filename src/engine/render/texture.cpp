/*
 * Checks an image's size and byte count, then holds its pixels until takeImage moves them out.
 */
#include "engine/render/texture.h"

#include <utility>

#include "core/error.h"

namespace vulo {

using tovrick::Error;

Texture::Texture(PixelSize size, PixelFormat format) : _size(size), _format(format) {
    if (size.width < 1 || size.height < 1 || size.width > Image::MAX_SIDE || size.height > Image::MAX_SIDE) {
        throw Error("A texture cannot be {}x{}", size.width, size.height);
    }
}

Texture::Texture(Image image)
    : Texture(image.size, image.channels == 1 ? PixelFormat::Coverage : PixelFormat::Rgba) {
    const bool knownChannels = image.channels == 1 || image.channels == 4;
    // A 2x2 RGBA image must bring 2 * 2 * 4 = 16 bytes, and a coverage image of that size 4.
    if (!knownChannels || std::ssize(image.pixels) != _size.width * _size.height * image.channels) {
        throw Error("{} bytes are not {}x{} pixels of RGBA or coverage", image.pixels.size(), _size.width,
                    _size.height);
    }
    _image = std::move(image);
}

std::optional<Image> Texture::takeImage() {
    // A moved-from optional still holds a value, so a second call lands here. One that was never
    // filled passes, and gives nullopt.
    if (_image && _image->pixels.empty()) throw Error("A texture can be drawn by one renderer only");
    // What is left behind has no pixels.
    return std::move(_image);
}

}  // namespace vulo
