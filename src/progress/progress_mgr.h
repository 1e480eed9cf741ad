#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "level/level_info.h"
#include "level/time_class.h"
#include "progress/progress_file.h"

namespace tovrick {

class ErrorMgr;
class LevelMgr;
struct Framework;

struct FinishResult {
    bool isRecord = false;
    /// The best time before this finish. None at the first.
    std::optional<double> time;
};

/// How many levels have reached at least each class.
struct ClassSummary {
    int class1 = 0;
    int class2 = 0;
    int class3 = 0;

    friend bool operator==(const ClassSummary&, const ClassSummary&) = default;
};

/// A goal that is worth one skip.
struct SkipEarn {
    std::string_view text;
    bool earned = false;
};

/// The player's tries, best times and skips, and all that follows from them: classes, locks and the
/// level to continue with. Every change is saved at once; a failed save is reported, and play goes on.
/// Levels are the catalogue's own records, and null stands for none.
class ProgressMgr {
public:
    using Levels = std::span<const LevelInfo>;

    /// Reads the progress, and forgets results from before a level's major version.
    ProgressMgr(Framework& framework, const LevelMgr& levelMgr);

    void incrementTries(const LevelInfo& level);
    /// Records a finish. Only a strictly better time is a record, and it gives a used skip back.
    FinishResult updateBestTime(const LevelInfo& level, double levelTime);
    void skip(const LevelInfo& level);

    [[nodiscard]] std::optional<double> getBestTime(const LevelInfo& level) const;
    [[nodiscard]] bool isSkipped(const LevelInfo& level) const;
    /// Of the best time.
    [[nodiscard]] TimeClass getClass(const LevelInfo& level) const;
    [[nodiscard]] static TimeClass getClass(const LevelInfo& level, double levelTime);

    [[nodiscard]] ClassSummary getClassSummaryForLevels(Levels levels) const;
    /// The class of the total of the best times, against the totals of the class times.
    [[nodiscard]] TimeClass getTTClassForLevels(Levels levels) const;
    /// None until all are finished. Totals are exact in decimals: 0.1 and 0.2 make 0.3.
    [[nodiscard]] std::optional<double> getTotalTimeForLevels(Levels levels) const;
    [[nodiscard]] int getFinishedCount(Levels levels) const;
    /// The same two for the whole catalogue.
    [[nodiscard]] std::optional<double> getTotalTime() const;
    [[nodiscard]] int getFinishedCount() const;

    [[nodiscard]] int getSkipUsedCount() const;
    [[nodiscard]] int getSkipUsedCount(Levels levels) const;
    [[nodiscard]] std::array<SkipEarn, 4> getSkipEarns() const;
    [[nodiscard]] int getSkipTotalCount() const;
    [[nodiscard]] bool canSkip() const { return getSkipUsedCount() < getSkipTotalCount(); }
    /// All are but the first three and the credits.
    [[nodiscard]] bool levelEligibleForSkip(const LevelInfo& level) const;

    [[nodiscard]] bool levelIsLocked(const LevelInfo& level) const;
    /// Chapters count from 1.
    [[nodiscard]] bool chapterIsLocked(int chapterIndex) const;
    [[nodiscard]] bool finishedLastNonCreditLevel() const;
    /// The credits level is hidden until the level before it is finished; skipping that is not enough.
    /// A hidden level is not shown, counted, scrolled to or offered.
    [[nodiscard]] bool isHidden(const LevelInfo& level) const;

    /// The first level that is neither passed nor hidden, or else the first that is skipped.
    [[nodiscard]] const LevelInfo* getNextLevel() const;
    [[nodiscard]] const LevelInfo* getLatestPlayedLevel() const;
    [[nodiscard]] bool hasPlayed() const { return getLatestPlayedLevel() != nullptr; }

private:
    [[nodiscard]] LevelProgress& _record(const LevelInfo& level) const;
    /// Makes no record.
    [[nodiscard]] LevelProgress _peek(const LevelInfo& level) const;
    [[nodiscard]] Levels _openingLevels() const;
    [[nodiscard]] Levels _lastChapter() const;
    [[nodiscard]] bool _isLastLevel(const LevelInfo& level) const;
    void _forgetOutdatedResults(const LevelInfo& level);
    void _save();

    const LevelMgr& _levelMgr;
    ErrorMgr& _errors;
    /// None on a device without a documents folder.
    std::optional<ProgressFile> _file;
    /// A level gets its record, empty at first, as soon as it is asked about.
    mutable ProgressData _data;
};

}  // namespace tovrick
