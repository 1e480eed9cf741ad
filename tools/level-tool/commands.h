#pragma once

#include <string>

#include "level-tool/solver.h"

/// The commands of level-tool. Each throws when a file is missing or malformed.
namespace tovrick::tool {

struct CommandResult {
    std::string output;
    /// Why the answer is no, in lines. Empty on success.
    std::string failure;
};

/// The run as a replay file. A level file named after its id gives the replay that id.
[[nodiscard]] CommandResult playCommand(const std::string& levelPath, const std::string& runPath);

/// The chains that the physics was given, by leg, as JSON.
[[nodiscard]] CommandResult chainsCommand(const std::string& levelPath);

/// A run file, headed by a comment with its time.
[[nodiscard]] CommandResult solveCommand(const std::string& levelPath, const SolveOptions& options);

/// Proves every level of the catalogue in the repository at `root`, and lists them in a table.
[[nodiscard]] CommandResult checkCommand(const std::string& root);

}  // namespace tovrick::tool
