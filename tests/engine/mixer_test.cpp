/*
 * Mixes sound block by block into one growing buffer and compares it with the exact tone. No audio
 * device is needed, since listen() calls mix() itself, and changes made between calls are heard in
 * the blocks that follow. The last two tests add a second thread that mixes and an engine whose
 * frames drive the sound.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/host/test_host.h"
#include "engine/tone.h"
#include "support/matchers.h"
#include "support/paths.h"
#include "support/wait.h"

namespace vulo {
namespace {

using namespace tovrick::test;
using testing::Each;
using testing::ElementsAre;

constexpr int RATE = 44100;
/// One period of the usual tone, so that whatever happens between blocks happens on a crest.
constexpr int BLOCK = 441;
/// Past the fade-in.
constexpr int SETTLED = 100;
constexpr double CODEC_ERROR = 0.015;

constexpr decltype(&Mixer::load) WAYS_TO_OPEN[] = {&Mixer::load, &Mixer::stream};

class MixerTest : public testing::Test {
protected:
    // Numbers the files, so that a new tone does not overwrite one that a stream may still be
    // reading.
    std::string fileOf(const Tone& tone) {
        return folder.write(fmt::format("{}.ogg", ++_files), tone.encoded());
    }

    // Samples are interleaved stereo, so a block of 441 frames is 882 floats. The span is taken
    // after resizing, which may move the buffer.
    void listen(int blocks) {
        for (int i = 0; i < blocks; ++i) {
            heard.resize(heard.size() + 2 * BLOCK);
            mixer.mix(std::span(heard).last(2 * BLOCK));
        }
    }
    [[nodiscard]] double lastPeak() const {
        // The projection compares magnitudes but max() returns the sample itself, sign included,
        // hence the outer abs().
        return std::abs(
            std::ranges::max(std::span(heard).last(2 * BLOCK), {}, [](float s) { return std::abs(s); }));
    }
    /// How far all that was heard is from the tone, played from `startTime` on.
    [[nodiscard]] double distanceFrom(const Tone& tone, double startTime = 0) const {
        double worst = 0;
        for (std::size_t i = 2 * SETTLED; i < heard.size(); ++i) {
            const std::size_t frame = i / 2;
            const double expected =
                tone.at(startTime + 1.0 * frame / RATE, static_cast<int>(i) % tone.channels);
            worst = std::max(worst, std::abs(heard[i] - expected));
        }
        return worst;
    }

    TempDir folder;
    Mixer mixer;
    std::vector<float> heard;

private:
    int _files = 0;
};

TEST_F(MixerTest, LoopsKeepPitchAndPhaseAtAnyRateInMonoAndStereo) {
    const Tone tones[] = {{.hertz = 1000},
                          {.sampleRate = 48000, .hertz = 1000, .channels = 2},
                          {.sampleRate = 22050, .hertz = 1000},
                          {.sampleRate = 8000, .channels = 2}};
    for (const Tone& tone : tones) {
        for (const auto open : WAYS_TO_OPEN) {
            const SoundRef sound = (mixer.*open)(fileOf(tone));
            // Lets the previous round's sound fade out. Clearing then makes the next block start
            // at time 0.
            listen(1);
            heard.clear();
            sound->setLooping(true);
            sound->play();
            listen(160);
            EXPECT_LT(distanceFrom(tone), CODEC_ERROR) << tone.sampleRate;
        }
    }
}

TEST_F(MixerTest, NothingThatIsDoneToASoundClicks) {
    SoundRef sound = mixer.stream(fileOf({.seconds = 2}));
    // BLOCK - 1 samples are 220 frames, half a period, so the restart comes at a trough instead of
    // a crest. The number is even, which keeps left and right in place.
    const auto restartOnATrough = [&] {
        heard.resize(heard.size() + BLOCK - 1);
        mixer.mix(std::span(heard).last(BLOCK - 1));
        sound->play();
    };
    // Peaks are the tone's 0.5 times the volume, so 1.5 gives 0.75. The eight blocks after each
    // change, 80 ms, leave time for the fade.
    const struct {
        std::function<void()> change;
        double peak;
    } steps[] = {
        {[&] { sound->play(); }, 0.5},
        {[&] { sound->setVolume(0); }, 0},
        {[&] { sound->setVolume(1.5); }, 0.75},
        {[&] { sound->setVolume(1); }, 0.5},
        {[&] { mixer.setPaused(true); }, 0},
        {[&] { mixer.setPaused(false); }, 0.5},
        {[&] { sound->stop(); }, 0},
        {[&] { sound->play(); }, 0.5},
        {restartOnATrough, 0.5},
        {[&] { sound.reset(); }, 0},
    };
    listen(1);
    for (const auto& step : steps) {
        step.change();
        listen(8);
        EXPECT_NEAR(lastPeak(), step.peak, CODEC_ERROR) << "step " << &step - steps;
    }
    // The tone itself moves by up to 0.007 a frame; a cut would be a jump of 0.5.
    for (std::size_t i = 2; i < heard.size(); ++i) ASSERT_NEAR(heard[i], heard[i - 2], 0.03) << i;
}

// Seven blocks are 9.1 periods at 130 Hz, so a sound that carried on instead of starting over
// would be out of phase. The first block after the restart is thrown away with the fade in it,
// hence the comparison from 0.01 s.
TEST_F(MixerTest, PlayingAgainStartsOverAtTheNewVolume) {
    const Tone tone{.hertz = 130};
    for (const auto open : WAYS_TO_OPEN) {
        const SoundRef sound = (mixer.*open)(fileOf(tone));
        sound->play();
        listen(7);
        sound->setVolume(0.5);
        sound->play();
        listen(1);
        heard.clear();
        listen(40);
        EXPECT_LT(distanceFrom({.hertz = 130, .level = 0.25}, 0.01), CODEC_ERROR);
    }
}

// Three tones of 0.5 at volume 0.8 add up to 1.2, as they start together and stay in phase.
TEST_F(MixerTest, ALoudSumBendsInsteadOfClipping) {
    const std::string file = fileOf({});
    const SoundRef sounds[] = {mixer.load(file), mixer.load(file), mixer.load(file)};
    for (const SoundRef& sound : sounds) {
        sound->setVolume(0.8);
        sound->play();
    }
    listen(3);
    EXPECT_THAT(lastPeak(), testing::AllOf(testing::Gt(0.95), testing::Lt(1)));
}

TEST_F(MixerTest, MalformedFilesAreNamed) {
    const std::string whole = Tone{}.encoded();
    // In Vorbis, byte 5 marks the setup header, the last one before the audio, so cutting at the
    // page after it leaves the headers without samples.
    const std::string files[] = {
        folder / "missing.ogg",
        folder.write("empty.ogg", ""),
        folder.write("text.ogg", std::string(5000, 'x')),
        folder.write("cut.ogg", whole.substr(0, 500)),
        folder.write("no-samples.ogg", whole.substr(0, whole.find("OggS", whole.find("\5vorbis")))),
        folder.write("surround.ogg", Tone{.channels = 3}.encoded()),
    };
    for (const auto open : WAYS_TO_OPEN) {
        for (const std::string& file : files) EXPECT_THAT([&] { (mixer.*open)(file); }, Fails(file));
    }
}

TEST_F(MixerTest, DamageInTheMiddleFailsALoadAndIsPlayedPastInAStream) {
    std::string bytes = Tone{.seconds = 1}.encoded();
    bytes.replace(bytes.size() - 1500, 100, 100, 'x');
    const std::string file = folder.write("damaged.ogg", bytes);
    EXPECT_THAT([&] { (void)mixer.load(file); }, Fails(file));

    const SoundRef stream = mixer.stream(file);
    stream->setLooping(true);
    stream->play();
    // These 1.1 s are more than the whole file, so the stream has passed the damage and begun
    // again.
    listen(110);
    EXPECT_NEAR(lastPeak(), 0.5, CODEC_ERROR);
}

TEST_F(MixerTest, SoundsComeAndGoWhileAnotherThreadMixes) {
    const std::string file = fileOf({.seconds = 0.05});
    // Leaving the test stops and joins this thread, before the fixture's mixer is destroyed.
    const std::jthread device([this](const std::stop_token& stop) {
        for (std::vector<float> block(64); !stop.stop_requested(); std::this_thread::yield())
            mixer.mix(block);
    });
    for (int i = 0; i < 20; ++i) {
        const SoundRef sound = mixer.stream(file);
        for (int restarts = 0; restarts < 50; ++restarts) sound->play();
        // Even rounds drop the sound while it may still be playing, odd ones let it end first.
        if (i % 2 == 0) continue;
        ASSERT_TRUE(eventually([&] { return !sound->isPlaying(); }));
    }
}

// At 60 frames a second, 0.49 s is 29.4 frames: after 27 the sound still plays, after 30 it is
// over. The 100 suspended frames must not count towards that. Played at 44100 Hz without
// conversion, the file would end within 15 frames.
TEST_F(MixerTest, SoundsFollowTheVirtualClockAndHoldWhileSuspended) {
    const std::string file = fileOf({.sampleRate = 22050, .seconds = 0.49});
    for (const bool recordAudio : {true, false}) {
        SCOPED_TRACE(recordAudio);
        TestHost host({.recordAudio = recordAudio});
        Engine engine(host);
        const auto frames = [&](int count) {
            for (int i = 0; i < count; ++i) engine.frame();
        };
        engine.startAudio(RATE, 1024);
        const SoundRef once = engine.mixer().load(file);
        const SoundRef loop = engine.mixer().stream(file);
        loop->setLooping(true);
        once->play();
        loop->play();

        host.post(SuspendEvent{});
        frames(100);
        if (recordAudio) {
            EXPECT_THAT(host.audio().last(RATE), Each(0));
        }
        host.post(ResumeEvent{});
        frames(27);
        EXPECT_THAT(engine.mixer().playing(), ElementsAre(once, loop));
        frames(3);
        EXPECT_THAT(engine.mixer().playing(), ElementsAre(loop));
    }
}

}  // namespace
}  // namespace vulo
