/*
 * Checks how the visible runner is posed, turned and drawn from the states and events of a run.
 * Each update picks an animation from the motion, moves it on and may mirror the skeleton; the
 * tests read the result from the figure's BoneSystem or from the world position of chosen points.
 * The second fixture renders the figure and samples the picture along each bone, to find parts
 * that a surface hides or a fade leaves behind.
 */
#include "runner/runner_props.h"

#include <gtest/gtest.h>

#include "support/matchers.h"
#include "support/stage.h"

namespace tovrick::test {
namespace {

struct Figure : testing::Test {
    explicit Figure(AppOptions options = {}) : stage(std::move(options)) {}

    const Bone& bone(const std::string& name) const { return skeleton.bones().at(name); }
    /// Where a point of the model is in the world.
    V3 placed(V3 point) const {
        const vulo::NodeRef& node = bone("head").endTransform;
        return node->modelToWorld(point - node->loc());
    }

    Stage stage;
    RunnerProps figure{stage.app.framework};
    const BoneSystem& skeleton = figure.boneSystem();
};

// The rows build on each other, since every animation keeps its own time while another plays. Run
// advances by the speed: 0.3 after 0.1 s at 3, then 0.8 after 0.1 s at 5. The slide goes on from
// 0.1 to 0.2 after the brake, and the end of a jump starts Run again from 0.
TEST_F(Figure, TheMotionChoosesTheAnimation) {
    using enum Motion;
    const struct {
        RunnerState state;
        RunnerEvent event;
        AnimationKey key;
        double time;
        bool mirrored = false;
    } frames[] = {
        {{.feetSpeed = 3, .motion = Standing}, {}, AnimationKey::Stand, 0.1},
        {{.feetSpeed = 3, .motion = Running}, {}, AnimationKey::Run, 0.3},
        {{.feetSpeed = 5, .motion = Falling}, {}, AnimationKey::Run, 0.8},
        {{.dir = Direction::NW, .slideBoost = true, .motion = Sliding}, {}, AnimationKey::Slide, 0.1, true},
        {{.dir = Direction::SE, .motion = Sliding}, {}, AnimationKey::SlideBrake, 0.1, true},
        {{.dir = Direction::NE, .slideBoost = true, .motion = Sliding}, {}, AnimationKey::Slide, 0.2},
        {{.dir = Direction::NW, .motion = Running}, {}, AnimationKey::Run, 0.8},
        {{.motion = Jumping}, {}, AnimationKey::Jump, 0.1},
        {{.motion = DoubleJumping}, {}, AnimationKey::DoubleJump, 0.1},
        {{.feetSpeed = 2, .motion = Running}, {.jumpEnd = true}, AnimationKey::Run, 0.2},
    };
    for (const auto& [state, event, key, time, mirrored] : frames) {
        SCOPED_TRACE(time);
        figure.update(0.1, state, event);
        EXPECT_EQ(skeleton.animationKey(), key);
        EXPECT_NEAR(skeleton.animation().time(), time, 1e-9);
        EXPECT_EQ(skeleton.isMirrored(), mirrored);
    }
}

// Run was neither playing nor Stand at the first reset, so it keeps its 0.7 s. An update of 0 s
// switches to an animation without moving it, which lets its stored time be read.
TEST_F(Figure, AResetRestartsThePlayingAnimationAndStandAndClearsTheMirror) {
    // 0.7 s into "run" (at 7 units a second), then into a jump.
    figure.update(1, {});
    figure.update(0.1, {.feetSpeed = 7, .motion = Motion::Running});
    figure.update(0.1, {.motion = Motion::Jumping}, {.jump = true});
    figure.resetToRunnerState({});
    EXPECT_EQ(skeleton.animationKey(), AnimationKey::Stand);
    EXPECT_EQ(skeleton.animation().time(), 0);
    figure.update(0, {.motion = Motion::Jumping});
    EXPECT_EQ(skeleton.animation().time(), 0);
    figure.update(0, {.motion = Motion::Running});
    EXPECT_NEAR(skeleton.animation().time(), 0.7, 1e-9);

    // A replay may start in a run, or in the air after a mirrored slide.
    figure.resetToRunnerState({.feetSpeed = 7, .motion = Motion::Running});
    EXPECT_EQ(skeleton.animationKey(), AnimationKey::Run);
    EXPECT_EQ(skeleton.animation().time(), 0);
    figure.update(0, {.dir = Direction::NW, .motion = Motion::Sliding});
    ASSERT_TRUE(skeleton.isMirrored());
    figure.resetToRunnerState({.motion = Motion::Jumping});
    EXPECT_FALSE(skeleton.isMirrored());
}

// Half of 400 jumps are mirrored, which is 200. A mirrored jump stays so in the double jump, and
// half of the other 200 join it, which makes 300. The margin of 35 is at least three and a half
// standard deviations, so chance alone rarely breaks it.
TEST_F(Figure, JumpsStartAfreshAndHalfOfThemAreMirroredUntilTheLanding) {
    int jumps = 0;
    int doubleJumps = 0;
    for (int i = 0; i < 400; ++i) {
        figure.update(0.1, {.motion = Motion::Running});
        figure.update(0.1, {.motion = Motion::Jumping}, {.jump = true});
        const bool mirrored = skeleton.isMirrored();
        figure.update(0.1, {.motion = Motion::Jumping});
        ASSERT_EQ(skeleton.isMirrored(), mirrored);
        ASSERT_DOUBLE_EQ(skeleton.animation().time(), 0.2);
        figure.update(0.1, {.motion = Motion::DoubleJumping}, {.doubleJump = true});
        // False counts as 0 and true as 1: the double jump may add the mirror but not take it
        // away.
        ASSERT_GE(skeleton.isMirrored(), mirrored);
        ASSERT_DOUBLE_EQ(skeleton.animation().time(), 0.1);
        jumps += mirrored;
        doubleJumps += skeleton.isMirrored();
    }
    EXPECT_NEAR(jumps, 200, 35);
    EXPECT_NEAR(doubleJumps, 300, 35);
}

TEST_F(Figure, FacesItsWayDucksAndLeansIntoTheTurn) {
    // The model looks along -y. Facing NW that becomes +y, and ducking lowers the height of 1 to
    // 0.7, hence 3.7 at a ground height of 3. In a slide ducking changes nothing, so the height
    // stays 1.
    constexpr V3 nose = {0, -1, 1};
    figure.update(0, {.dir = Direction::NW, .loc3d = {1, 2, 3}, .ducking = true, .motion = Motion::Running});
    EXPECT_THAT(placed(nose), Near(V3{1, 3, 3.7}, 1e-5));
    figure.update(0, {.dir = Direction::NE, .ducking = true, .motion = Motion::Sliding});
    EXPECT_THAT(placed(nose), Near(V3{1, 0, 1}, 1e-5));

    // The point one unit above the feet moves sideways by the sine of the lean, so its y gives the
    // angle, positive to the left. The updates take no time; it is the drawn frames that carry the
    // lean on, which three frames leave about halfway to 20 degrees.
    const auto hold = [&](Tilt tilt, int frames) {
        for (int i = 0; i < frames; ++i) {
            figure.update(0, {.dir = Direction::NE, .tilt = tilt});
            stage.app.frames();
        }
        return std::asin(placed({0, 0, 1}).y) * math::r2d;
    };
    EXPECT_NEAR(hold(Tilt::Left, 3), 10, 5);
    EXPECT_NEAR(hold(Tilt::Right, 7), -20, 1e-3);
    EXPECT_NEAR(hold(Tilt::Middle, 7), 0, 1e-3);
}

struct FigureOnScreen : Figure {
    FigureOnScreen() : Figure({.rasterise = true}) { figure.setColor(Color::white); }

