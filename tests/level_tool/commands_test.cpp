/*
 * Runs the level tool's play, chains and check commands as functions, and the built program
 * through a shell for its exit codes. The levels are sketched in code and written to a temporary
 * folder, since the commands take paths. For check, Repository lays out levels, runs, a catalogue
 * and a help replay that pass together, and each fault case then replaces one file. FAST and SAFE
 * finish on different sides of the class times in that catalogue, which several cases build on.
 */
#include "level-tool/commands.h"

#include <cstdlib>

#include <sys/wait.h>

#include "core/files.h"
#include "core/json.h"
#include "support/level_sketch.h"
#include "support/matchers.h"
#include "support/paths.h"

namespace tovrick::test {
namespace {

using namespace tool;
using testing::HasSubstr;

constexpr GridLocation MAIN{Hand::Right, 0};
constexpr GridLocation SIDE{Hand::Left, 12};

/// One left turn, and a finish after about four seconds.
LevelSketch corner(double runOut = 6, double height = 0) {
    return LevelSketch()
        .ways(MAIN, {{0, height}, {6, 0}})
        .intersection(12, 0, 0)
        .ways(SIDE, {{0, 0}, {4, 0}, {4 + runOut, 0}})
        .finish(SIDE, {4, 0});
}

const std::string FAST = "150 L\n";
/// Hopping costs speed.
const std::string SAFE = "1 J\n3 -\n1 J\n200 L\n";

TEST(LevelTool, PlayRecordsEveryStepAndLetsGoAtTheFinish) {
    const TempDir dir;
    // The level's id comes from its file name, 42.json.
    const auto result = playCommand(dir.write("42.json", corner().text()), dir.write("a.run", "200 L"));
    const Replay replay = Replay::fromJson(Json::parse(result.output));

    EXPECT_EQ(replay.metadata().levelId, 42);
    // The state before the first step takes a frame of its own, so 200 steps make 201 frames.
    ASSERT_EQ(replay.frames().size(), 201);
    EXPECT_EQ(replay.frames()[0].controlState, ControlState{});
    const auto finish =
        std::ranges::find_if(replay.frames(), [](auto& frame) { return frame.state.finished; });
    ASSERT_NE(finish, replay.frames().end());
    EXPECT_EQ(finish[0].controlState.tilt, Tilt::Left);
    // The run file holds left for all 200 steps, yet the key is let go in the frame after the
    // finish. The runner then has time to come to rest by the last frame.
    EXPECT_EQ(finish[1].controlState.tilt, Tilt::Middle);
    EXPECT_EQ(replay.frames().back().state.velocity, V2{});
    EXPECT_EQ(replay.metadata().finishTime, finish->state.finishTime);
}

TEST(LevelTool, ChainsListsWaysAndBlocksByLeg) {
    const TempDir dir;
    const auto level = LevelSketch().ways(MAIN, {{0, 0}, {9, 0}}, 4).ways(SIDE, {{-3, 2}, {3, 2}});
    const Json planes = Json::parse(chainsCommand(dir.write("a.json", level.text())).output);

    ASSERT_EQ(planes.size(), 2);
    ASSERT_EQ(planes["right#0"].size(), 2);
    for (const Json& chain : planes["right#0"]) {
        // A block has three colours for its sides, while a way repeats its own colour, here 4,
        // once for each point.
        if (chain["isPerp"]) {
            EXPECT_EQ(chain["colors"].size(), 3);
            EXPECT_NEAR(chain["points"][1][0], 5.85, 1e-6);
            EXPECT_NEAR(chain["points"][1][1], 2.15, 1e-6);
        } else {
            EXPECT_EQ(chain["colors"], Json(std::vector(chain["points"].size(), 4)));
        }
    }
}

TEST(LevelTool, TheExitCodeTellsARunFromNoneAndFromBadInput) {
    const TempDir dir;
    const std::string level = dir.write("level.json", corner().text());
    const std::string endless = dir.write("endless.json", LevelSketch().ways(MAIN, {{0, 0}, {2, 0}}).text());
    const struct {
        std::string arguments;
        int code;
        const char* message;
    } cases[] = {
        {"solve " + level + " --grain 10 --phase 3 --beam 20", 0, "s at grain 10, phase 3"},
        {"solve " + endless + " --grain 10 --phase 0", 1, "Found no finishing run"},
        {"solve " + level + " --grain 0", 2, "--grain"},
        {"play " + level + " " + dir.write("bad.run", "3 X"), 2, "bad.run:1: "},
        {"chains " + dir / "missing.json", 2, "Could not open file"},
    };
    for (const auto& [arguments, code, message] : cases) {
        SCOPED_TRACE(arguments);
        const int status = std::system(
            fmt::format("{} {} >{} 2>&1", buildPath("level-tool"), arguments, dir / "out").c_str());
        // std::system returns a wait status, from which the exit code has to be extracted.
        EXPECT_EQ(WEXITSTATUS(status), code);
        EXPECT_THAT(readFile(dir / "out"), HasSubstr(message));
        if (code == 0) {
            // Both output streams went into this file, so the message about the time has to be
            // something that the run parser accepts as well.
            EXPECT_TRUE(Course::fromFile(level).play(readRun(dir / "out")).finishTime);
        }
    }
}

/// A repository of four sound levels and the credits. The fourth has a help replay.
class Repository : public TempDir {
public:
    Repository() {
        Json catalogue = Json::array();
        for (const int id : {1, 2, 3, 4, 257}) {
            write(fmt::format("resources/levels/{}.json", id), corner().text());
            write(fmt::format("assets/levels/{}.fast.run", id), FAST);
            // Level 4, the one with the help replay, needs a safe run that stays in class 1. SAFE
            // takes over 4 seconds, behind the 3.95 of class 2.
            write(fmt::format("assets/levels/{}.safe.run", id), id == 4 ? SAFE : FAST);
            catalogue.push_back({{"id", id},
                                 {"name", "Corner"},
                                 {"chapter", 1},
                                 {"details", {{"class3time", 3.9}, {"class2time", 3.95}}}});
        }
        catalogue[3]["details"]["tutorialReplay"] = {{"name", "help"}};
        write("resources/levels/index.json", catalogue.dump());
        // Replaces the corner written for 257 in the loop: the credits may be a straight road that
        // finishes by itself, which is a fault in level 3.
        write("resources/levels/257.json",
              LevelSketch().ways(MAIN, {{0, 0}, {3, 0}, {9, 0}}).finish(MAIN, {3, 0}).text());
        // Recorded from level 4 and its safe run, so both files must exist by now. A later change
        // to either makes the replay differ.
        write("resources/tutorial-replays/help.json",
              playCommand(*this / "resources/levels/4.json", *this / "assets/levels/4.safe.run").output);
    }
};

TEST(LevelTool, CheckListsSoundLevels) {
    // The temporary repository lives until the end of this statement, long enough for the check to
    // read it.
    const CommandResult result = checkCommand(Repository().path());
    EXPECT_EQ(result.failure, "");
    EXPECT_THAT(result.output,
                testing::ContainsRegex("I-4 +4  Corner +3\\.[0-9]+ +3.90 +3.95 +4\\.[0-9]+ +3\\.[0-9]+  ok"));
}

TEST(LevelTool, CheckNamesEachFault) {
    const std::string straight =
        LevelSketch().ways(MAIN, {{0, 0}, {3, 0}, {9, 0}}).finish(MAIN, {3, 0}).text();
    const struct {
        const char* file;
        std::string text;
        const char* message;
    } cases[] = {
        {"assets/levels/2.fast.run", "60 L", "2.fast.run does not finish: it ends after 60 steps"},
        {"assets/levels/2.safe.run", "200 -", "2.safe.run does not finish: the runner is lost"},
        {"assets/levels/2.safe.run", "fly", "2.safe.run:1: "},
        {"assets/levels/2.fast.run", SAFE, "Level 2 (Corner): the fast run misses class 3"},
        {"assets/levels/4.safe.run", FAST, "Level 4 (Corner): the safe run earns more than class 1"},
        {"resources/levels/3.json", straight, "Level 3 (Corner): it can be finished by pressing nothing"},
        {"resources/levels/3.json", corner(0.5).text(), "does not come to a stop"},
        {"resources/levels/3.json", "{}", "Level 3 (Corner): Json must have"},
        {"resources/levels/4.json", corner(6, 0.1).text(), "help.json no longer matches the level"},
        {"resources/levels/index.json", "[]", "lists no levels"},
    };
    for (const auto& [file, text, message] : cases) {
        // A new repository for each case keeps one fault from hiding the next.
        const Repository repository;
        repository.write(file, text);
        EXPECT_THAT(checkCommand(repository.path()).failure, HasSubstr(message));
    }
}

}  // namespace
}  // namespace tovrick::test
