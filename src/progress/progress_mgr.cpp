/*
 * Holds the player's results in one ProgressData, loaded at construction, and works out times,
 * classes, skips and locks from it on demand. Changes go through incrementTries, updateBestTime
 * and skip, which edit the level's record and then call _save. Queries reach a level's record
 * through _record, which adds an empty one when there is none, or through _peek, which does not.
 * Nothing derived is cached, so an answer reflects the latest change at once. An attempt has to be
 * counted by incrementTries before its finish is recorded, because updateBestTime copies the tries
 * count.
 */
#include "progress/progress_mgr.h"

#include <algorithm>

#include "core/log.h"
#include "framework/documents.h"
#include "framework/framework.h"
#include "level/level_mgr.h"

namespace tovrick {
namespace {

/// The levels that teach the game: they cannot be skipped, and earn the first skip.
constexpr std::size_t OPENING_LEVEL_COUNT = 3;

/// Rounds away the error of the addition, so that a total is the double nearest to its decimal value,
/// whatever the order of its terms.
double addTimes(double a, double b) {
    constexpr int decimals = 6;
    // 0.1 + 0.2 gives 0.30000000000000004, which is rounded to 0.3. Without this, a total equal to
    // a class limit could miss it in grade by the last bit.
    return math::round(a + b, decimals);
}

// Both limits are inclusive, and the stricter one is tried first. With limits 10 and 8, a time of
// 8 is Class3, 9 and 10 are Class2, and 10.5 is Class1. The result is never None, so callers rule
// out unfinished levels beforehand.
TimeClass grade(double time, double class2time, double class3time) {
    if (time <= class3time) return TimeClass::Class3;
    return time <= class2time ? TimeClass::Class2 : TimeClass::Class1;
}

std::string keyOf(const LevelInfo& level) {
    return std::to_string(level.id);
}

void increment(std::optional<int>& count) {
    count = count.value_or(0) + 1;
}

template <class Range, class Predicate>
int countIf(const Range& range, Predicate matches) {
    return int(std::ranges::count_if(range, matches));
}

}  // namespace

ProgressMgr::ProgressMgr(Framework& framework, const LevelMgr& levelMgr)
    : _levelMgr(levelMgr), _errors(framework.errors) {
    if (const auto path = documentPath(framework.engine, Settings::storage::progressFile)) {
        _data = _file.emplace(*path).load();
    }
    // Has to follow the load, since it prunes the loaded records. The pruning itself writes
    // nothing; it reaches the disk with the next save.
    _levelMgr.withEveryLevelInfo([this](const LevelInfo& level) { _forgetOutdatedResults(level); });
}

void ProgressMgr::incrementTries(const LevelInfo& level) {
    _data.latestPlayedLevelId = level.id;
    increment(_record(level).tries);
    _save();
}

FinishResult ProgressMgr::updateBestTime(const LevelInfo& level, double levelTime) {
    LevelProgress& record = _record(level);
    // Built before the record changes, so that it carries the previous best. An equal time is no
    // record, because the comparison is strict.
    const FinishResult result{.isRecord = !record.bestTime || levelTime < *record.bestTime,
                              .time = record.bestTime};
    // No best time means a first finish, or the first since old results were forgotten. If it
    // comes on try 5 and reaches Class3, all three tries fields become 5.
    if (!record.bestTime) record.triesToComplete = record.tries;
    if (result.isRecord) {
        record.bestTime = levelTime;
        record.skipped = false;
        const TimeClass reached = getClass(level, levelTime);
        if (reached >= TimeClass::Class2 && !record.triesToReachClass2)
            record.triesToReachClass2 = record.tries;
        if (reached >= TimeClass::Class3 && !record.triesToReachClass3)
            record.triesToReachClass3 = record.tries;
    }
    increment(record.completes);
    // Stamped on each finish, record or not, because _forgetOutdatedResults compares it with the
    // level's major version.
    record.levelVersion = level.version;
    _save();
    return result;
}

void ProgressMgr::skip(const LevelInfo& level) {
    LevelProgress& record = _record(level);
    record.skipped = record.everSkipped = true;
    _save();
}

std::optional<double> ProgressMgr::getBestTime(const LevelInfo& level) const {
    return _record(level).bestTime;
}

bool ProgressMgr::isSkipped(const LevelInfo& level) const {
    return _record(level).isSkipped();
}

TimeClass ProgressMgr::getClass(const LevelInfo& level) const {
    const std::optional<double> best = getBestTime(level);
    return best ? getClass(level, *best) : TimeClass::None;
}

TimeClass ProgressMgr::getClass(const LevelInfo& level, double levelTime) {
    const LevelDetails& details = level.details;
    // Without both class times there is nothing to grade against, so a finish earns Class1
    // whatever its time.
    if (!details.class2time || !details.class3time) return TimeClass::Class1;
    return grade(levelTime, *details.class2time, *details.class3time);
}

ClassSummary ProgressMgr::getClassSummaryForLevels(Levels levels) const {
    // The counts are cumulative: three levels at Class3, Class2 and None give 2, 2 and 1.
    const auto atLeast = [&](TimeClass least) {
        return countIf(levels, [&](const LevelInfo& level) { return getClass(level) >= least; });
    };
    return {atLeast(TimeClass::Class1), atLeast(TimeClass::Class2), atLeast(TimeClass::Class3)};
}

TimeClass ProgressMgr::getTTClassForLevels(Levels levels) const {
    double total = 0;
    double class2total = 0;
    double class3total = 0;
    for (const LevelInfo& level : levels) {
        const std::optional<double> best = getBestTime(level);
        if (!best) return TimeClass::None;
        total = addTimes(total, *best);
        if (level.details.class2time && level.details.class3time) {
            class2total = addTimes(class2total, *level.details.class2time);
            class3total = addTimes(class3total, *level.details.class3time);
        } else {
            print("Warning: missing time classes for level: " + level.name);
        }
    }
    // Totals are graded, not single levels, so a fast level can make up for a slow one. Bests of
    // 9.5 and 12.25 sum to 21.75, which is within class 2 times of 10 and 12, though the second
    // level alone is not.
    return grade(total, class2total, class3total);
}

std::optional<double> ProgressMgr::getTotalTimeForLevels(Levels levels) const {
    std::optional<double> total;
    for (const LevelInfo& level : levels) {
        const std::optional<double> best = getBestTime(level);
        if (!best) return std::nullopt;
        total = addTimes(total.value_or(0), *best);
    }
    return total;
}

int ProgressMgr::getFinishedCount(Levels levels) const {
    return countIf(levels, [this](const LevelInfo& level) { return getBestTime(level).has_value(); });
}

std::optional<double> ProgressMgr::getTotalTime() const {
    std::optional<double> total;
    for (const auto& chapter : _levelMgr.getLevelInfoListByChapter()) {
        // An empty chapter has no total time, and without this line it would make the whole result
        // none.
        if (chapter.empty()) continue;
        const std::optional<double> time = getTotalTimeForLevels(chapter);
        if (!time) return std::nullopt;
        total = addTimes(total.value_or(0), *time);
    }
    return total;
}

int ProgressMgr::getFinishedCount() const {
    int count = 0;
    for (const auto& chapter : _levelMgr.getLevelInfoListByChapter()) count += getFinishedCount(chapter);
    return count;
}

int ProgressMgr::getSkipUsedCount() const {
    // Goes over the stored records, not the catalogue, so a skip on a level that has left the
    // catalogue still counts.
    return countIf(_data.levels, [](const auto& entry) { return entry.second.isSkipped(); });
}

int ProgressMgr::getSkipUsedCount(Levels levels) const {
    return countIf(levels, [this](const LevelInfo& level) { return _peek(level).isSkipped(); });
}

std::array<SkipEarn, 4> ProgressMgr::getSkipEarns() const {
    const TimeClass chapter1 = getTTClassForLevels(_levelMgr.getLevelInfoListForChapter(1));
    const TimeClass chapter3 = getTTClassForLevels(_levelMgr.getLevelInfoListForChapter(3));
    return {{
        {"Complete level 1,2 & 3", getFinishedCount(_openingLevels()) == int(OPENING_LEVEL_COUNT)},
        {"Complete chapter I", chapter1 >= TimeClass::Class1},
        {"Yellow chapter I", chapter1 >= TimeClass::Class2},
        {"Yellow chapter III", chapter3 >= TimeClass::Class2},
    }};
}

int ProgressMgr::getSkipTotalCount() const {
    return countIf(getSkipEarns(), &SkipEarn::earned);
}

bool ProgressMgr::levelEligibleForSkip(const LevelInfo& level) const {
    // Levels are told apart by address, so the argument must be the catalogue's own record; a copy
    // would match no opening level.
    const auto isThisLevel = [&](const LevelInfo& other) { return &other == &level; };
    return !_isLastLevel(level) && std::ranges::none_of(_openingLevels(), isThisLevel);
}

bool ProgressMgr::levelIsLocked(const LevelInfo& level) const {
    const LevelInfo* previous = _levelMgr.getPreviousLevelInfo(level);
    return previous && !_record(*previous).isPassed();
}

bool ProgressMgr::chapterIsLocked(int chapterIndex) const {
    // An empty preceding chapter does not lock this one, since all_of holds for an empty list.
    return !std::ranges::all_of(_levelMgr.getLevelInfoListForChapter(chapterIndex - 1),
                                [this](const LevelInfo& level) { return _record(level).isPassed(); });
}

bool ProgressMgr::finishedLastNonCreditLevel() const {
    const Levels levels = _lastChapter();
    // Takes the second to last level. The size test comes first because the unsigned index would
    // wrap around in a shorter chapter.
    return levels.size() >= 2 && getBestTime(levels[levels.size() - 2]);
}

bool ProgressMgr::isHidden(const LevelInfo& level) const {
    return _isLastLevel(level) && !finishedLastNonCreditLevel();
}

const LevelInfo* ProgressMgr::getNextLevel() const {
    const auto isOpen = [this](const LevelInfo& level) {
        // Looks with _peek, so that the scan does not leave an empty record for each level it
        // passes over.
        return !_peek(level).isPassed() && !isHidden(level);
    };
    if (const LevelInfo* open = _levelMgr.findLevelInfo(isOpen)) return open;
    return _levelMgr.findLevelInfo([this](const LevelInfo& level) { return _peek(level).isSkipped(); });
}

const LevelInfo* ProgressMgr::getLatestPlayedLevel() const {
    return _data.latestPlayedLevelId ? _levelMgr.getLevelInfoById(*_data.latestPlayedLevelId) : nullptr;
}

LevelProgress& ProgressMgr::_record(const LevelInfo& level) const {
    return _data.levels[keyOf(level)];
}

LevelProgress ProgressMgr::_peek(const LevelInfo& level) const {
    const auto found = _data.levels.find(keyOf(level));
    return found == _data.levels.end() ? LevelProgress{} : found->second;
}

ProgressMgr::Levels ProgressMgr::_openingLevels() const {
    const Levels levels = _levelMgr.getLevelInfoListForChapter(1);
    return levels.first(std::min(levels.size(), OPENING_LEVEL_COUNT));
}

ProgressMgr::Levels ProgressMgr::_lastChapter() const {
    return _levelMgr.getLevelInfoListByChapter().back();
}

bool ProgressMgr::_isLastLevel(const LevelInfo& level) const {
    return !_lastChapter().empty() && &_lastChapter().back() == &level;
}

void ProgressMgr::_forgetOutdatedResults(const LevelInfo& level) {
    if (!level.majorVersion || !_data.levels.contains(keyOf(level))) return;
    LevelProgress& record = _record(level);
    // With major version 3, a record from version 3 is kept, and one from version 2 or with no
    // version loses its tries, times and completes.
    if (record.levelVersion && *record.levelVersion >= *level.majorVersion) return;
    record = {
        .levelVersion = record.levelVersion, .skipped = record.skipped, .everSkipped = record.everSkipped};
}

void ProgressMgr::_save() {
    if (!_file) return;
    const WriteResult result = _file->save(_data);
    if (result) return;
    // Built to be reported, not thrown: _data has already changed, and the next save that succeeds
    // writes all of it.
    const Error error("Failed to save progress: {}", result.error);
    print(fmt::format("WARNING: {}", error.what()));
    _errors.traceAndUploadScriptError(error);
}

}  // namespace tovrick