    // Looks at the start, the middle and the end of every bone in one picture; on the head the
    // last sample stops short of the tip. A pixel with the colour of the ground means that the
    // ground covers the figure there.
    void expectWholeFigure(const Color& color) const {
        const vulo::Image picture = stage.app.engine.screenshot();
        for (const auto& [name, bone] : skeleton.bones()) {
            const V3 start = bone.startTransform->modelToWorld({});
            const V3 end = bone.endTransform->modelToWorld({});
            for (const double along : {0.0, 0.5, name == Bone::HEAD ? 0.8 : 1.0}) {
                const V2 pixel = stage.layer->worldToWindow(math::mix(start, end, along));
                EXPECT_THAT(picture.at(int(pixel.x), int(pixel.y)), Near(color, 0.02))
                    << name << " " << along;
            }
        }
    }

    void expectWholeSlide() {
        figure.insertProps(*stage.layer);
        // With the boost this is the Slide pose; without it SlideBrake would be shown.
        figure.update(0, {.slideBoost = true, .motion = Motion::Sliding});
        stage.app.frames();
        expectWholeFigure(Color::white);
    }
};

TEST_F(FigureOnScreen, ASteepClimbDoesNotCutOffTheFeet) {
    // At 45 degrees, with the front corner of the runner's box on it.
    stage.addSurface({{{-1, -1, -1.15}, {1, -1, 0.85}, {1, 1, 0.85}, {-1, 1, -1.15}}}, Color::blue);
    figure.insertProps(*stage.layer);
    // Four updates at speed 1 show the run at 0.25, 0.5, 0.75 and 1 s, so that each foot is seen
    // in several places. The slide that follows has no boost and shows the braking pose.
    for (int i = 0; i < 4; ++i) {
        figure.update(0.25, {.feetSpeed = 1, .motion = Motion::Running});
        stage.app.frames();
        expectWholeFigure(Color::white);
    }
    figure.update(0, {.motion = Motion::Sliding});
    stage.app.frames();
    expectWholeFigure(Color::white);
}

// The ground falls at 45 degrees along x and passes through height 0 at x = -0.15, so it rises
// behind the runner, where it could hide a part of the slide.
TEST_F(FigureOnScreen, ASteepDescentDoesNotSwallowTheSlide) {
    constexpr double d = Settings::level::d;
    stage.addSurface({{{-1, -d, 0.85}, {1, -d, -1.15}, {1, d, -1.15}, {-1, d, 0.85}}}, Color::blue);
    expectWholeSlide();
}

TEST_F(FigureOnScreen, LevelGroundDoesNotCutOffTheFeetOfTheSlide) {
    stage.addSurface({{{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}}}, Color::blue);
    expectWholeSlide();
}

TEST_F(FigureOnScreen, FadesEvenlyAndWithoutATrace) {
    figure.insertProps(*stage.layer);
    figure.fade(0.5, 0.5, 0);
    stage.app.frames();
    // White at half strength has to be the same grey where bones overlap. If each bone were
    // blended by itself, an overlap would come to 0.75.
    expectWholeFigure({0.5, 0.5, 0.5});

    stage.addSurface({{{-3, -3, -0.1}, {3, -3, -0.1}, {3, 3, -0.1}, {-3, 3, -0.1}}}, Color::blue);
    // The second fade must replace the first, and 0.03 s are over within four frames. A new colour
    // after that must not bring the figure back.
    figure.fade(0, 1, 5);
    figure.fade(1, 0, 0.03);
    stage.app.frames(4);
    figure.setColor(Color::red);
    stage.app.frames();
    expectWholeFigure(Color::blue);
}

}  // namespace
}  // namespace tovrick::test
