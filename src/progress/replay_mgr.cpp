/*
 * Makes replays for recording and stores the best one of each level as a JSON file named by the
 * level's id. While a save is under way, the replay is also found in memory through _unwritten, so
 * hasBestTimeReplay and getBestTimeReplay see it as soon as saveBestTimeReplay returns. Once the
 * write is over, they turn to the file.
 */
#include "progress/replay_mgr.h"

#include "core/json.h"
#include "core/text.h"
#include "framework/documents.h"
#include "framework/framework.h"

namespace tovrick {
namespace {

std::string fileNameOf(const LevelInfo& level) {
    return fmt::format("best-{}.json", level.id);
}

std::string pathIn(const std::string& folder, const LevelInfo& level) {
    return affirmEndSlash(folder) + fileNameOf(level);
}

}  // namespace

ReplayMgr::ReplayMgr(Framework& framework)
    : _engine(framework.engine),
      _window(framework.window),
      _folder(documentPath(framework.engine, Settings::storage::replaysDir)) {}

Replay ReplayMgr::createReplayForRecording(const LevelInfo& level) const {
    ReplayMetadata metadata{.levelId = level.id, .levelName = level.name, .levelVersion = level.version};
    if (!_window.getUdid().empty()) metadata.deviceUdid = _window.getUdid();
    return Replay(std::move(metadata));
}

void ReplayMgr::saveBestTimeReplay(const LevelInfo& level, Replay& replay) {
    if (!_folder) return;
    replay.finalize();
    // Without the folder the write fails too, and that is what gets reported.
    static_cast<void>(makeDirectories(*_folder));
    // A copy, so that the caller's replay may change while the write runs. The callback holds a
    // strong reference and _unwritten a weak one, so the entry expires with the callback.
    const auto saved = std::make_shared<const Replay>(replay);
    _unwritten[level.id] = saved;
    asyncWriteStringToFile(_engine, pathIn(*_folder, level), saved->toJsonString(),
                           [saved, name = fileNameOf(level)](bool success) {
                               if (!success) throw Error("Failed to save replay: {}", name);
                           });
}

bool ReplayMgr::hasBestTimeReplay(const LevelInfo& level) const {
    return _findUnwritten(level) || (_folder && fileExists(pathIn(*_folder, level)));
}

Replay ReplayMgr::getBestTimeReplay(const LevelInfo& level) const {
    // Asked before the file, which may still hold the previous best or be half written.
    if (const auto unwritten = _findUnwritten(level)) return *unwritten;
    if (!_folder) throw Error("Could not open file: {}", fileNameOf(level));
    return Replay::fromJson(readSavedJson(pathIn(*_folder, level)));
}

Replay ReplayMgr::replayFromFile(const std::string& path) {
    return Replay::fromJson(readJson(path));
}

std::shared_ptr<const Replay> ReplayMgr::_findUnwritten(const LevelInfo& level) const {
    const auto entry = _unwritten.find(level.id);
    // lock gives null once the save has let go of the replay.
    return entry == _unwritten.end() ? nullptr : entry->second.lock();
}

}  // namespace tovrick
