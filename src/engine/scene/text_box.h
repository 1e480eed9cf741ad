#pragma once

#include <string>
#include <string_view>

#include "engine/render/text_layout.h"
#include "engine/scene/prop.h"

namespace vulo {

/// Upright text, centred between the top and the bottom of a rectangle. Lines break at '\n', and at
/// blanks when they are too long. The rectangle is what hit tests find; it does not clip.
class TextBox : public Prop {
public:
    TextBox(Scheduler& scheduler, TextStyle style, const Rect& rect);

    /// UTF-8. A character that the font lacks shows as '?'.
    void setString(std::string_view text);
    /// Centred at first.
    void setAlignment(Align align);
    /// Replaces the style's colour. The node's tint still applies on top.
    void setTextColor(const Color& color) { _style.color = color; }

    [[nodiscard]] const std::string& string() const { return _string; }
    [[nodiscard]] const TextStyle& style() const { return _style; }
    /// What the laid-out lines take up, in model space.
    [[nodiscard]] Rect textBounds() const { return _currentLayout().lineBounds(); }

    [[nodiscard]] QuadRun quads() const override;
    [[nodiscard]] std::optional<Rect> hitRect() const override { return _rect; }

private:
    [[nodiscard]] const TextLayout& _currentLayout() const;

    TextStyle _style;
    Rect _rect;
    std::string _string;
    Align _align = Align::Center;

    mutable TextLayout _layout;
    mutable bool _layoutIsStale = true;
};

}  // namespace vulo
