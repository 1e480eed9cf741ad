#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/color.h"
#include "core/json_fwd.h"
#include "core/vector.h"

// For source files only: the library's header is slow to compile. Headers take core/json_fwd.h.
namespace tovrick {

/// JSON has no way to write not-a-number, so files hold this instead. It is never read back as one.
inline constexpr int NAN_MARKER = -999999999;

[[nodiscard]] Json toJson(double number);
[[nodiscard]] Json toJson(V2 vector);
[[nodiscard]] Json toJson(const Color& color);

/// Throws an error naming `source` for a text that is no JSON, or is nested absurdly deep.
[[nodiscard]] Json parseJsonText(std::string_view text, std::string_view source);
[[nodiscard]] Json readJson(const std::string& path);
/// `readJson` through `readSavedFile`, for what the documents folder holds.
[[nodiscard]] Json readSavedJson(const std::string& path);

/// Compact text from which every number reads back bit for bit.
[[nodiscard]] std::string jsonText(const Json& value);

}  // namespace tovrick
