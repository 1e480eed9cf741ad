/*
 * Exercises the player's progress from recorded results to what they unlock, against a small
 * made-up catalogue and a real save file in a temporary folder. The fixture writes the catalogue,
 * starts an app on it, loads the levels and then builds the manager. Tests feed in attempts,
 * finishes and skips, and check the manager's answers, the saved JSON or the captured log.
 * Rebuilding the manager over the same folder shows what was really stored, as opposed to what was
 * just held in memory.
 */
#include "progress/progress_mgr.h"

#include <filesystem>

#include "core/json.h"
#include "level/level_mgr.h"
#include "support/file_size_limit.h"
#include "support/matchers.h"
#include "support/test_app.h"

namespace tovrick::test {
namespace {

using enum TimeClass;
using testing::ElementsAre;
using testing::Field;

/// Chapter 4 is empty. Every level but 202 reaches class 2 in 20.2 s and class 3 in 10.1 s.
std::string catalogue() {
    Json entries = Json::array();
    // Level 257 needs its chapter set by hand, because 257 / 100 would put it in chapter 2. It
    // also stands last, after 502, which the tests of order and hiding rely on.
    for (const int id : {101, 102, 103, 104, 201, 202, 301, 501, 502, 257}) {
        Json entry = {{"id", id},
                      {"name", fmt::format("L{}", id)},
                      {"chapter", id == 257 ? 5 : id / 100},
                      {"version", 3}};
        if (id != 202) entry["details"] = {{"class2time", 20.2}, {"class3time", 10.1}};
        // So 101 to 103 demand results from version 2 or later, while 104 accepts results of any
        // version.
        if (id / 100 == 1 && id != 104) entry["majorVersion"] = 2;
        entries.push_back(entry);
    }
    return jsonText(entries);
}

class Progress : public testing::Test {
protected:
    Progress() { restart(); }

    // Runs while app is being initialised, so the level index is on disk before levels reads it.
    AppOptions options() const {
        resources.write("levels/index.json", catalogue());
        AppOptions options;
        options.facts.documentDirectory = documents.path();
        return options;
    }

    // emplace destroys the old manager before it builds the new one, which must then get its state
    // from the documents folder.
    void restart() { progress.emplace(app.framework, levels); }
    void restartWith(std::string_view file) {
        documents.write("progress", file);
        restart();
    }
    [[nodiscard]] Json saved() const { return readJson(documents / "progress"); }

    // Refers to the entry that levels owns, so tests can compare its address with the pointers the
    // manager returns. The id must be in the catalogue.
    [[nodiscard]] const LevelInfo& level(int id) const { return *levels.getLevelInfoById(id); }
    [[nodiscard]] ProgressMgr::Levels chapter(int index) const {
        return levels.getLevelInfoListForChapter(index);
    }
    // The default of 30 s misses the class 2 limit of 20.2, so it completes a level and nothing
    // more.
    void finish(std::initializer_list<int> ids, double time = 30) {
        for (const int id : ids) progress->updateBestTime(level(id), time);
    }

