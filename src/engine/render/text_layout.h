#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/render/quad.h"
#include "engine/types.h"

namespace vulo {

struct TextStyle {
    FontRef font;
    double size = 1;  ///< The height of a line, in the layer's units.
    Color color;
    double letterSpacing = 0;  ///< Added between glyphs, in the layer's units.
    bool wraps = true;         ///< Otherwise lines break only at '\n', however long they get.
};

enum class Align { Left, Center, Right };

/// Turns text into glyph quads. It keeps its memory, so a text that changes in every frame allocates
/// nothing.
class TextLayout {
public:
    /// Centres the lines between the top and the bottom of `frame`. A word is never broken.
    void arrange(std::string_view text, const TextStyle& style, const Rect& frame, Align align);

    [[nodiscard]] std::span<const Quad> quads() const { return _quads; }
    /// Around the lines, by their advances and their height.
    [[nodiscard]] const Rect& lineBounds() const { return _lineBounds; }
    /// Around the quads, which slanted and outlined glyphs take beyond their lines.
    [[nodiscard]] const Rect& inkBounds() const { return _inkBounds; }

private:
    void _addLine(std::string_view line, const TextStyle& style, V2 topLeft);

    std::vector<std::string_view> _lines;
    std::vector<Quad> _quads;
    Rect _lineBounds;
    Rect _inkBounds;
};

}  // namespace vulo
