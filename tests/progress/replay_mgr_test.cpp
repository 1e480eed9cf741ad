/*
 * Follows best-time replays from recording to the documents folder and back. Saving leaves work
 * pending in the engine, so the tests call finishPendingWork before they look at the disk or the
 * log. The fixture supplies a fresh folder, app, manager and recording of one level for each test.
 */
#include "progress/replay_mgr.h"

#include "support/matchers.h"
#include "support/test_app.h"

namespace tovrick::test {
namespace {

class BestReplays : public testing::Test {
protected:
    AppOptions options() const {
        AppOptions options;
        options.facts.documentDirectory = documents.path();
        return options;
    }

    static void recordFinish(Replay& replay, double time) {
        PhysicsState state;
        // The run lasts a second beyond the finish, so a mix-up of total and finish time would
        // show in the metadata.
        state.totalTime = time + 1;
        state.finished = true;
        state.finishTime = time;
        replay.record(state, std::nullopt, {});
    }

    CapturedLog log;
    TempDir documents;
    TestApp app{options()};
    ReplayMgr replays{app.framework};
    const LevelInfo level{.id = 204, .name = "Leap", .version = 3};
    Replay replay = replays.createReplayForRecording(level);
};

TEST_F(BestReplays, TheLatestSaveReadsBackWithTheFramesThatItHadThen) {
    EXPECT_FALSE(replays.hasBestTimeReplay(level));
    for (const double time : {9.87654321, 8.7654321}) {
        recordFinish(replay, time);
        replays.saveBestTimeReplay(level, replay);
    }
    // Recorded after the save was requested but before the work is finished. The file must still
    // hold two frames, so the save may not read the live recording later.
    recordFinish(replay, 1);
    app.engine.finishPendingWork();

    EXPECT_TRUE(fileExists(documents / "replays/best-204.json"));
    ASSERT_TRUE(replays.hasBestTimeReplay(level));
    const Replay best = replays.getBestTimeReplay(level);
    EXPECT_EQ(best.frames().size(), 2U);
    EXPECT_THAT(best.metadata(), testing::FieldsAre(204, "Leap", 3, std::nullopt, 8.7654321, 8.7654321 + 1));
}

TEST_F(BestReplays, AFailedSaveIsRaisedOnTheGameThread) {
    // A plain file with the folder's name makes it impossible to create the folder, which forces
    // the save to fail.
    documents.write("replays", "a file where the folder should be");
    recordFinish(replay, 9);
    replays.saveBestTimeReplay(level, replay);
    app.engine.finishPendingWork();
    EXPECT_THAT(log.lines, HasLine("Failed to save replay: best-204.json"));
    EXPECT_THAT([&] { return replays.getBestTimeReplay(level); }, Fails("Could not open file: "));
}

TEST_F(BestReplays, NoneAreKeptWithoutADocumentsFolder) {
    TestApp bare;
    ReplayMgr nowhere(bare.framework);
    recordFinish(replay, 9);
    nowhere.saveBestTimeReplay(level, replay);
    bare.engine.finishPendingWork();
    EXPECT_FALSE(nowhere.hasBestTimeReplay(level));
    EXPECT_THAT(log.lines, testing::Not(HasLine("Failed")));
}

}  // namespace
}  // namespace tovrick::test