    // Members are built in this order and destroyed in reverse. Both folders must come before app,
    // whose options() uses them, and progress must come last because it works with app and levels.
    CapturedLog log;
    TempDir resources;
    TempDir documents;
    TestApp app{options()};
    LevelMgr levels{resources.path()};
    std::optional<ProgressMgr> progress;
};

TEST_F(Progress, RecordsAttemptsAndOnlyStrictlyBetterTimes) {
    // An equal time is no record, and a time equal to a limit reaches the class: 20.2 gives class
    // 2. The slower 25 that follows does not take the class away.
    const struct {
        double time;
        bool isRecord;
        std::optional<double> before;
        TimeClass reached;
    } finishes[] = {
        {20.21, true, {}, Class1}, {20.21, false, 20.21, Class1}, {20.2, true, 20.21, Class2},
        {25, false, 20.2, Class2}, {10.1, true, 20.2, Class3},    {9, true, 10.1, Class3},
    };
    EXPECT_FALSE(progress->hasPlayed());
    EXPECT_EQ(progress->getClass(level(101)), None);
    // This extra attempt offsets the counts: the six finishes happen on tries 2 to 7. Class 2
    // comes with the third finish, on try 4, and class 3 with the fifth, on try 6.
    progress->incrementTries(level(101));
    for (const auto& [time, isRecord, before, reached] : finishes) {
        SCOPED_TRACE(time);
        progress->incrementTries(level(101));
        EXPECT_THAT(progress->updateBestTime(level(101), time), testing::FieldsAre(isRecord, before));
        restart();
        EXPECT_EQ(progress->getClass(level(101)), reached);
    }
    EXPECT_EQ(progress->getLatestPlayedLevel(), &level(101));
    EXPECT_EQ(ProgressMgr::getClass(level(202), 1), Class1);

    // Merely asking about 102 creates its entry, hence the empty "102" in the saved file below.
    EXPECT_FALSE(progress->isSkipped(level(102)));
    progress->skip(level(104));
    EXPECT_EQ(saved(), Json::parse(R"({"latestPlayedLevelId": 101, "levels": {
        "101": {"tries": 7, "triesToComplete": 2, "triesToReachClass2": 4, "triesToReachClass3": 6,
                "bestTime": 9, "completes": 6, "levelVersion": 3, "skipped": false},
        "102": {}, "104": {"skipped": true, "everSkipped": true}}})"));
}

TEST_F(Progress, TotalsAreExactInHundredths) {
    finish({101}, 8.05);
    finish({102}, 12.15);
    finish({103}, 20.21);
    // Level 104 has no time yet, and one unfinished level is enough to withhold both the total and
    // its class.
    EXPECT_EQ(progress->getTotalTimeForLevels(chapter(1)), std::nullopt);
    EXPECT_EQ(progress->getTTClassForLevels(chapter(1)), None);
    // The counts are cumulative: three levels in class 1 or better, two in class 2 or better, one
    // in class 3.
    EXPECT_EQ(progress->getClassSummaryForLevels(chapter(1)), (ClassSummary{3, 2, 1}));
    EXPECT_EQ(progress->getTotalTimeForLevels({}), std::nullopt);

    // Added up as they are, these three come to 30.300000000000004 and their limits to 30.299999999999997.
    finish({103}, 10.11);
    EXPECT_EQ(progress->getTTClassForLevels(chapter(1).first(3)), Class2);
    finish({103}, 10.1);
    // 12.15 misses its own limit of 10.1 by 2.05, but 8.05 beats its limit by as much. The class
    // of a total compares sums, so a fast level can make up for a slow one.
    EXPECT_EQ(progress->getTTClassForLevels(chapter(1).first(3)), Class3);
    EXPECT_EQ(progress->getTotalTimeForLevels(chapter(1).first(3)), 30.3);

    finish({104, 201, 202, 301, 501, 502}, 10.11);
    // Both times would do for class 2, but 202 has no limits to add up, which holds the chapter at
    // class 1.
    EXPECT_EQ(progress->getTTClassForLevels(chapter(2)), Class1);
    EXPECT_THAT(log.lines, HasLine("Warning: missing time classes for level: L202"));
    EXPECT_EQ(progress->getFinishedCount(), 9);
    EXPECT_EQ(progress->getTotalTime(), std::nullopt);
    finish({257}, 0.1);
    // 30.3 for the first three levels, 6 * 10.11 = 60.66 for the next six, and 0.1 for the last.
    EXPECT_EQ(progress->getTotalTime(), 91.06);
}

TEST_F(Progress, SkipsAreEarnedSpentAndGivenBack) {
    const auto earned = [](bool yes) { return Field(&SkipEarn::earned, yes); };
    finish({101, 102}, 15);
    // Two finishes are not enough. The third earns a single skip, and spending it on 104 leaves
    // none.
    EXPECT_FALSE(progress->canSkip());
    finish({103}, 15);
    EXPECT_TRUE(progress->canSkip());

    progress->skip(level(104));
    EXPECT_FALSE(progress->canSkip());
    EXPECT_EQ(progress->getSkipUsedCount(chapter(1)), 1);
    EXPECT_EQ(progress->getSkipUsedCount(chapter(2)), 0);

    // Finishing a skipped level returns the skip, while everSkipped stays set as a lasting record.
    finish({104}, 36);
    EXPECT_EQ(progress->getSkipUsedCount(), 0);
    EXPECT_EQ(saved()["levels"]["104"]["everSkipped"], true);
    finish({301}, 20);
    EXPECT_THAT(progress->getSkipEarns(),
                ElementsAre(earned(true), earned(true), earned(false), earned(true)));
    // With 36 for level 104, chapter 1 came to 81 s against a class 2 limit of 4 * 20.2 = 80.8.
    // Now it comes to exactly 80.8, which completes the missing earn.
    finish({104}, 35.8);
    EXPECT_EQ(progress->getSkipTotalCount(), 4);

    std::vector<int> unskippable;
    levels.withEveryLevelInfo([&](const LevelInfo& info) {
        if (!progress->levelEligibleForSkip(info)) unskippable.push_back(info.id);
    });
    // 104 and 301 are finished and yet not listed, so a finish alone does not make a level
    // ineligible.
    EXPECT_THAT(unskippable, ElementsAre(101, 102, 103, 257));
}

TEST_F(Progress, FinishingOrSkippingOpensWhatFollows) {
    EXPECT_FALSE(progress->levelIsLocked(level(101)));
    EXPECT_FALSE(progress->chapterIsLocked(1));
    EXPECT_FALSE(progress->chapterIsLocked(5)) << "the chapter before it is empty";

    // An attempt without a finish opens nothing.
    progress->incrementTries(level(101));
    EXPECT_TRUE(progress->levelIsLocked(level(102)));
    finish({101, 103});
    EXPECT_FALSE(progress->levelIsLocked(level(102)));
    EXPECT_TRUE(progress->levelIsLocked(level(201)));
    progress->skip(level(104));
    EXPECT_FALSE(progress->levelIsLocked(level(201)));
    // Level 201 is open because 104, just before it, was skipped. The chapter asks for more: 102
    // is still neither finished nor skipped.
    EXPECT_TRUE(progress->chapterIsLocked(2));
    EXPECT_EQ(progress->getNextLevel(), &level(102));
    finish({102});
    EXPECT_FALSE(progress->chapterIsLocked(2));
    // The search passes over 103, which is finished, and 104, which is skipped.
    EXPECT_EQ(progress->getNextLevel(), &level(201));
}

TEST_F(Progress, TheCreditsAreNotOfferedWhileHidden) {
    finish({101, 102, 103, 201, 202, 301, 501});
    progress->skip(level(104));
    progress->skip(level(502));
    // A skip of 502 is not enough to reveal 257. With nothing else left, the first skipped level
    // is offered again.
    EXPECT_TRUE(progress->isHidden(level(257)));
    EXPECT_FALSE(progress->isHidden(level(502)));
    EXPECT_EQ(progress->getNextLevel(), &level(104));

    finish({502});
    EXPECT_FALSE(progress->isHidden(level(257)));
    // Once visible, 257 goes ahead of 104, which has still only been skipped.
    EXPECT_EQ(progress->getNextLevel(), &level(257));
    finish({257});
    EXPECT_EQ(progress->getNextLevel(), &level(104));
    finish({104});
    EXPECT_EQ(progress->getNextLevel(), nullptr);
}

TEST_F(Progress, AMajorVersionForgetsOlderResultsButNotSkips) {
    restartWith(R"({"levels": {
        "101": {"levelVersion": 1, "bestTime": 5, "tries": 2, "completes": 1, "triesToComplete": 2,
                "triesToReachClass2": 2, "triesToReachClass3": 2, "skipped": true, "everSkipped": true},
        "102": {"levelVersion": 2, "bestTime": 5}, "103": {"bestTime": 5}, "104": {"bestTime": 5}}})");
    // Any change writes the whole state, so this attempt makes the cleaned-up entries visible in
    // the file. 103 names no version and is treated as too old; 104 names none either but has no
    // major version to meet.
    progress->incrementTries(level(201));
    EXPECT_EQ(saved()["levels"], Json::parse(R"({
        "101": {"levelVersion": 1, "skipped": true, "everSkipped": true},
        "102": {"levelVersion": 2, "bestTime": 5}, "103": {}, "104": {"bestTime": 5}, "201": {"tries": 1}})"));
}

