/*
 * Mixes the voices into one block, limits the sum and fades it around a pause. Sounds are held
 * weakly, for listing, while voices are shared with the mixer, so that a voice can fade out after
 * its sound is gone. The list of voices is used by both threads and has its own mutex.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/detail/voice.h"

namespace vulo {
namespace {

/// Below this level the sum passes unchanged.
constexpr float LIMITER_KNEE = 0.8F;
constexpr float PAUSE_FADE_PER_FRAME = 1.0F / 256;

/// Bends what lies above the knee towards full scale.
float limited(float sample) {
    // Dividing by the headroom and multiplying again keeps the slope at 1 where the curve begins,
    // so there is no corner. A sample of 1.0 has an excess of 0.2 and becomes 0.8 + 0.2 * tanh(1),
    // about 0.95.
    constexpr float HEADROOM = 1 - LIMITER_KNEE;
    const float excess = std::abs(sample) - LIMITER_KNEE;
    if (excess <= 0) return sample;
    return std::copysign(LIMITER_KNEE + HEADROOM * std::tanh(excess / HEADROOM), sample);
}

}  // namespace

SoundRef Mixer::load(const std::string& path) {
    return _add(path, detail::Source::loaded(path));
}

SoundRef Mixer::stream(const std::string& path) {
    return _add(path, detail::Source::streamed(path));
}

std::vector<SoundRef> Mixer::playing() const {
    std::vector<SoundRef> sounds;
    for (const auto& known : _sounds) {
        if (const SoundRef sound = known.lock(); sound && sound->isPlaying()) sounds.push_back(sound);
    }
    return sounds;
}

void Mixer::mix(std::span<float> samples) {
    std::ranges::fill(samples, 0.0F);
    const bool paused = _paused;
    // Voices are left alone once the fade is over, so they keep their place. During the fade they
    // still move on.
    if (paused && _pauseGain == 0) return;

    _forEachVoice([&](detail::Voice& voice) { voice.mixInto(samples, _sampleRate); });
    const float fade = paused ? -PAUSE_FADE_PER_FRAME : PAUSE_FADE_PER_FRAME;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Moves once per frame, on the left sample, so that both sides get the same gain. A full
        // fade takes 256 frames.
        if (i % CHANNELS == 0) _pauseGain = std::clamp(_pauseGain + fade, 0.0F, 1.0F);
        samples[i] = limited(samples[i]) * _pauseGain;
    }
}

void Mixer::skip(std::size_t frames) {
    if (!_paused) _forEachVoice([&](detail::Voice& voice) { voice.skip(frames, _sampleRate); });
}

SoundRef Mixer::_add(const std::string& path, std::unique_ptr<detail::Source> source) {
    const auto voice = std::make_shared<detail::Voice>(std::move(source));
    auto sound = std::make_shared<Sound>(path, voice);
    // Clears out dropped sounds here, so the list does not grow with every sound ever loaded.
    std::erase_if(_sounds, [](const auto& known) { return known.expired(); });
    _sounds.push_back(sound);

    const std::scoped_lock lock(_voicesMutex);
    _voices.push_back(voice);
    return sound;
}

template <class Function>
void Mixer::_forEachVoice(const Function& function) {
    const std::scoped_lock lock(_voicesMutex);
    for (const auto& voice : _voices) function(*voice);
    // A voice goes once it is retired and its fade-out has been played, not as soon as its sound
    // is dropped.
    std::erase_if(_voices, [](const auto& voice) { return voice->isSpent(); });
}

}  // namespace vulo
