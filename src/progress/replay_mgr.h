#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/types.h"
#include "level/level_info.h"
#include "progress/replay.h"

namespace tovrick {

class WindowMgr;
struct Framework;

/// Starts recordings, and keeps the replay of every level's best time in the documents folder.
/// On a device without that folder it keeps none.
class ReplayMgr {
public:
    explicit ReplayMgr(Framework& framework);

    [[nodiscard]] Replay createReplayForRecording(const LevelInfo& level) const;

    /// Finalises the replay, and writes the frames that it holds now in the background. They are the
    /// level's best replay from this call on. A failure surfaces in a later frame, as an uncaught error.
    void saveBestTimeReplay(const LevelInfo& level, Replay& replay);
    [[nodiscard]] bool hasBestTimeReplay(const LevelInfo& level) const;

    /// Both throw for a file that is missing or damaged. A best replay counts as damaged also when it
    /// is no plain file, or is absurdly large (`readSavedFile`); the resources' files are trusted more.
    [[nodiscard]] Replay getBestTimeReplay(const LevelInfo& level) const;
    [[nodiscard]] static Replay replayFromFile(const std::string& path);

private:
    [[nodiscard]] std::shared_ptr<const Replay> _findUnwritten(const LevelInfo& level) const;

    vulo::Engine& _engine;
    const WindowMgr& _window;
    std::optional<std::string> _folder;
    /// By level id. Each is kept alive by its save, for as long as that is under way.
    std::map<int, std::weak_ptr<const Replay>> _unwritten;
};

}  // namespace tovrick