TEST_F(Progress, ABadValueCostsOnlyItselfAndUnknownKeysSurvive) {
    restartWith(R"({"cloud": [1], "latestPlayedLevelId": {}, "levels": {
        "104": {"bestTime": 12.34, "tries": 2147483647, "medal": "gold"}, "201": 7,
        "202": {"bestTime": -1, "skipped": "yes", "tries": 3}, "999": {"skipped": true}}})");
    EXPECT_THAT(log.lines, HasLine("progress.levels.202.bestTime"));
    EXPECT_EQ(progress->getBestTime(level(104)), 12.34);
    // The one skip counted is that of 999, a level the catalogue does not know. The "yes" of 202
    // is not a boolean and is dropped.
    EXPECT_EQ(progress->getSkipUsedCount(), 1);
    // The stored count is the largest 32-bit int, which cannot be incremented, so counting starts
    // again at 1.
    progress->incrementTries(level(104));
    EXPECT_EQ(saved(), Json::parse(R"({"cloud": [1], "latestPlayedLevelId": 104, "levels": {
        "104": {"bestTime": 12.34, "tries": 1, "medal": "gold"}, "201": {}, "202": {"tries": 3},
        "999": {"skipped": true}}})"));
}

TEST_F(Progress, EveryDamagedFileIsSetAsideAndPlayStartsEmpty) {
    // The folder is kept between rounds, so each damaged file must find a free name: the second
    // gets -2, the third -3.
    const std::pair<const char*, const char*> files[] = {
        {"progress.damaged", R"({"levels": {"104": {"bestTi)"},
        {"progress.damaged-2", ""},
        {"progress.damaged-3", "[]"},
        {"progress.damaged-4", R"({"levels": 3})"},
    };
    for (const auto& [aside, text] : files) {
        log.lines.clear();
        restartWith(text);
        EXPECT_THAT(log.lines, HasLine("WARNING"));
        progress->skip(level(201));
        EXPECT_EQ(saved()["levels"].size(), 1U);
    }
    // Checked after the loop, so that a later round overwriting an earlier copy would be noticed.
    for (const auto& [aside, text] : files) EXPECT_EQ(readFile(documents / aside), text);
}

