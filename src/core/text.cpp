/*
 * Formats and parses numbers, pads text and cuts it into pieces. `parseNumber` leans on `split` to
 * drop the blanks and to refuse empty text or a second word.
 */
#include "core/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/core.h>

namespace tovrick {

std::string numberText(double value) {
    return fmt::format("{:.14g}", value);
}

std::optional<double> parseNumber(std::string_view text) {
    const auto words = split(text);
    if (words.size() != 1) return std::nullopt;
    const char* end = words[0].data() + words[0].size();
    double value = 0;
    const auto [stop, error] = std::from_chars(words[0].data(), end, value);
    // Stopping early means trailing characters, as in "12px". `from_chars` also accepts "inf" and
    // "nan", hence the last test.
    if (error != std::errc{} || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string padRight(std::string text, std::size_t width, char fill) {
    text.resize(std::max(text.size(), width), fill);
    return text;
}

std::string padOrCutRight(std::string text, std::size_t width, char fill) {
    text.resize(width, fill);
    return text;
}

std::string affirmEndSlash(std::string text) {
    if (!text.ends_with('/')) text += '/';
    return text;
}

std::vector<std::string_view> split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    for (auto start = text.find_first_not_of(separators); start != std::string_view::npos;) {
        const auto end = text.find_first_of(separators, start);
        // Without a further separator `end` is npos: `substr` then takes all that is left, and the
        // search below finds nothing, which ends the loop.
        pieces.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

}  // namespace tovrick
