/*
 * Checks that a recorded run survives its JSON form exactly, that the cursor plays it back, and
 * how damaged input is treated. Most tests start from the same simulated run and either read it
 * back as it is or spoil one place in its JSON first. Faults in the descriptive metadata are
 * tolerated, while faults in what playback needs raise an error that names the place.
 */
#include "progress/replay.h"

#include "core/json.h"
#include "support/matchers.h"
#include "support/physics_rig.h"

namespace tovrick::test {
namespace {

/// A run with jumps, slides, collisions and a finish.
Replay recordedRun() {
    PhysicsRig rig;
    rig.addGround(roughGround(60, Random(7)));
    rig.finish = V2{1.5, -0.15};
    rig.start();
    Replay replay({.levelId = 12, .levelName = "Über", .levelVersion = 3, .deviceUdid = "device"});
    // The starting state is a frame too, so the 200 steps below give 201 frames, and step i lands
    // at index i + 1.
    replay.record(rig.state(), std::nullopt, {});
    for (int i = 0; i < 200; ++i) {
        // Tilt cycles through -1, 0 and 1. Jumps fall on steps 40 and 46 of every 50, and ducking
        // lasts from 51 to 69 of every 70.
        const ControlState keys{Tilt(i % 3 - 1), i % 50 == 40 || i % 50 == 46, i % 70 > 50};
        // Without this, events[0] would remain the first collision of the whole run instead of
        // that of this step.
        rig.events.clear();
        PhysicsState state = rig.step(keys.jumpInput, keys.duckInput);
        // Negative zero and multiples of 0.1 are values that careless number formatting would
        // alter.
        if (i > 100) state.lastTurn = V2{-0.0, 0.1 * i};
        replay.record(state, rig.events.empty() ? std::nullopt : std::optional(rig.events[0]), keys);
    }
    return replay;
}

TEST(Replay, SurvivesWritingAndReadingBitForBit) {
    Replay replay = recordedRun();
    replay.finalize();
    // The run has to reach the finish, or the round trip would not cover a finish time that is
    // set.
    ASSERT_TRUE(replay.metadata().finishTime);
    const std::string text = replay.toJsonString();

    const Replay read = Replay::fromJson(parseJsonText(text, "replay"));
    EXPECT_EQ(read.metadata(), replay.metadata());
    EXPECT_TRUE(read.frames() == replay.frames());
    // Doubles compare 0.0 and -0.0 as equal, so writing the result again also catches a lost sign.
    EXPECT_EQ(read.toJsonString(), text);
}

TEST(Replay, WritesTheFileFormat) {
    Replay replay({.levelId = 7, .levelName = "Seven"});
    replay.record({.totalTime = 0.5,
                   .frameCount = 15,
                   .position = {1, 2},
                   .velocity = {3, 4},
                   .dir = Direction::SE,
                   .gridLocation = {Hand::Left, -2},
                   .jumped = 0,
                   .runningOn = RunningOn{}},
                  CollisionEvent{90, false, 5.4}, {Tilt::Left, true, false});
    // Unset optional values are written as false. A jumped of 0 is set, so it must appear as 0 and
    // not be taken for missing. The grid index is written as a string.
    Json expected = Json::parse(R"({
        "metadata": {"levelId": 7, "levelName": "Seven", "levelVersion": 1},
        "frames": [{
            "totalTime": 0.5, "frameCount": 15, "position": {"x": 1, "y": 2}, "velocity": {"x": 3, "y": 4},
            "dir": "se", "gridLocation": {"key": "left#-2", "hand": "left", "gridIndex": "-2"},
            "jumped": 0, "doubleJumped": false, "runningOn": true, "slide": false, "slideBoost": false,
            "gravityHistoryVelocity": {"x": 0, "y": 0}, "jumpInputReleased": true, "jumpPotential": false,
            "lastTurn": false, "finished": false, "finishTime": false, "dead": false,
            "collisionEvent": {"type": "collision", "collisionAngle": 90, "isLanding": false, "impactStrength": 5.4},
            "controlState": {"tilt": -1, "jumpInput": true, "duckInput": false}}]})");
    EXPECT_EQ(replay.toJson(), expected);

    replay.finalize();
    // These two entries appear with finalize. The run never finished, so its finish time is false,
    // not absent.
    expected["metadata"].update({{"finishTime", false}, {"totalTime", 0.5}});
    EXPECT_EQ(replay.toJson(), expected);
    // The start frame is not the first recorded one, whose total time is 0.5.
    EXPECT_EQ(replay.getStartFrame().totalTime, 0);

