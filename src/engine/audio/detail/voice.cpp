#include "engine/audio/detail/voice.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vulo::detail {
namespace {

/// About a millisecond: enough against a click, too short to blunt a footstep.
constexpr float ATTACK_PER_FRAME = 1.0F / 48;
/// The share of the way to a new volume that each frame goes; a time constant of 6 ms.
constexpr float GLIDE_PER_FRAME = 1.0F / 256;
/// Close enough to jump the rest, before the steps are lost in rounding.
constexpr float GLIDE_ARRIVED = 1e-4F;

void add(std::span<float> samples, std::size_t index, StereoFrame frame) {
    samples[2 * index] += frame.left;
    samples[2 * index + 1] += frame.right;
}

}  // namespace

void Voice::retire() {
    stop();
    _retired = true;
}

bool Voice::isPlaying() const {
    const Take wanted = _wantedTake;
    return wanted != NO_TAKE && wanted != _endedTake;
}

void Voice::mixInto(std::span<float> samples, int sampleRate) {
    const Take wanted = _wantedTake;
    _playhead.configure(sampleRate, _looping);
    if (wanted != _take) {
        if (_take != NO_TAKE) _fadeIntoTail();
        _begin(wanted);
    }
    if (_take != NO_TAKE) _mixTake(samples);
    for (std::size_t i = 0; i < samples.size() / 2 && _tailPlayed < TAIL_FRAMES; ++i) {
        add(samples, i, _tail[_tailPlayed++]);
    }
}

void Voice::skip(std::size_t frames, int sampleRate) {
    if (const Take wanted = _wantedTake; wanted != _take) _begin(wanted);
    _tailPlayed = TAIL_FRAMES;
    if (_take == NO_TAKE) return;
    _playhead.configure(sampleRate, _looping);
    _playhead.skip(frames);
    _noticeEnd();
}

void Voice::_begin(Take take) {
    _take = take == _endedTake ? NO_TAKE : take;
    _playhead.rewind();
    _gain = _volume;
    _attack = 0;
}

void Voice::_noticeEnd() {
    if (_playhead.atEnd()) _endedTake = std::exchange(_take, NO_TAKE);
}

void Voice::_fadeIntoTail() {
    for (std::size_t i = 0; i < TAIL_FRAMES; ++i) {
        const StereoFrame earlier = _tailPlayed + i < TAIL_FRAMES ? _tail[_tailPlayed + i] : StereoFrame{};
        const float fade = 1 - static_cast<float>(i + 1) / TAIL_FRAMES;
        _tail[i] = earlier + _playhead.next() * (_gain * _attack * fade);
    }
    _tailPlayed = 0;
}

void Voice::_mixTake(std::span<float> samples) {
    const float volume = _volume;
    for (std::size_t i = 0; i < samples.size() / 2; ++i) {
        const float way = volume - _gain;
        _gain = std::abs(way) < GLIDE_ARRIVED ? volume : _gain + way * GLIDE_PER_FRAME;
        _attack = std::min(_attack + ATTACK_PER_FRAME, 1.0F);
        add(samples, i, _playhead.next() * (_gain * _attack));
    }
    _noticeEnd();
}

}  // namespace vulo::detail
