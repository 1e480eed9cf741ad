#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "core/settings.h"
#include "level/level_info.h"
#include "level/level_json.h"

namespace tovrick {

/// The catalogue of levels. Its records stay in place for as long as it lives, so they can be
/// compared by address. Lookups answer null for none.
class LevelMgr {
public:
    using Chapters = std::array<std::vector<LevelInfo>, Settings::chapters.size()>;

    static constexpr int CREDITS_LEVEL_ID = 257;

    /// Reads "levels/index.json" in that folder. Throws when it is missing or malformed.
    explicit LevelMgr(const std::string& resourceFolder);
    LevelMgr(const LevelMgr&) = delete;
    LevelMgr& operator=(const LevelMgr&) = delete;

    [[nodiscard]] const Chapters& getLevelInfoListByChapter() const { return _chapters; }
    /// Chapters count from 1. One that does not exist is empty.
    [[nodiscard]] std::span<const LevelInfo> getLevelInfoListForChapter(int chapterIndex) const;
    [[nodiscard]] const LevelInfo* getLevelInfoById(int levelId) const;
    /// For a chapter's first level, the last of the chapter before.
    [[nodiscard]] const LevelInfo* getPreviousLevelInfo(const LevelInfo& info) const;
    [[nodiscard]] static bool isCreditLevel(const LevelInfo& info) { return info.id == CREDITS_LEVEL_ID; }

    /// The first that matches, in the order of play.
    template <class Predicate>
    [[nodiscard]] const LevelInfo* findLevelInfo(Predicate matches) const {
        for (const auto& chapter : _chapters) {
            for (const LevelInfo& info : chapter) {
                if (matches(info)) return &info;
            }
        }
        return nullptr;
    }

    /// Calls back with every record, in the order of play.
    template <class Callback>
    void withEveryLevelInfo(Callback callback) const {
        for (const auto& chapter : _chapters) {
            for (const LevelInfo& info : chapter) callback(info);
        }
    }

    /// The document in the level's file, read anew. JSON's null when it is missing or does not decode.
    [[nodiscard]] Json getJsonForLevel(int levelId) const;
    /// The graph of the record's own document or else its file, under the record's sky.
    [[nodiscard]] ParsedLevel loadLevel(const LevelInfo& info) const;
    [[nodiscard]] std::string getTutorialReplayPath(const TutorialReplay& replay) const;

private:
    std::string _resourceFolder;
    Chapters _chapters;
};

}  // namespace tovrick
