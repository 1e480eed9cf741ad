/*
 * Checks the animations in the source tree by posing a skeleton and measuring where the ends of
 * its bones come to lie. A test seeks to a time with pose, then reads positions or steps on by
 * single ticks. The skeleton keeps its animation and time between these calls, so a check depends
 * on the pose that was set last.
 */
#include <gtest/gtest.h>

#include "core/settings.h"
#include "engine/action/scheduler.h"
#include "runner/bone_system.h"
#include "support/matchers.h"
#include "support/paths.h"

namespace tovrick::test {
namespace {

using enum AnimationKey;
constexpr std::array EVERY_ANIMATION = {Stand, Run, Slide, SlideBrake, Jump, DoubleJump};

// A joint that rests on the ground has its centre this far above it.
constexpr double LINE_RADIUS = Settings::runner::size::lineWidth / 2;
constexpr double TICK = 1.0 / 240;

struct ShippedPoses : testing::Test {
    void pose(AnimationKey key, double time) {
        skeleton.setAnimation(key, true);
        skeleton.update(time);
    }
    V3 end(const std::string& bone) const { return skeleton.bones().at(bone).endPos; }

    std::vector<V3> joints() const {
        std::vector<V3> points;
        for (const auto& [name, bone] : skeleton.bones()) points.push_back(bone.endPos);
        return points;
    }
    /// Plays one tick, and gives the furthest that any joint went.
    double longestMove() {
        // Both lists follow the order of the same container, so an index stands for the same joint
        // in each.
        const auto before = joints();
        skeleton.update(TICK);
        const auto after = joints();
        double longest = 0;
        for (std::size_t i = 0; i < after.size(); ++i) longest = std::max(longest, gap(before[i], after[i]));
        return longest;
    }
    /// Over ground that falls by `descent` for each unit ahead.
    double groundClearance(double descent = 0) const {
        double lowest = 1;
        // Ahead is negative y. With a descent of 0.27, a joint at y = -1 gains 0.27 of clearance,
        // while joints behind the origin are measured against level ground.
        for (const V3 joint : joints()) lowest = std::min(lowest, joint.z - descent * std::min(joint.y, 0.0));
        return lowest - LINE_RADIUS;
    }

    // Must stay above the skeleton, which is constructed with it.
    vulo::Scheduler scheduler{[](const Error& error) { FAIL() << error.what(); }};
    BoneSystem skeleton{scheduler, sourcePath("resources/animation")};
};

TEST_F(ShippedPoses, LoopsCloseWithoutAPop) {
    for (const AnimationKey key : EVERY_ANIMATION) {
        // Selects the animation first, so that the next line reads the length of this one.
        pose(key, 0);
        // From 1.5 ticks before the end, the first step stays ahead of the seam, the second runs
        // from half a tick before it to half a tick after, and the third lies beyond.
        pose(key, skeleton.animation().length() - 1.5 * TICK);
        const double before = longestMove();
        const double across = longestMove();
        const double after = longestMove();
        EXPECT_LT(across, 1.1 * std::max(before, after) + 1e-4) << int(key);
    }
}

TEST_F(ShippedPoses, AFootLandsAtEveryWholeUnitAndStaysWhereItLanded) {
    constexpr double stance = 0.375;
    for (const auto& [foot, landing] : {std::pair{"right_foot", 0.0}, {"left_foot", 1.0}}) {
        pose(AnimationKey::Run, landing);
        const V3 print = end(foot);
        EXPECT_NEAR(print.z, LINE_RADIUS, 0.002);
        for (int tick = 0; tick * TICK <= stance; ++tick) {
            const double run = tick * TICK;
            pose(AnimationKey::Run, landing + run);
            // Animation time doubles as distance: at tick 48 the foot should be 0.2 further along
            // y than its print.
            EXPECT_THAT(end(foot) - (V3{0, run, 0}), Near(print, 0.002)) << foot << " after " << run;
        }
        // Past the stance of 0.375, and before the other foot lands at 1.
        pose(AnimationKey::Run, landing + 0.7);
        EXPECT_GT(groundClearance(), 0.08) << "in flight";
    }
}

TEST_F(ShippedPoses, NothingSinksIntoTheGround) {
    for (const AnimationKey key : EVERY_ANIMATION) {
        // A slide gains speed only on a descent, and is posed for a gentle one.
        const double descent = key == Slide ? std::tan(15 * math::d2r) : 0;
        pose(key, 0);
        for (int tick = 0; tick * TICK < skeleton.animation().length(); ++tick) {
            ASSERT_GT(groundClearance(descent), -0.005) << int(key) << " at " << skeleton.animation().time();
            skeleton.update(TICK);
        }
    }
}

TEST_F(ShippedPoses, TheStandingFigureFillsTheRunnersBox) {
    pose(Stand, 0);
    const Bone& head = skeleton.bones().at("head");
    // The mean height of the two ends is the centre of the head, and half its width more is the
    // top.
    const double top = (head.startPos.z + head.endPos.z + Settings::runner::size::headWidth) / 2;
    EXPECT_NEAR(top, 2 * Settings::physics::runnerSize::hh, 0.04);
}

}  // namespace
}  // namespace tovrick::test
