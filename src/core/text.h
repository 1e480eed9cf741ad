#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tovrick {

/// Up to 14 significant digits, with no trailing zeros and no point in whole numbers.
[[nodiscard]] std::string numberText(double value);
/// None unless the whole text, blanks around it aside, is one finite decimal number.
[[nodiscard]] std::optional<double> parseNumber(std::string_view text);

[[nodiscard]] std::string padRight(std::string text, std::size_t width, char fill = ' ');
[[nodiscard]] std::string padOrCutRight(std::string text, std::size_t width, char fill = ' ');
[[nodiscard]] std::string affirmEndSlash(std::string text);

inline constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";

/// The runs between any of the separators, as views into `text`. No piece is empty.
[[nodiscard]] std::vector<std::string_view> split(std::string_view text,
                                                  std::string_view separators = WHITE_SPACE);

}  // namespace tovrick
