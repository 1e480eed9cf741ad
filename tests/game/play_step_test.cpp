/*
 * Plays scripted runs through the play step at chosen frame lengths and checks what is drawn,
 * recorded, played back and heard. A recording opens with the start frame, so entry n is the state
 * after n fixed steps, and drawn frames are compared with those entries. The input sources count
 * steps in getTilt, and their jump and duck answers depend on that count, so the tilt has to be
 * asked for first, once a step.
 */
#include "game/play_step.h"

#include <numeric>

#include "progress/replay.h"
#include "support/level_sketch.h"
#include "support/matchers.h"
#include "support/play_step_rig.h"
#include "support/small_catalogue.h"

namespace tovrick::test {
namespace {

constexpr double STEP = Settings::physics::stepSize;
constexpr int JUMP_STEP = 85;
constexpr double RUN_SECONDS = 10;

/// A left turn, and then a long descent.
std::string level() {
    return LevelSketch()
        .ways({Hand::Right, 0}, {{0, 0}, {3, 0}})
        .intersection(6, 0, 0)
        .ways({Hand::Left, 6}, {{0, 0}, {5, 0}, {305, -180}})
        .text();
}

/// Takes the turn, hops onto the descent and slides down it. It counts the steps that ask it.
struct Script : RunInputSource {
    // Counts from 1, so the tilt is left for steps 1 to 59, the jump comes on step 85 alone and
    // the duck holds from step 106.
    Tilt getTilt() override { return ++step < 60 ? Tilt::Left : Tilt::Middle; }
    bool hasJumpInput() const override { return step == JUMP_STEP; }
    bool hasDuckInput() const override { return step > JUMP_STEP + 20; }
    void passedTurn() override { ++turns; }

    int step = 0;
    int turns = 0;
};

/// Follows the script, updated by the game loop.
struct Rig : PlayStepRig {
    explicit Rig(const AppOptions& options) : PlayStepRig(options) { step.recordStartFrame(recording); }

    /// Frames take the given times in turn.
    std::vector<PlayStep::Frame> run(const std::vector<double>& frameTimes) {
        std::vector<PlayStep::Frame> drawn;
        framework.director.start();
        // Goes by the play step's own clock, not the sum of the frame times, because long frames
        // are cut short: one of 5 seconds moves the clock on by two steps.
        while (step.getTotalTime() < RUN_SECONDS) {
            // The size before the push is this frame's index. Playback has to pick its times in
            // the same way.
            const double dt = frameTimes[drawn.size() % frameTimes.size()];
            drawn.push_back(step.step(dt, script, /*playerInControl=*/true, recording));
            host.setFrameTime(dt);
            frames();
        }
        return drawn;
    }

