/*
 * Writes small catalogues into a temporary folder, has LevelMgr read them, and checks the order
 * and numbering of the levels, their details, the documents loaded for them and the errors for bad
 * input. The fixture's read() stores the text as levels/index.json before it builds the manager,
 * so the tests write the level files they need first. Levels made by levelAtHeight() differ in one
 * number, which tells a test which of two documents was loaded.
 */
#include "level/level_mgr.h"

#include "support/matchers.h"
#include "support/paths.h"

namespace tovrick::test {
namespace {

// Both nodes take the same y through the reused {0}, so lowestHeight() of the loaded level gives y
// back. The doubled braces are literal ones to fmt.
std::string levelAtHeight(int y) {
    return fmt::format(R"({{"legs": {{"left#0": {{
        "nodes": [{{"id": 1, "loc": {{"x": 0, "y": {0}}}}}, {{"id": 2, "loc": {{"x": 1, "y": {0}}}}}],
        "ways": [{{"id": 1, "n1": 1, "n2": 2}}]}}}}, "intersections": [], "start": 1}})",
                       y);
}

class Catalogue : public testing::Test {
protected:
    LevelMgr read(std::string_view catalogue) {
        folder.write("levels/index.json", catalogue);
        return LevelMgr(folder.path());
    }

    TempDir folder;
};

TEST_F(Catalogue, ListsLevelsByChapterAndLeavesOutTheRest) {
    // B1 gives its chapter as the text "2" and still counts. An empty, non-numeric, fractional or
    // missing chapter, or chapter 6, drops the entry without an error.
    const LevelMgr levels = read(R"([
        {"id": 20, "name": "B1", "chapter": "2"}, {"id": 10, "name": "A1", "chapter": 1},
        {"chapter": ""}, {"chapter": "x"}, {"chapter": 6}, {"chapter": 1.5}, {},
        {"id": 11, "name": "A2", "chapter": 1}, {"id": 40, "name": "D1", "chapter": 4}])");
    std::string listed;
    levels.withEveryLevelInfo([&](const LevelInfo& info) {
        // The previous level may lie in the chapter before, as A2 does for B1. D1 gets none, since
        // chapter 3 before it is empty.
        const LevelInfo* before = levels.getPreviousLevelInfo(info);
        listed +=
            fmt::format("{}={}.{}<{} ", info.name, info.chapter, info.number, before ? before->name : "");
    });
    EXPECT_EQ(listed, "A1=1.1< A2=1.2<A1 B1=2.1<A2 D1=4.1< ");
    // Compares addresses: the lookup by id points into the chapter's own list and makes no copy.
    EXPECT_EQ(levels.getLevelInfoById(11), &levels.getLevelInfoListForChapter(1)[1]);
    EXPECT_EQ(levels.getLevelInfoById(12), nullptr);
    EXPECT_TRUE(levels.getLevelInfoListForChapter(6).empty());
}

TEST_F(Catalogue, ReadsTheDetails) {
    const LevelMgr levels = read(R"([
        {"id": 1, "name": "", "chapter": 1, "details": {"deathZ": "-3.5", "class2time": 9, "explanation": "",
                                                        "tutorialReplay": {"name": "jump", "endFrame": 40}}},
        {"id": 2, "chapter": 1, "details": {"deathZ": "deep", "explanation": "Go",
                                            "tutorialReplay": {"name": "../a"}}}])");
    const LevelDetails& first = levels.getLevelInfoById(1)->details;
    EXPECT_EQ(first.deathZ, -3.5);
    EXPECT_EQ(first.class2time, 9);
    EXPECT_EQ(first.explanation, std::nullopt);
    // The entry leaves out startFrame, which then falls back to 1.
    EXPECT_EQ(first.tutorialReplay->startFrame, 1);
    EXPECT_EQ(first.tutorialReplay->endFrame, 40);
    EXPECT_EQ(levels.getTutorialReplayPath(*first.tutorialReplay), folder / "tutorial-replays/jump.json");
    EXPECT_EQ(levels.getLevelInfoById(2)->name, "");
    EXPECT_EQ(levels.getLevelInfoById(2)->details.deathZ, std::nullopt);
    EXPECT_EQ(levels.getLevelInfoById(2)->details.explanation, "Go");
    EXPECT_EQ(levels.getTutorialReplayPath(*levels.getLevelInfoById(2)->details.tutorialReplay),
              folder / "tutorial-replays/../a.json");
}

TEST_F(Catalogue, AnEntrysOwnDocumentComesBeforeItsFile) {
    folder.write("levels/1.json", levelAtHeight(5));
    folder.write("levels/2.json", levelAtHeight(5));
    const LevelMgr levels = read(R"([{"id": 3, "name": "", "chapter": 1},
        {"id": 1, "name": "", "chapter": 1, "skySettings": {"lightAngle": 3}},
        {"id": 2, "name": "", "chapter": 1, "json": )" +
                                 levelAtHeight(7) + "}]");
    // Level 1 has a file only, level 2 has a file at height 5 and its own document at 7, and level
    // 3 has neither, which comes to light at loading and not while the catalogue is read.
    const auto load = [&](int id) { return levels.loadLevel(*levels.getLevelInfoById(id)); };
    EXPECT_EQ(load(1).index.lowestHeight(), 5);
    EXPECT_EQ(load(1).skySettings.lightAngle, 3);
    EXPECT_EQ(load(2).index.lowestHeight(), 7);
    EXPECT_THAT([&] { load(3); }, Fails("Invalid level json"));
}

TEST_F(Catalogue, RefusesWhatItCannotTrust) {
    // No index has been written yet, so the constructor itself fails.
    EXPECT_THAT([&] { LevelMgr{folder.path()}; }, Fails("index.json"));
    EXPECT_THAT([&] { read(R"([{"id": "../1", "name": "", "chapter": 1}])"); }, Fails("id must be a number"));
    EXPECT_THAT([&] { read(R"([{"id": 1.5, "name": "", "chapter": 1}])"); },
                Fails("id must be a whole number"));
}

}  // namespace
}  // namespace tovrick::test
