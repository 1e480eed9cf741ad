#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/sound.h"

namespace vulo {
namespace detail {
class Source;
}

/// Adds up the sounds that are playing. `mix` may be called from the audio device's thread.
class Mixer {
public:
    static constexpr int CHANNELS = 2;

    /// Decodes a whole Ogg Vorbis file now. Errors name the file.
    [[nodiscard]] SoundRef load(const std::string& path);
    /// Checks the file now, and decodes it as it plays.
    [[nodiscard]] SoundRef stream(const std::string& path);

    [[nodiscard]] std::vector<SoundRef> playing() const;

    /// The rate of what is mixed; sounds of another are resampled.
    void setSampleRate(int sampleRate) { _sampleRate = sampleRate; }
    /// Fades to silence, and holds every sound where it is.
    void setPaused(bool paused) { _paused = paused; }

    /// Fills a block of interleaved stereo samples, which never exceed full scale.
    void mix(std::span<float> samples);
    /// Lets the time of that many frames pass unheard, at next to no cost.
    void skip(std::size_t frames);

private:
    SoundRef _add(const std::string& path, std::unique_ptr<detail::Source> source);
    template <class Function>
    void _forEachVoice(const Function& function);

    std::vector<std::weak_ptr<Sound>> _sounds;
    std::atomic<int> _sampleRate = 44100;
    std::atomic<bool> _paused = false;
    float _pauseGain = 1;

    /// The game thread takes it only to add a sound.
    std::mutex _voicesMutex;
    std::vector<std::shared_ptr<detail::Voice>> _voices;
};

}  // namespace vulo
