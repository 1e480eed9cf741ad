#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tovrick {

struct [[nodiscard]] WriteResult {
    std::string error;  ///< What the system said; empty when the write succeeded.

    explicit operator bool() const { return error.empty(); }
};

[[nodiscard]] bool fileExists(const std::string& path);

/// The whole file. Throws when it cannot be read.
[[nodiscard]] std::string readFile(const std::string& path);

/// The largest file that `readSavedFile` takes, far above what the game writes: a best replay grows
/// by under 0.7 kB a step, so this is about 50 minutes of one run, and the levels take a minute.
inline constexpr std::size_t SAVED_FILE_LIMIT = std::size_t(64) << 20;

/// The whole file, for what the documents folder holds, where anything may stand. It is opened
/// without waiting and read only when it is a plain file of at most SAVED_FILE_LIMIT bytes, so that
/// a named pipe or a device there cannot hold up the game or fill its memory. Throws as `readFile`
/// does, also for what it refuses.
[[nodiscard]] std::string readSavedFile(const std::string& path);

/// Replaces the file in one step: whatever goes wrong, and wherever the process is killed, the
/// path holds the old text or the new one, whole. The text goes into a new file of a name of its own
/// beside it, so nothing that was planted there is written through; drafts that a killed save left
/// are removed first. Saves of one path must not overlap. Never throws.
WriteResult writeStringToFile(const std::string& path, std::string_view text);

/// Makes the folder and any missing ones above it.
WriteResult makeDirectories(const std::string& path);

struct [[nodiscard]] SetAsideResult : WriteResult {
    std::string asidePath;  ///< Where the file went.
};

/// Moves a file that could not be read out of the way of the next save, to PATH.damaged, or to
/// PATH.damaged-2, -3 and so on where that is taken. A file that is already gone counts as moved.
SetAsideResult setDamagedFileAside(const std::string& path);

}  // namespace tovrick
