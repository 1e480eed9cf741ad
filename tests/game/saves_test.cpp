/*
 * Checks that saved progress, settings and replays stay whole when the process is killed, when
 * links lie where drafts are written and when writing fails. The first test forks children that
 * save in a loop and kills each after a random delay, with a pipe to tell when a child's first
 * round is done. The other two play through the app, finish its pending work and then look at the
 * files.
 */
#include <csignal>
#include <filesystem>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "game_fixture.h"
#include "support/file_size_limit.h"

namespace tovrick::test {
namespace {

/// Plays no game, but saves all three kinds of file as fast as it can, and says when it has begun.
[[noreturn]] void saveForEver(const AppOptions& options, int readyPipe) {
    TestApp app(options);
    const LevelMgr levels(options.facts.resourceDirectory);
    const LevelInfo& level = *levels.getLevelInfoById(101);
    ProgressMgr progress(app.framework, levels);
    ReplayMgr replays(app.framework);
    Replay replay = ReplayMgr::replayFromFile(levels.getTutorialReplayPath(*level.details.tutorialReplay));
    // Flipping the value gives the settings something new to save in each round.
    for (bool on = true;; on = !on) {
        replays.saveBestTimeReplay(level, replay);
        app.framework.userSettings.set(UserSetting::MusicOn, on);
        progress.incrementTries(level);
        // Finishes the round's saves before the pipe reports that the child is ready.
        app.engine.finishPendingWork();
        // Closing the write end is the signal. The exchange leaves -1 behind, so later rounds
        // cannot close a descriptor that has been reused.
        if (readyPipe >= 0) ::close(std::exchange(readyPipe, -1));
    }
}

/// Gives whether it was the kill that ended it.
bool killWhileSaving(const AppOptions& options, std::chrono::microseconds delay) {
    int ready[2];
    if (::pipe(ready) != 0) return false;
    const pid_t child = ::fork();
    // saveForEver does not return, so the child never runs on into the test.
    if (child == 0) saveForEver(options, ready[1]);

    ::close(ready[1]);
    char nothing = 0;
    // Nothing is written to the pipe: read returns at end of file, once no write end is open. The
    // parent therefore closes its own first, or this would wait for ever.
    std::ignore = ::read(ready[0], &nothing, 1);
    ::close(ready[0]);
    std::this_thread::sleep_for(delay);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    // False if the child ended in some other way, such as a crash before the kill.
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

using Saves = GameFixture;

TEST_F(Saves, AKillAtAnyMomentLeavesEveryFileWhole) {
    Random random(1);
    int tries = 0;
    for (int kill = 0; kill < 200; ++kill) {
        ASSERT_TRUE(killWhileSaving(files.options(), std::chrono::microseconds(random.index(20'000))));
        // Each child goes on from the last one's files and finishes at least one round, so the
        // count has to rise, not just hold.
        EXPECT_GT(saved(101)["tries"], tries) << "nothing that was saved before is lost";
        tries = saved(101)["tries"];
        EXPECT_TRUE(readJson(files.documents / "user-settings").contains("musicOn"));
        // Each round saves the same replay, so the number of frames is fixed. Here 101 is that
        // number, not the level's id.
        EXPECT_EQ(readJson(files.documents / "replays/best-101.json")["frames"].size(), 101);
    }
}

TEST_F(Saves, NoLinkPlantedAtADraftIsFollowed) {
    const TempDir elsewhere;
    const char* saves[] = {"progress", "user-settings", "replays/best-101.json"};
    std::filesystem::create_directory(files.documents / "replays");
    for (const std::string save : saves) {
        // The hash gives a flat file name, as one save has a slash in its path. Each target holds
        // its save's name, so a write through the link would show.
        const std::string target = elsewhere.write(std::to_string(std::hash<std::string>()(save)), save);
        std::filesystem::create_symlink(target, files.documents / (save + ".tmp"));
    }
    files.setProgress(1);

    start();
    app->tapSettingsButton();
    app->settle();
    app->choose("Music");
    app->pressBack();
    app->settle();
    for (const char* text : {"Browse", "Play", "Play"}) app->choose(text);
    win();
    app->choose("Next Level");
    app->engine.finishPendingWork();

    for (const std::string save : saves) {
        SCOPED_TRACE(save);
        const std::string target = elsewhere / std::to_string(std::hash<std::string>()(save));
        EXPECT_EQ(readFile(target), save);
        // symlink_status looks at the entry itself, so a link moved into place would not pass as a
        // regular file.
        EXPECT_TRUE(
            std::filesystem::is_regular_file(std::filesystem::symlink_status(files.documents / save)));
    }
    // Shows that the saves did take place; without that, untouched targets would prove little.
    EXPECT_FALSE(readJson(files.documents / "user-settings")["musicOn"]);
    EXPECT_EQ(saved(101)["completes"], 1);
    EXPECT_TRUE(readJson(files.documents / "replays/best-101.json").contains("frames"));
}

TEST_F(Saves, WhenNothingCanBeWrittenPlayGoesOnAndTheOldFilesStay) {
    expectsErrors = true;
    files.documents.write("user-settings", R"({"soundOn": true})");
    files.documents.write("replays/best-101.json", "old");
    files.setProgress(1);
    const auto contents = [&] {
        std::map<std::string, std::string> found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(files.documents.path())) {
            // Keyed by path, so a draft left behind would show as well as a changed file.
            if (entry.is_regular_file()) found[entry.path()] = readFile(entry.path());
        }
        return found;
    };
    const auto before = contents();
    {
        // The old files and the snapshot have to be made before this limit applies.
        const FileSizeLimit fullDisk(4);
        start();
        app->tapSettingsButton();
        app->settle();
        app->choose("Music");
        app->pressBack();
        app->settle();
        for (const char* text : {"Browse", "Play", "Play"}) app->choose(text);
        win();
        app->choose("Next Level");
        app->engine.finishPendingWork();
    }
    // The next level is on screen although the saves failed.
    EXPECT_TRUE(shows("2  L102"));
    EXPECT_EQ(contents(), before);
    for (const char* report :
         {"Failed to save progress: ", "Failed to save to path: ", "Failed to save replay: best-101.json"}) {
        EXPECT_THAT(log.lines, HasLine(report));
    }
}

}  // namespace
}  // namespace tovrick::test
