/*
 * Loads fuzzed progress files, asks the questions that the menus ask, then records a new time and
 * reads it back with a second manager. A file that is set aside as damaged counts as refused. One
 * app and one small catalogue serve all inputs of a target, and each input overwrites the progress
 * file of the one before.
 */
#include <filesystem>

#include "fuzz/fuzz_target.h"
#include "level/level_mgr.h"
#include "progress/progress_mgr.h"
#include "support/small_catalogue.h"
#include "ui/menu_common.h"

namespace tovrick::fuzz {
namespace {

class ProgressTarget : public FuzzTarget {
public:
    bool tryFile(std::string_view contents) override {
        _files.documents.write("progress", contents);
        ProgressMgr progress(_app.framework, _levels);
        // `remove` returns true when the file was there, so this both learns of the damage and
        // clears its trace before the next input.
        const bool wasSetAside = std::filesystem::remove(_files.documents / "progress.damaged");
        _askWhatTheMenusAsk(progress);

        const LevelInfo& level = *_levels.getLevelInfoById(101);
        progress.incrementTries(level);
        progress.updateBestTime(level, 4);
        const ProgressMgr reloaded(_app.framework, _levels);
        _levels.withEveryLevelInfo([&](const LevelInfo& info) {
            require(reloaded.getBestTime(info) == progress.getBestTime(info), "every time survives a save");
        });
        return !wasSetAside;
    }

private:
    void _askWhatTheMenusAsk(const ProgressMgr& progress) const {
        for (const auto& chapter : _levels.getLevelInfoListByChapter()) {
            const auto total = progress.getTotalTimeForLevels(chapter);
            require(total.has_value() == (progress.getTTClassForLevels(chapter) != TimeClass::None),
                    "a chapter has a class when it has a total time");
            const std::string shown = MenuCommon::formatTime(total.value_or(0));
            require(shown.find('-') == std::string::npos, "a time is not negative");
        }
        const LevelInfo* next = progress.getNextLevel();
        require(!next || !progress.levelIsLocked(*next), "the level to continue with is open");
    }

    // Declared first, because the app and the levels are made from its options and its folder.
    test::SmallCatalogue _files;
    test::TestApp _app{_files.options()};
    LevelMgr _levels{_files.resources.path()};
};

}  // namespace

FuzzTargetRef progressTarget() {
    return std::make_unique<ProgressTarget>();
}

}  // namespace tovrick::fuzz