    expected["frames"][0]["controlState"] = Json::object();
    EXPECT_EQ(Replay::fromJson(expected).frames()[0].controlState, ControlState{});
}

TEST(Replay, TheCursorVisitsEveryFrameAndGivesItsInput) {
    Replay replay = recordedRun();
    int visited = 0;
    while (replay.nextFrame()) EXPECT_EQ(replay.getPhysicsState().frameCount, visited++);
    EXPECT_EQ(visited, 201);
    // Past the end, asking for buttons gives none pressed, whereas asking for a state is an error.
    EXPECT_EQ(replay.getButtonState(), ButtonState{});
    EXPECT_THAT([&] { return replay.getPhysicsState(); }, Fails("no frame"));

    replay.resetToFrame(92);
    // This is the input of step 90: 90 % 3 - 1 = -1 is a left tilt, and 90 % 50 = 40 is a jump.
    // Step 90 lies at index 91 of frames, so position 92 gives the 92nd frame.
    EXPECT_EQ(replay.getButtonState(), (ButtonState{.left = true, .up = true}));
    EXPECT_TRUE(replay.hasFrame());
    replay.resetToFrame(201);
    EXPECT_FALSE(replay.hasFrame());
    replay.reset();
    EXPECT_TRUE(replay.nextFrame());
    EXPECT_EQ(replay.currentFrameIndex(), 1);
}

TEST(Replay, PlaysWhenTheNotesOfWhereItCameFromAreMissingOrOdd) {
    Replay run = recordedRun();
    run.finalize();
    const Json sound = run.toJson();
    // finishTime is left out on purpose: an invalid one is an error, as the table of broken files
    // shows.
    for (const char* key : {"levelId", "levelName", "levelVersion", "deviceUdid", "totalTime"}) {
        for (const Json& odd : {Json(nullptr), Json(1.5), Json::object()}) {
            SCOPED_TRACE(fmt::format("{} {}", key, odd.dump()));
            Json noted = sound;
            noted["metadata"][key] = odd;
            const Replay read = Replay::fromJson(noted);
            EXPECT_TRUE(read.frames() == run.frames());
            EXPECT_EQ(read.metadata().finishTime, run.metadata().finishTime);
        }
    }
}

TEST(Replay, PlaysWhenItsNotesAreMissingOrNoRecord) {
    const Replay run = recordedRun();
    for (const Json& odd : {Json(nullptr), Json(3), Json::array()}) {
        SCOPED_TRACE(odd.dump());
        Json noted = run.toJson();
        noted["metadata"] = odd;
        const Replay read = Replay::fromJson(noted);
        EXPECT_TRUE(read.frames() == run.frames());
        // Unusable metadata falls back to the defaults as a whole, and the frames still load.
        EXPECT_EQ(read.metadata(), ReplayMetadata{});
    }
}

TEST(Replay, ABrokenFileGetsAnErrorThatSaysWhere) {
    const Json sound = recordedRun().toJson();
    const struct {
        const char* path;
        Json value;
        const char* message;
    } cases[] = {
        {"", 3, "replay must be an object"},
        {"/frames", Json::array(), "at least one frame"},
        {"/frames/1/position/x", 1e200, "frames[1].position.x must be a number between"},
        {"/frames/1/velocity/y", NAN_MARKER, "frames[1].velocity.y"},
        {"/frames/2/jumped", "yes", "frames[2].jumped must be a number"},
        {"/frames/2/dir", "up", "Unknown dir: up"},
        {"/frames/2/gridLocation/key", "left#2000000000", "the key of a leg"},
        {"/frames/2/controlState/tilt", 2, "tilt must be -1, 0 or 1"},
        {"/metadata/finishTime", 1e200, "metadata.finishTime must be a number between"},
    };
    for (const auto& row : cases) {
        Json broken = sound;
        // Each row replaces one place in a fresh copy, so the message can come from that fault
        // alone. 1e200 is a finite number, which shows that the range is checked as well as the
        // type.
        broken[Json::json_pointer(row.path)] = row.value;
        EXPECT_THAT([&] { return Replay::fromJson(broken).frames().size(); }, Fails(row.message));
    }
}

}  // namespace
}  // namespace tovrick::test
