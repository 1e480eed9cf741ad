#pragma once

#include <map>
#include <optional>
#include <string>

namespace tovrick {

/// What the player has done on one level. None is a key that the file leaves out.
struct LevelProgress {
    /// Attempts started.
    std::optional<int> tries;
    /// What `tries` was at the first finish, and when a class was first reached.
    std::optional<int> triesToComplete;
    std::optional<int> triesToReachClass2;
    std::optional<int> triesToReachClass3;
    std::optional<double> bestTime;
    std::optional<int> completes;
    /// The level's version at the last finish.
    std::optional<int> levelVersion;
    /// Until the next best time.
    std::optional<bool> skipped;
    std::optional<bool> everSkipped;

    [[nodiscard]] bool isSkipped() const { return skipped.value_or(false); }
    /// Finished or skipped: the way to the next level is open.
    [[nodiscard]] bool isPassed() const { return bestTime || isSkipped(); }
};

struct ProgressData {
    /// By the level's id as text. Levels that have left the catalogue keep their records.
    std::map<std::string, LevelProgress> levels;
    std::optional<int> latestPlayedLevelId;
};

}  // namespace tovrick
