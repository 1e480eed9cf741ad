#pragma once

#include <string>
#include <string_view>

#include "engine/scene/prop.h"

namespace vulo {

struct TextStyle {
    FontRef font;
    double size = 1;  ///< The height of a line, in the layer's units.
    Color color;
    double letterSpacing = 0;  ///< Added between glyphs, in the layer's units.
};

enum class Align { Left, Center, Right };

/// Upright text, centred between the top and the bottom of a rectangle. Lines break at '\n', and at
/// blanks when they are too long. The rectangle is what hit tests find; it does not clip.
class TextBox : public Prop {
public:
    TextBox(Scheduler& scheduler, TextStyle style, const Rect& rect);

    /// UTF-8. A character that the font lacks shows as '?'.
    void setString(std::string_view text);
    void setAlignment(Align align);
    /// Replaces the style's colour. The node's tint still applies on top.
    void setTextColor(const Color& color);

    [[nodiscard]] const std::string& string() const;
    [[nodiscard]] const TextStyle& style() const;
    /// What the laid-out lines take up, in model space.
    [[nodiscard]] Rect textBounds() const;
};

}  // namespace vulo
