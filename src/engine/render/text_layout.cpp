/*
 * Breaks text into lines, then places a quad for each visible glyph. `walk` is shared by measuring
 * and placing, so both see the same advances, kerning and spacing. `arrange` gathers the lines as
 * views into the text, measures and aligns each one, and lets `_addLine` append its quads.
 */
#include "engine/render/text_layout.h"

#include <bit>

#include "engine/render/font.h"

namespace vulo {
namespace {

constexpr auto NOWHERE = std::string_view::npos;
constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

/// Takes one UTF-8 character off the front.
char32_t takeCharacter(std::string_view& text) {
    // The text must not be empty.
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the sequence's length: 0xE2 starts with three, so E2 82 AC is one
    // character, 0x20AC.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    // A single leading one marks a continuation byte without a lead.
    if (length == 1 || length > 4) return REPLACEMENT_CHARACTER;

    char32_t character = lead & (0x7FU >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte is not consumed, so it is read next as the start of a character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return REPLACEMENT_CHARACTER;
        character = character << 6 | char32_t(text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character;
}

/// Visits each glyph with its distance from the start of the line, and gives the line's width.
template <class Visit>
double walk(std::string_view line, const TextStyle& style, Visit visit) {
    double pen = 0;
    char32_t previous = 0;
    while (!line.empty()) {
        const char32_t character = takeCharacter(line);
        // Spacing is added before every glyph but the first, so none trails the line. It is
        // already in layer units, whereas kerning is scaled by the size.
        if (previous != 0) pen += style.letterSpacing + style.font->kerning(previous, character) * style.size;
        const Glyph& glyph = style.font->glyph(character);
        visit(glyph, pen);
        pen += glyph.advance * style.size;
        previous = character;
    }
    return pen;
}

double widthOf(std::string_view line, const TextStyle& style) {
    return walk(line, style, [](const Glyph&, double) {});
}

/// As many words as fit, but at least one.
std::string_view firstLineOf(std::string_view paragraph, const TextStyle& style, double width) {
    if (!style.wraps || widthOf(paragraph, style) <= width) return paragraph;

    // Skips spaces from `position`, then runs to the end of the next word. In "a  bb c", position
    // 1 gives "a  bb".
    const auto throughWordAfter = [&](std::size_t position) {
        return paragraph.substr(0, paragraph.find(' ', paragraph.find_first_not_of(' ', position)));
    };
    std::string_view line = throughWordAfter(0);
    while (line.size() < paragraph.size()) {
        const std::string_view longer = throughWordAfter(line.size());
        if (widthOf(longer, style) > width) break;
        line = longer;
    }
    return line;
}

void breakIntoLines(std::string_view text, const TextStyle& style, double width,
                    std::vector<std::string_view>& lines) {
    while (true) {
        const std::size_t end = text.find('\n');
        std::string_view paragraph = text.substr(0, end);
        // Runs at least once, so an empty paragraph still takes up a line.
        do {
            lines.push_back(firstLineOf(paragraph, style, width));
            // Drops the spaces at the break, so the next line starts with a word.
            paragraph.remove_prefix(
                std::min(paragraph.find_first_not_of(' ', lines.back().size()), paragraph.size()));
        } while (!paragraph.empty());

        if (end == NOWHERE) return;
        text.remove_prefix(end + 1);
    }
}

double leftEdge(const Rect& frame, Align align, double width) {
    if (align == Align::Left) return frame.x1;
    return align == Align::Right ? frame.x2 - width : (frame.x1 + frame.x2 - width) / 2;
}

}  // namespace

void TextLayout::arrange(std::string_view text, const TextStyle& style, const Rect& frame, Align align) {
    _quads.clear();
    _inkBounds = {};
    breakIntoLines(text, style, frame.width(), _lines);

    // Half the block's height above the middle of the frame: three lines of size 2 in 0..10 start
    // at 8 and end at 2.
    double top = (frame.y1 + frame.y2 + double(_lines.size()) * style.size) / 2;
    // A width of 0 gives the point that the alignment holds fixed, so growing the bounds from
    // there adds nothing outside the lines.
    const V2 anchor{leftEdge(frame, align, 0), top};
    _lineBounds = Rect::fromV2s(anchor, anchor);
    for (const std::string_view line : _lines) {
        const double width = widthOf(line, style);
        const double left = leftEdge(frame, align, width);
        _addLine(line, style, {left, top});
        _lineBounds = _lineBounds.expandedByRect({left, top - style.size, left + width, top});
        top -= style.size;
    }
    // Drops the views, which point into the caller's text, but keeps the capacity.
    _lines.clear();
}

void TextLayout::_addLine(std::string_view line, const TextStyle& style, V2 topLeft) {
    walk(line, style, [&](const Glyph& glyph, double pen) {
        // Blanks such as spaces move the pen without adding a quad.
        if (glyph.quad.rect.width() == 0 || glyph.quad.rect.height() == 0) return;
        const Rect rect = glyph.quad.rect * style.size + topLeft + V2{pen, 0};
        // The first quad replaces the empty bounds, which would otherwise pull the origin in.
        _inkBounds = _quads.empty() ? rect : _inkBounds.expandedByRect(rect);
        _quads.push_back({rect, glyph.quad.uv});
    });
}

}  // namespace vulo