TEST_F(Progress, AFailedSaveIsReportedKeepsTheOldFileAndIsTriedAgain) {
    finish({104}, 15);
    const Json before = saved();
    {
        // The limit of 4 bytes ends with this scope, so the later save can succeed.
        const FileSizeLimit fullDisk(4);
        finish({104}, 12);
    }
    EXPECT_THAT(log.lines, HasLine("WARNING: Failed to save progress: "));
    EXPECT_THAT(log.lines, testing::Contains(testing::StartsWith("Failed to save progress: ")));
    EXPECT_EQ(saved(), before);

    // The failed 12 s result was kept in memory. Saving an unrelated attempt writes it too, and
    // the restart proves that it reached the disk.
    progress->incrementTries(level(101));
    restart();
    EXPECT_EQ(progress->getBestTime(level(104)), 12);
}

TEST_F(Progress, LivesInMemoryWithoutADocumentsFolder) {
    TestApp bare;
    ProgressMgr inMemory(bare.framework, levels);
    // Clearing after construction leaves just the lines that the update itself causes.
    log.lines.clear();
    inMemory.updateBestTime(level(101), 12);
    EXPECT_EQ(inMemory.getBestTime(level(101)), 12);
    EXPECT_THAT(log.lines, testing::IsEmpty());
}

}  // namespace
}  // namespace tovrick::test
