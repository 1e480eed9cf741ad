#pragma once

#include <optional>
#include <string_view>

#include "core/json_fwd.h"
#include "level/level_index.h"
#include "sky/sky_settings.h"

namespace tovrick {

struct ParsedLevel {
    LevelIndex index;
    SkySettings skySettings;
};

/// Reads level files. Whatever is wrong with one, it gets an error that says what.
namespace LevelJson {

/// No coordinate lies further from the origin.
inline constexpr double COORDINATE_LIMIT = 100'000;

/// The sky is `preParsedSkySettings` if given, else the document's, else the default.
[[nodiscard]] ParsedLevel parseJson(const Json& document,
                                    const std::optional<SkySettings>& preParsedSkySettings = std::nullopt);
[[nodiscard]] ParsedLevel parseText(std::string_view text,
                                    const std::optional<SkySettings>& preParsedSkySettings = std::nullopt);

}  // namespace LevelJson
}  // namespace tovrick
