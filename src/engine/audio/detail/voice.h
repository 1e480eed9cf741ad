#pragma once

#include <array>
#include <atomic>

#include "engine/audio/detail/playhead.h"

namespace vulo::detail {

/// A sound as both threads see it. The game thread leaves its wishes in atomics, and so never waits
/// for the audio thread, which acts on them at the start of its next block.
class Voice {
public:
    explicit Voice(std::unique_ptr<Source> source) : _playhead(std::move(source)) {}

    // For the game thread.
    void play() { _wantedTake = ++_takes; }
    void stop() { _wantedTake = NO_TAKE; }
    void setVolume(float volume) { _volume = volume; }
    void setLooping(bool looping) { _looping = looping; }
    /// Nobody will play it again.
    void retire();
    [[nodiscard]] bool isPlaying() const;

    // For the audio thread.
    /// Adds itself to a block of interleaved stereo samples.
    void mixInto(std::span<float> samples, int sampleRate);
    void skip(std::size_t frames, int sampleRate);
    /// Retired, and heard to its end.
    [[nodiscard]] bool isSpent() const { return _retired && _take == NO_TAKE && _tailPlayed == TAIL_FRAMES; }

private:
    /// Counts the calls of `play`, which tells a restart from playing on.
    using Take = std::uint64_t;
    static constexpr Take NO_TAKE = 0;
    static constexpr std::size_t TAIL_FRAMES = 256;

    void _begin(Take take);
    void _noticeEnd();
    void _fadeIntoTail();
    void _mixTake(std::span<float> samples);

    Take _takes = NO_TAKE;
    std::atomic<Take> _wantedTake = NO_TAKE;
    std::atomic<Take> _endedTake = NO_TAKE;
    std::atomic<float> _volume = 1;
    std::atomic<bool> _looping = false;
    std::atomic<bool> _retired = false;

    Playhead _playhead;
    Take _take = NO_TAKE;
    float _gain = 0;
    float _attack = 0;
    /// The fade-out of a take that was cut off, which sounds on while the next one starts.
    std::array<StereoFrame, TAIL_FRAMES> _tail{};
    std::size_t _tailPlayed = TAIL_FRAMES;
};

}  // namespace vulo::detail
