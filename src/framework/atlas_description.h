#pragma once

#include <map>
#include <string>
#include <string_view>

#include "framework/atlas_quad.h"

namespace tovrick {

struct AtlasFrame {
    AtlasQuad quad;
    /// The part of the source image that was packed, in its pixels from the bottom left.
    Rect rect;
    /// Of the whole source image.
    V2 size;
};

/// What a packer's ".script" file says about an atlas.
struct AtlasDescription {
    std::string texture;
    std::map<std::string, AtlasFrame, std::less<>> frames;

    /// The text is `return { key = value, ... }`. It is read as data, and errors name `source`.
    [[nodiscard]] static AtlasDescription parse(std::string_view text, const std::string& source);
};

}  // namespace tovrick
