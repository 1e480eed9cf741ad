#pragma once

#include <optional>
#include <string>
#include <vector>

#include "level/level_mgr.h"

namespace tovrick::tool {

struct LevelCheck {
    /// In the hundredths that the game shows.
    std::optional<double> safeTime;
    std::optional<double> fastTime;
    /// Of the fast run.
    std::optional<double> topSpeed;
    /// Empty for a level that is fit to ship.
    std::vector<std::string> faults;
};

/// Replays a level's stored runs, ID.safe.run and ID.fast.run in `runFolder`, and its help replay.
/// `place` counts from 1 in the order of play. A missing or malformed file is one of the faults.
[[nodiscard]] LevelCheck checkLevel(const LevelMgr& catalogue, const LevelInfo& info, int place,
                                    const std::string& runFolder);

}  // namespace tovrick::tool
