/*
 * Lays text out lazily: a new string or alignment marks the layout stale, and the next reader
 * arranges it.
 */
#include "engine/scene/text_box.h"

#include "core/error.h"
#include "engine/render/font.h"

namespace vulo {

TextBox::TextBox(Scheduler& scheduler, TextStyle style, const Rect& rect)
    : Prop(scheduler), _style(std::move(style)), _rect(rect) {
    if (!_style.font) throw tovrick::Error("A text box needs a font");
}

void TextBox::setString(std::string_view text) {
    if (text == _string) return;
    _string = text;
    _layoutIsStale = true;
}

void TextBox::setAlignment(Align align) {
    _align = align;
    _layoutIsStale = true;
}

QuadRun TextBox::quads() const {
    const TextLayout& layout = _currentLayout();
    // The colour is read afresh for each run, so setTextColor need not mark the layout stale.
    return {.quads = layout.quads(),
            .bounds = layout.inkBounds(),
            .textures = {&_style.font->texture(), 1},
            .color = _style.color};
}

const TextLayout& TextBox::_currentLayout() const {
    // If arranging throws, the flag stays set and the next call tries again.
    if (_layoutIsStale) _layout.arrange(_string, _style, _rect, _align);
    _layoutIsStale = false;
    return _layout;
}

}  // namespace vulo