    Script script;
    Replay recording{{}};
};

struct PlayStepTest : testing::Test {
    CapturedLog log;
    SmallCatalogue files{level()};
};

TEST_F(PlayStepTest, TheRunIsTheSameAtAnyFrameRateAndItsReplayDrawsTheSamePath) {
    const std::vector<double> paces[] = {
        {1.0 / 60}, {1.0 / 30}, {1.0 / 144}, {0.004, 0.051, 0.5, 0, 0.019, 0.033}};
    std::vector<ReplayFrame> expected;
    for (const auto& frameTimes : paces) {
        SCOPED_TRACE(frameTimes[0]);
        Rig rig(files.options());
        const auto drawn = rig.run(frameTimes);
        std::vector<ReplayFrame> steps = rig.recording.frames();
        // Paces overshoot the ten seconds by different amounts, so the recordings are cut to one
        // length before they are compared.
        steps.resize(std::size_t(RUN_SECONDS / STEP));
        if (expected.empty()) expected = steps;
        EXPECT_TRUE(steps == expected);
        EXPECT_EQ(rig.script.turns, 1);
        // The jump must show in a single drawn frame, neither lost when a frame makes several
        // steps nor repeated when one makes none.
        EXPECT_EQ(std::ranges::count_if(drawn, [](const auto& frame) { return frame.event.jump; }), 1);

        rig.step.resetToReplay(rig.recording);
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            const auto replayed = rig.step.playBack(frameTimes[i % frameTimes.size()], rig.recording);
            ASSERT_EQ(replayed.state.loc3d, drawn[i].state.loc3d) << "frame " << i;
            ASSERT_EQ(replayed.event, drawn[i].event) << "frame " << i;
        }
    }
    // Shows that the run got as far as the slide, so that the equal paths cover the turn and the
    // hop too.
    EXPECT_TRUE(expected.back().state.slide);
}

TEST_F(PlayStepTest, FramesBetweenStepsAreBlendedAndALongOneMakesNoBurst) {
    Rig rig(files.options());
    const auto drawn = rig.run({STEP / 2});
    const auto& steps = rig.recording.frames();
    // With frames of half a step, drawn[39] comes 40 halves, or 20 steps, after the start and
    // equals entry 20. The next is at 20.5 steps, midway between entries 20 and 21.
    EXPECT_THAT(drawn[39].state.loc2d, Near(steps[20].state.position));
    EXPECT_THAT(drawn[40].state.loc2d, Near((steps[20].state.position + steps[21].state.position) / 2));

    const double before = rig.step.getTotalTime();
    rig.step.step(5, rig.script, true, rig.recording);
    EXPECT_NEAR(rig.step.getTotalTime() - before, 2 * STEP, 1e-9);
}

TEST_F(PlayStepTest, PastItsEndAReplayStaysOnItsLastFrame) {
    Rig rig(files.options());
    for (int i = 0; i < 30; ++i) rig.step.step(STEP, rig.script, true, rig.recording);
    rig.step.resetToReplay(rig.recording);
    for (int i = 0; i < 100; ++i) rig.step.playBack(STEP, rig.recording);
    EXPECT_EQ(rig.step.playBack(STEP, rig.recording).state.loc2d,
              rig.recording.frames().back().state.position);
}

/// The small catalogue's winning run, then duck held to the end.
struct DuckingWinner : RunInputSource {
    Tilt getTilt() override {
        ++step;
        return Tilt::Middle;
    }
    // step is already 1 in the first step, hence the index step - 1.
    bool hasJumpInput() const override { return step <= std::ssize(run) && run[step - 1].jumpInput; }
    bool hasDuckInput() const override { return step > std::ssize(run); }

