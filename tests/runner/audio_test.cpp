/*
 * Checks which sound files play, and how loudly, as the runner moves, collides, changes level or
 * flips the sound and music switches. The tests feed runner states and events to Sound or Music
 * inside a whole test application and then read the voices that are playing in its mixer. Flow,
 * the rule that decides when music is wanted, is also driven alone with plain speeds. Settings and
 * their events are separate things here, so a switch is thrown by storing the setting first and
 * triggering the event after it.
 */
#include <map>

#include <gtest/gtest.h>

#include "engine/audio/mixer.h"
#include "level/level_mgr.h"
#include "runner/music.h"
#include "runner/sound.h"
#include "support/matchers.h"
#include "support/test_app.h"

namespace tovrick::test {
namespace {

using testing::_;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

/// Device volumes by file name.
using Heard = std::map<std::string, double>;

auto Played(const std::string& file, double volume, double tolerance = 1e-6) {
    return Pair(file, DoubleNear(volume, tolerance));
}

// Reads the mixer into a map, so voices of the same file fall together into one entry and the rest
// come sorted by name. Lists of expected sounds must therefore be in byte order, with capitals
// before small letters.
struct Listener : testing::Test {
    Heard playing() {
        Heard heard;
        for (const vulo::SoundRef& voice : app.engine.mixer().playing()) {
            heard[voice->path().substr(voice->path().rfind('/') + 1)] = voice->volume();
        }
        return heard;
    }

    TestApp app;
    Framework& framework = app.framework;
};

// Plays events and frames through one Sound, and stops what was heard after each look so that the
// next look finds only new voices.
struct Effects : Listener {
    /// What is playing, which is then stopped.
    Heard takeHeard() {
        Heard heard = playing();
        for (const vulo::SoundRef& voice : app.engine.mixer().playing()) voice->stop();
        return heard;
    }
    Heard heardAfter(const RunnerEvent& event) {
        sound.update(0.01, {}, event);
        return takeHeard();
    }
    /// A letter for each frame of half a unit: the foot that was heard, if any.
    std::string steps(Motion motion, int frames, RunnerEvent event = {}) {
        std::string feet;
        for (int i = 0; i < frames; ++i) {
            sound.update(0.125, {.feetSpeed = 4, .motion = motion}, std::exchange(event, {}));
            const Heard heard = takeHeard();
            feet += heard.empty() ? '.' : heard.begin()->first.find("right") != std::string::npos ? 'R' : 'L';
            EXPECT_THAT(heard, testing::Each(Pair(_, DoubleNear(0.145, 0.08))));
        }
        return feet;
    }
    void setSoundOn(bool on) {
        framework.userSettings.set(UserSetting::SoundOn, on);
        framework.events.soundOnSet.trigger(on);
    }

