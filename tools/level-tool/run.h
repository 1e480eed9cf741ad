#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/run_input.h"

namespace tovrick::tool {

/// What is pressed in each physics step, from the first.
using Run = std::vector<ControlState>;

/// An hour.
inline constexpr int MAX_RUN_STEPS = 108'000;

/// Reads lines of "STEPS KEYS", where KEYS is any of L, R, J and D, or "-", and "#" starts a comment.
/// Left wins over right, as on a keyboard. Errors name `source` and the line.
[[nodiscard]] Run parseRun(std::string_view text, std::string_view source);
[[nodiscard]] Run readRun(const std::string& path);
[[nodiscard]] std::string runText(const Run& run);

/// How many keys go down or up between the two.
[[nodiscard]] int keyChanges(ControlState from, ControlState to);
/// Over a whole run, which begins with no key down.
[[nodiscard]] int keyChanges(const Run& run);

}  // namespace tovrick::tool