    std::vector<ControlState> run = SmallCatalogue::winningRun();
    int step = 0;
};

TEST(PlayStepControl, EndsWithTheStepThatFinishesThoughTheFrameMakesMore) {
    CapturedLog log;
    const SmallCatalogue files;
    bool finishedWithinAFrame = false;
    // Frames of two steps, after none or one of one step, so that the finish falls either way in them.
    for (const int lead : {0, 1}) {
        SCOPED_TRACE(lead);
        PlayStepRig rig(files.options());
        Replay recording{{}};
        rig.step.recordStartFrame(recording);
        DuckingWinner input;
        // Holds the frame that made each recording entry, with a leading 0 for the start frame.
        // After two frames it reads 0, 0, 0, 1, 1 without a lead, and 0, 0, 1, 1 with one.
        std::vector<int> drawnFrameOfStep{0};
        for (int frame = 0; frame < 200 && !rig.step.hasFinished(); ++frame) {
            rig.step.step(frame < lead ? STEP : 2 * STEP, input, /*playerInControl=*/true, recording);
            drawnFrameOfStep.resize(recording.frames().size(), frame);
        }
        // One more frame, so that steps follow the finish even when it fell on the last step of
        // its frame.
        rig.step.step(2 * STEP, input, true, recording);

        const auto& steps = recording.frames();
        const auto finish = std::ranges::find_if(steps, [](const auto& s) { return s.state.finished; });
        ASSERT_NE(finish + 1, steps.end());
        EXPECT_TRUE(finish->controlState.duckInput) << "the finishing step is still the player's";
        // The input still holds duck here, so a default ControlState shows that the player's keys
        // no longer count.
        for (auto after = finish + 1; after != steps.end(); ++after)
            EXPECT_EQ(after->controlState, ControlState{});
        const auto at = std::size_t(finish - steps.begin());
        // The extra frame was not added to the list, so a finish on the last listed step has no
        // next entry to look up.
        if (at + 1 < drawnFrameOfStep.size() && drawnFrameOfStep[at + 1] == drawnFrameOfStep[at])
            finishedWithinAFrame = true;
    }
    EXPECT_TRUE(finishedWithinAFrame);
}

// Root mean square over both channels. There are 44100 interleaved pairs a second, so half a
// second is 44100 floats, and doubling after the truncation keeps offsets on a pair's first
// sample. The window must lie inside the recording, since subspan does not check it.
double loudness(std::span<const float> stereo, double fromSeconds, double seconds) {
    const auto samples = [](double time) { return 2 * std::size_t(time * 44100); };
    const auto window = stereo.subspan(samples(fromSeconds), samples(seconds));
    return std::sqrt(std::inner_product(window.begin(), window.end(), window.begin(), 0.0) /
                     double(window.size()));
}

TEST_F(PlayStepTest, TheMixFollowsTheRun) {
    constexpr double frame = 1.0 / 60;
    AppOptions options = files.options();
    options.recordAudio = true;
    Rig effects(options);
    effects.framework.userSettings.set(UserSetting::MusicOn, false);
    effects.framework.events.musicOnSet.trigger(false);
    const auto drawn = effects.run({frame});
    // Turns the index of the first matching frame into seconds. With no match it gives the length
    // of the whole run.
    const auto timeOf = [&](auto happens) {
        return double(std::ranges::find_if(drawn, happens) - drawn.begin()) * frame;
    };
    const auto heard = [&](double from, double seconds) {
        return loudness(effects.host.audio(), from, seconds);
    };
    constexpr double audible = 1e-3;

    for (const double distance : {1, 2}) {
        const double footfall = timeOf([&](const auto& f) { return f.state.loc2d.x > distance; });
        // The earlier window ends 0.07 seconds before the footfall. Adding the threshold keeps a
        // silent one from making the bound zero.
        EXPECT_GT(heard(footfall - frame, 0.08), 10 * heard(footfall - 0.15, 0.08) + audible) << distance;
    }
    const double jump = timeOf([](const auto& f) { return f.event.jump; });
    // Asking for the duck as well leaves out any landing before the script starts to duck.
    const double landing = timeOf([](const auto& f) { return f.event.land && f.state.ducking; });
    EXPECT_NEAR(jump, JUMP_STEP * STEP, 2 * STEP);
    EXPECT_GT(heard(jump, 0.1), 5 * audible);
    // Leaves 0.4 seconds for the jump's sound to end, and stops 0.05 seconds short of the landing.
    EXPECT_EQ(heard(jump + 0.4, landing - jump - 0.45), 0) << "the flight is silent";
    EXPECT_GT(heard(landing, 0.08), 20 * audible);
    EXPECT_GT(heard(landing + 1, 0.1), 10 * audible) << "the slide";

    options.facts.documentDirectory.reset();
    Rig music(options);
    music.framework.userSettings.set(UserSetting::SoundOn, false);
    music.run({frame});
    // drawn comes from the effects run, but its times hold here too, since script and frame times
    // are the same.
    const double flow = timeOf([](const auto& f) { return f.state.feetSpeed > 6; });
    EXPECT_EQ(loudness(music.host.audio(), 0, flow - frame), 0);
    EXPECT_GT(loudness(music.host.audio(), flow + 3.5, 1), 3 * loudness(music.host.audio(), flow + 0.2, 1));
    EXPECT_GT(loudness(music.host.audio(), flow + 0.2, 1), 0);
}

}  // namespace
}  // namespace tovrick::test