    CapturedLog log;
    Sound sound{framework};
};

// A landing's volume is its impact divided by 15, up to 1: 5 gives a third, 6 gives 0.4 and 20
// gives 1. When a landing is a collision too, only the landing is heard.
TEST_F(Effects, EventsChooseTheirSoundAndVolume) {
    const struct {
        RunnerEvent event;
        std::string file;
        double volume;
    } cases[] = {
        {{.jump = true}, "step-jump.ogg", 0.1225},
        {{.land = true, .impactStrength = 5}, "step-landsoft.ogg", 1.0 / 3},
        {{.land = true, .impactStrength = 6}, "Landing V2.ogg", 0.4},
        {{.land = true, .collision = true, .impactStrength = 20}, "Landing V2.ogg", 1},
        {{.collision = true, .impactStrength = 6}, "Krock Mjuk V3.ogg", 0.5},
        {{.collision = true, .impactStrength = 9}, "collision  hard V10.2.ogg", 0.072},
    };
    for (const auto& [event, file, volume] : cases) {
        EXPECT_THAT(heardAfter(event), ElementsAre(Played(file, volume)));
    }
    EXPECT_THAT(heardAfter({.collision = true, .impactStrength = 0.3}), IsEmpty());
    // The log has the volume before the last scaling: 0.3 here, against the 0.072 that reached the
    // device.
    EXPECT_THAT(log.lines, HasLine("key: collisionhard, volume: 0.3 from impactstrength: 9"));

    // The variant is drawn at random, and thirty draws make it very unlikely that one of the three
    // is missing. Repeats merge in the map.
    for (int i = 0; i < 30; ++i) sound.update(0.01, {}, {.doubleJump = true});
    EXPECT_THAT(takeHeard(), ElementsAre(Played("jumpswoosh1.ogg", 0.25), Played("jumpswoosh2.ogg", 0.25),
                                         Played("jumpswoosh3.ogg", 0.25)));
    sound.playClick();
    sound.playFinish();
    sound.playNewRecord();
    EXPECT_THAT(takeHeard(), ElementsAre(Played("NewRecord3.ogg", 0.36), Played("Windfinish1.ogg", 0.36),
                                         Played("menuclick V2.ogg", 0.09)));
}

// The first frame after a reset sounds a step, even in a fall, and at half a unit a frame the next
// is due two frames later. After the end of a jump a step takes until the third frame.
TEST_F(Effects, StepsAlternateAtEveryUnitRun) {
    sound.reset();
    EXPECT_EQ(steps(Motion::Running, 6), "R.L.R.");
    EXPECT_EQ(steps(Motion::Jumping, 3), "...");
    EXPECT_EQ(steps(Motion::Running, 3, {.jumpEnd = true}), "..L");

    sound.reset();
    EXPECT_EQ(steps(Motion::Falling, 6), "R.....");
    setSoundOn(false);
    EXPECT_EQ(steps(Motion::Running, 2), "..");
    // Only the setting changes here, without its event, so the steps must look at the setting
    // itself.
    framework.userSettings.set(UserSetting::SoundOn, true);
    EXPECT_EQ(steps(Motion::Running, 2), "R.");
}

// Each ending has to silence the slide and leave the wind blowing. The first two are frames that
// no longer count as sliding on the ground, the others are direct calls.
TEST_F(Effects, TheSlideLoopsOnTheGroundUntilAnythingEndsIt) {
    const std::function<void()> endings[] = {
        [&] { sound.update(0.01, {.onGround = false, .motion = Motion::Sliding}, {}); },
        [&] { sound.update(0.01, {.onGround = true}, {}); },
        [&] { sound.stopSlide(); },
        [&] { sound.endRun(); },
        [&] { sound.reset(); },
    };
    sound.startAmbient();
    for (const auto& end : endings) {
        sound.update(0.01, {.feetSpeed = 10, .onGround = true, .motion = Motion::Sliding}, {});
        // Ten seconds in the first round are enough to show that the slide does not run out by
        // itself.
        if (&end == endings) app.wait(10);
        EXPECT_THAT(playing(), ElementsAre(Played("slide 1.ogg", 0.5), Played("wind.ogg", 0.2)));
        end();
        EXPECT_THAT(playing(), ElementsAre(Played("wind.ogg", 0.2)));
    }
}

// The wind returns as soon as the switch is on again, but the click, the slide and the landing
// asked for in between must not come late.
TEST_F(Effects, TheSwitchStopsTheWindAndLetsNothingStart) {
    sound.startAmbient();
    setSoundOn(false);
    sound.startAmbient();
    sound.playClick();
    sound.update(0.01, {.feetSpeed = 10, .onGround = true, .motion = Motion::Sliding},
                 {.jump = true, .doubleJump = true, .land = true, .impactStrength = 9});
    EXPECT_THAT(playing(), IsEmpty());
    setSoundOn(true);
    EXPECT_THAT(playing(), ElementsAre(Played("wind.ogg", 0.2)));
}

TEST_F(Effects, WithTheSoundOffNothingIsChosenAndWhatPlaysOnKeepsItsLevel) {
    sound.update(0.01, {.feetSpeed = 10, .onGround = true, .motion = Motion::Sliding},
                 {.land = true, .impactStrength = 15});
    const Heard before = playing();
    // Without this the comparison below could succeed with nothing playing at all.
    ASSERT_THAT(before, ElementsAre(Played("Landing V2.ogg", 1), Played("slide 1.ogg", 0.5)));

    setSoundOn(false);
    // A copy of the generator keeps its place in the sequence. If the next number of both is equal
    // at the end, nothing was drawn in between; a needless draw would shift every later random
    // choice.
    const Random drawsBefore = framework.random;
    sound.update(0.01, {.feetSpeed = 30, .onGround = true, .motion = Motion::Sliding},
                 {.doubleJump = true, .land = true, .impactStrength = 6});
    EXPECT_EQ(takeHeard(), before);
    sound.reset();
    EXPECT_EQ(steps(Motion::Running, 4), "....");
    Random untouched = drawsBefore;
    EXPECT_EQ(framework.random.uniform(), untouched.uniform()) << "no step or double jump was drawn";
}

TEST(SoundFile, AMissingFileIsNamed) {
    TestApp app;
    EXPECT_THAT([&] { SoundFile(app.framework, "no.ogg", 1); }, Fails("Could not find sound: no.ogg"));
}

TEST(Flow, StartsAboveOneSpeedEndsBelowAnotherAndWaitsAfterADeath) {
    const struct {
        double speed;
        int quarterSeconds;
        bool wanted;
        bool diesFirst = false;
    } stretches[] = {
        {6, 8, false},  {6.01, 1, false}, {6.01, 1, true},      {4.5, 8, true},
        {4.4, 3, true}, {4.4, 1, false},  {7, 12, false, true}, {0, 1, false},
        {7, 13, false}, {7, 1, true},     {0, 4, false},        {7, 2, true},
    };
    Flow flow;
    for (const auto& stretch : stretches) {
        if (stretch.diesFirst) flow.died();
        for (int i = 0; i < stretch.quarterSeconds; ++i) flow.update(0.25, stretch.speed);
        EXPECT_EQ(flow.wantsMusic(), stretch.wanted) << &stretch - stretches;
    }
}

// Runs Music on the application's own frames. The member is built before the constructor's body,
// so Music already exists when the director starts.
struct Tracks : Listener {
    static constexpr double VOLUME = 0.45;
    /// A few frames of fading.
    static constexpr double SLACK = 0.003;

