#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/types.h"

namespace tovrick {

/// The path of something in the player's documents folder; none on a device without one.
[[nodiscard]] std::optional<std::string> documentPath(const vulo::Engine& engine, std::string_view name);

/// Saves on a worker thread, and tells `callback` on the game thread whether it worked.
/// Without a callback, a failure is raised as an uncaught error.
void asyncWriteStringToFile(vulo::Engine& engine, const std::string& path, std::string text,
                            std::function<void(bool success)> callback = {});

}  // namespace tovrick
