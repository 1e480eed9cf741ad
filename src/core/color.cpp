/*
 * Converts colours to and from rgba text and the colour numbers of levels. Lookups by colour go
 * through numberIn, which searches a palette whose order is the numbering; the old system first
 * parses its text with fromRGBA. Unknown numbers and colours give nullopt, while text without a
 * readable colour throws.
 */
#include "core/color.h"

#include <algorithm>
#include <array>
#include <span>

#include "core/error.h"
#include "core/text.h"

namespace tovrick {
namespace {

/// By colour number.
constexpr std::array PALETTE = {Color::black,  Color::green, Color::red,    Color::yellow,    Color::blue,
                                Color::purple, Color::pink,  Color::orange, Color::turquoise, Color::grey};

/// Colour numbers 1 to 5.
constexpr std::array OLD_PALETTE = {Color::fromHex("34CB3B"), Color::fromHex("FF574A"),
                                    Color::fromHex("E5DD41"), Color::fromHex("2F94BF"),
                                    Color::fromHex("872B8B")};

// Equality has a tolerance of 1e-6, so rounding does not matter, yet channels 1/255 apart stay
// distinct. Alpha has to match too.
std::optional<int> numberIn(std::span<const Color> palette, int firstNumber, const Color& color) {
    const auto found = std::find(palette.begin(), palette.end(), color);
    if (found == palette.end()) return std::nullopt;
    return firstNumber + int(found - palette.begin());
}

/// Reads "R,G,B,A)" from the start of the text. Blanks may follow a comma, and stand nowhere else.
std::optional<Color> parseChannels(std::string_view text) {
    std::array<double, 4> channels{};
    for (std::size_t i = 0; i < channels.size(); ++i) {
        // With only blanks left the search gives npos, which min cuts down to the length that
        // remove_prefix may take.
        if (i > 0) text.remove_prefix(std::min(text.find_first_not_of(WHITE_SPACE), text.size()));
        const auto end = text.find_first_not_of("0123456789.");
        // Character i of the literal is what has to end channel i: a comma for the first three,
        // the bracket for alpha.
        if (end == std::string_view::npos || text[end] != ",,,)"[i]) return std::nullopt;
        const auto number = parseNumber(text.substr(0, end));
        if (!number) return std::nullopt;
        channels[i] = *number;
        text.remove_prefix(end + 1);
    }
    return Color{channels[0] / 255, channels[1] / 255, channels[2] / 255, channels[3]};
}

}  // namespace

Color Color::fromRGBA(std::string_view text) {
    constexpr std::string_view opening = "rgba(";
    // A malformed match does not end the search: "rgba(x) rgba(0,0,0,1)" gives black.
    for (auto at = text.find(opening); at != std::string_view::npos; at = text.find(opening, at + 1)) {
        if (const auto color = parseChannels(text.substr(at + opening.size()))) return *color;
    }
    throw Error("Could not parse rgba string: {}", text);
}

std::string Color::toRGBA() const {
    const auto byte = [](double channel) { return numberText(math::round(channel * 255)); };
    return fmt::format("rgba({},{},{},{})", byte(r), byte(g), byte(b), numberText(a));
}

std::optional<Color> Color::fromColorNumber(int number) {
    if (number < 0 || number >= int(PALETTE.size())) return std::nullopt;
    return PALETTE[number];
}

std::optional<int> Color::toColorNumber(const Color& color) {
    return numberIn(PALETTE, 0, color);
}

// For example "rgba(47,148,191,1)" is 2F94BF, at index 3, and so number 4, which is blue in the
// current palette as well.
std::optional<int> Color::colorNumberFromOldColorSystem(std::string_view rgba) {
    return numberIn(OLD_PALETTE, 1, fromRGBA(rgba));
}

}  // namespace tovrick