    Tracks() { framework.director.start(); }

    // The state is handed over anew before each frame, at sixty frames a second; a speed of 7 is
    // enough for Flow to want music.
    void sprint(double seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            music.setRunnerState({.feetSpeed = 7});
            app.frames();
        }
    }
    void setMusicOn(bool on) {
        framework.userSettings.set(UserSetting::MusicOn, on);
        framework.events.musicOnSet.trigger(on);
    }

    Music music{framework};
};

// One second of running raises a track by 0.05 of its full volume, and some tracks are scaled by
// 0.7 on top. For the credits the level's id has to win over its chapter, which would give the
// track of chapter 5.
TEST_F(Tracks, EveryChapterAndTheCreditsHaveTheirOwn) {
    const struct {
        LevelInfo level;
        std::string file;
        double baseFactor;
    } cases[] = {
        {{.chapter = 1}, "Coastloop V6.ogg", 0.7},
        {{.chapter = 2}, "Guruloop V1.ogg", 1},
        {{.chapter = 3}, "Funkstahloop V7.ogg", 1},
        {{.chapter = 4}, "nautilus_V1.ogg", 1},
        {{.chapter = 5}, "Canyonloop V5.ogg", 1},
        {{.id = LevelMgr::CREDITS_LEVEL_ID, .chapter = 5}, "Funkstr_nodrums.ogg", 0.7},
    };
    sprint(0.1);
    for (const auto& [level, file, baseFactor] : cases) {
        music.startMusicForLevel(level);
        sprint(1);
        EXPECT_THAT(playing(), ElementsAre(Played(file, 0.05 * baseFactor * VOLUME)));
    }
}

TEST_F(Tracks, AChapterWithoutATrackHasNoKeyAndPlaysAnyTrack) {
    const CapturedLog log;
    music.startMusicForLevel({.chapter = 7});
    EXPECT_THAT(log.lines, HasLine("Warning: no music found for key 'none', using random music"));
    EXPECT_THAT(playing(), ElementsAre(Pair(_, 0)));
}

// At 0.05 a second the rise takes 20 s, so 21 s reach the top. Asking for the same track again
// must not start it over.
TEST_F(Tracks, RiseWithFlowFallWithoutItAndGiveWayToTheNext) {
    music.startMusicByKey(MusicKey::Guru);
    sprint(21);
    music.startMusicByKey(MusicKey::Guru);
    EXPECT_THAT(playing(), ElementsAre(Played("Guruloop V1.ogg", VOLUME)));

    app.wait(0.5 + 2.5);
    EXPECT_THAT(playing(), ElementsAre(Played("Guruloop V1.ogg", 0.8 * VOLUME, SLACK)));

    // The old track loses 0.2 a second: from 0.8 it is at 0.4 after 2 s and gone after 4. The new
    // one plays at volume 0 meanwhile, as nobody is running to raise it.
    music.startMusicByKey(MusicKey::Nautilus);
    app.wait(2);
    EXPECT_THAT(playing(),
                ElementsAre(Played("Guruloop V1.ogg", 0.4 * VOLUME, SLACK), Played("nautilus_V1.ogg", 0)));
    app.wait(2.1);
    EXPECT_THAT(playing(), ElementsAre(Played("nautilus_V1.ogg", 0)));
}

TEST_F(Tracks, ObeyTheSwitchAndASuspendEvenBeforeTheFirstLevel) {
    app.suspendFor(1);
    setMusicOn(true);
    setMusicOn(false);
    // A track asked for while the music is off is remembered and starts with the switch. A suspend
    // only takes the volume to 0, whereas the switch ends the voice.
    music.startMusicByKey(MusicKey::Guru);
    EXPECT_THAT(playing(), IsEmpty());

    setMusicOn(true);
    sprint(2);
    EXPECT_THAT(playing(), ElementsAre(Played("Guruloop V1.ogg", 0.1 * VOLUME, SLACK)));
    framework.events.gameSuspend.trigger();
    EXPECT_THAT(playing(), ElementsAre(Played("Guruloop V1.ogg", 0)));
    setMusicOn(false);
    EXPECT_THAT(playing(), IsEmpty());
}

}  // namespace
}  // namespace tovrick::test
