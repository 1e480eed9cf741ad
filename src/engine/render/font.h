#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/render/quad.h"
#include "engine/types.h"

namespace vulo {

/// Lengths are in line heights.
struct Glyph {
    /// From the pen, at the top of the line, with y up. Empty for a blank.
    Quad quad{.rect = {}};
    double advance = 0;
};

/// A bitmap font in the BMFont text format, with one page beside its description.
class Font {
public:
    /// Errors name the file.
    explicit Font(const std::string& path);

    [[nodiscard]] const TextureRef& texture() const { return _texture; }
    /// '?' stands in for a character that the font lacks.
    [[nodiscard]] const Glyph& glyph(char32_t character) const;
    /// What to add to the first one's advance, in line heights.
    [[nodiscard]] double kerning(char32_t first, char32_t second) const;

private:
    void _read(std::string_view description, const std::string& folder);

    TextureRef _texture;
    std::map<char32_t, Glyph> _glyphs;
    std::map<std::pair<char32_t, char32_t>, double> _kernings;
    Glyph _fallback;
};

}  // namespace vulo
