/*
 * Checks how a skeleton and its animations are read from JSON files and turned into bone
 * positions. The fixture fills a temporary folder with one skeleton and the same short animation
 * under six names; a test then loads a BoneSystem from it, moves it on by some seconds and
 * compares the bones with positions worked out by hand. For the refusals one file at a time is
 * damaged, and the load itself has to throw.
 */
#include <gtest/gtest.h>

#include "core/json.h"
#include "engine/action/scheduler.h"
#include "engine/scene/node.h"
#include "runner/bone_system.h"
#include "support/matchers.h"
#include "support/paths.h"

namespace tovrick::test {
namespace {

// The head's own offset must not show in its position, and the stub's parent does not exist, which
// has to count as having none.
constexpr auto SKELETON = R"({"armature": {"offset": [0, 0, 1]}, "bones": {
    "head": {"pos": [0, 0, 0.5], "parent": "pelvis", "offset": [9, 9, 9]},
    "pelvis": {"pos": [0, 0, 2]},
    "stub": {"pos": [0, 0, 0], "parent": "nobody"}}})";

constexpr auto SWAY = R"({"length": 3, "bones": [{"name": "pelvis", "keys": [
    {"time": 0, "vector": [0, 0, 1], "offset": [0, 0, 0]},
    {"time": 1, "vector": [1, 0, 0], "offset": [0, 4, 0]},
    {"time": 2, "vector": [0, 1, 0]}]}]})";

struct Skeleton : testing::Test {
    Skeleton() { writeFiles(); }

    void writeFiles() const {
        folder.write("bones.json", SKELETON);
        for (const std::string name : {"stand", "run", "slide", "slidebrake", "jump", "doublejump"}) {
            folder.write(name + ".json", SWAY);
        }
    }
    BoneSystem load() { return {scheduler, folder.path()}; }

    TempDir folder;
    vulo::Scheduler scheduler{[](const Error& error) { FAIL() << error.what(); }};
};

// A quarter of the way from (0, 0, 1) to (1, 0, 0) is (0.25, 0, 0.75), which is not scaled back to
// length 1. At 2.5 s the last pair is drawn out to 1.5 times its span: (1, 0, 0) + 1.5 * (-1, 1,
// 0) = (-0.5, 1.5, 0).
TEST_F(Skeleton, KeysBlendStraightAndRunOnBeyondTheLast) {
    const struct {
        double time;
        V3 dir;
        V3 offset;
    } cases[] = {
        {0.25, {0.25, 0, 0.75}, {0, 1, 0}},
        {1, {1, 0, 0}, {}},  // The pair that starts here has only one offset.
        {2.5, {-0.5, 1.5, 0}, {}},
    };
    for (const auto& [time, dir, offset] : cases) {
        SCOPED_TRACE(time);
        BoneSystem skeleton = load();
        skeleton.update(time);
        EXPECT_THAT(skeleton.bones().at("pelvis").dir, Near(dir));
        EXPECT_THAT(skeleton.bones().at("pelvis").animOffset, Near(offset));
    }
    EXPECT_THAT([&] { load().update(-0.5); }, Fails("No key for specified time: -0.5"));
}

// What remains of dt after whole passes of 3 s counts on from the animation's own loop start: 7
// leaves 1, and 1 + 0.375 = 1.375 for the jump. The first pass starts at 0, so 2.9 stays 2.9.
TEST_F(Skeleton, APassEndsAtTheLoopFrame) {
    const struct {
        AnimationKey key;
        double dt;
        double time;
    } cases[] = {
        {AnimationKey::Run, 3, 0},
        {AnimationKey::Slide, 3.5, 0.5},
        {AnimationKey::Jump, 2.9, 2.9},
        {AnimationKey::Jump, 7, 1.375},
        {AnimationKey::DoubleJump, 3, 11.0 / 24},
    };
    for (const auto& [key, dt, time] : cases) {
        BoneSystem skeleton = load();
        skeleton.setAnimation(key, true);
        skeleton.update(dt);
        EXPECT_DOUBLE_EQ(skeleton.animation().time(), time) << dt;
    }
}

// Speed 2 makes 0.25 s into 0.5 s, where the pelvis has direction (0.5, 0, 0.5) and offset (0, 2,
// 0). With the armature's offset it starts at (0, 2, 1), and its length of 2 takes it to (1, 2,
// 2), where the head begins.
TEST_F(Skeleton, BonesHangFromTheirParentsAndOnlyTransformsAreMirrored) {
    BoneSystem skeleton = load();
    skeleton.setMirror(true);
    skeleton.setAnimationSpeed(2);
    skeleton.update(0.25);

    const Bone& head = skeleton.bones().at("head");
    EXPECT_THAT(head.startPos, Near(V3{1, 2, 2}));
    EXPECT_THAT(head.endPos, Near(V3{1, 2, 2.5}));
    EXPECT_THAT(skeleton.bones().at("stub").endPos, Near(V3{0, 0, 1}));
    EXPECT_THAT(head.endTransform->loc(), Near(V3{-1, 2, 2.5}));

    // A bone fills two neighbouring places in the list, and its index is that of the second, the
    // end.
    const auto transforms = skeleton.getBoneTransformList();
    for (const auto& [name, bone] : skeleton.bones()) {
        EXPECT_EQ(transforms.at(std::size_t(bone.index) - 1), bone.startTransform);
        EXPECT_EQ(transforms.at(std::size_t(bone.index)), bone.endTransform);
    }

    skeleton.reset();
    EXPECT_FALSE(skeleton.isMirrored());
    EXPECT_THAT(head.endTransform->loc(), Near(V3{0, 0, 3.5}));
}

TEST_F(Skeleton, BadFilesAreRefusedWithThePlaceOfTheFault) {
    const struct {
        std::string file;
        std::string pointer;
        std::string value;
        std::string message;
    } cases[] = {
        {"bones", "/armature/offset", "[0, 1]", "bones.json.armature.offset must be three numbers"},
        {"bones", "/bones", R"({"pelvis": {"pos": [0, 0, 1]}})", "a head"},
        {"bones", "/bones/pelvis/parent", R"("head")", "its own ancestor"},
        {"run", "/length", "0", "run.json.length"},
        {"jump", "/length", "0.375", "jump.json.length"},
        {"run", "/bones/0/name", R"("tail")", "a bone of the skeleton"},
        {"run", "/bones/0/keys", R"([{"time": 0, "vector": [0, 0, 1]}])", "at least two keys"},
        {"run", "/bones/0/keys/0/time", "0.5", "keys[0].time must be 0"},
        {"run", "/bones/0/keys/2/time", "1", "keys[2].time must be later"},
    };
    for (const auto& [file, pointer, value, message] : cases) {
        // Good files come back before each row, so that only the fault of this row can be
        // reported.
        writeFiles();
        Json document = readJson(folder / (file + ".json"));
        document[Json::json_pointer(pointer)] = Json::parse(value);
        folder.write(file + ".json", jsonText(document));
        EXPECT_THAT([&] { load(); }, Fails(message));
    }

    Json crowded = Json::parse(SKELETON);
    for (int i = 0; i < 12; ++i) crowded["bones"][std::to_string(i)] = crowded["bones"]["pelvis"];
    folder.write("bones.json", jsonText(crowded));
    EXPECT_THAT([&] { load(); }, Fails("at most 14 bones"));
}

}  // namespace
}  // namespace tovrick::test
