#pragma once

#include "core/json_fwd.h"
#include "sky/sky_settings.h"

namespace tovrick::SkySettingsJson {

/// The defaults, with whatever the object sets laid over them. Throws for a value of the wrong form.
[[nodiscard]] SkySettings parseJson(const JsonField& json);

[[nodiscard]] inline SkySettings getDefault() {
    return {};
}

/// Blends `s1` (factor 0) into `s2` (factor 1). The runner's and the ways' colours and the spawn
/// delay do not blend: they switch past the half.
[[nodiscard]] SkySettings fade(const SkySettings& s1, const SkySettings& s2, double factor);

}  // namespace tovrick::SkySettingsJson
