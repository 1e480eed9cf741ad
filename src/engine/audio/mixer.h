#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/audio/sound.h"

namespace vulo {

/// Adds up the sounds that are playing. `mix` may be called from the audio device's thread.
class Mixer {
public:
    /// Decodes a whole Ogg Vorbis file now. Errors name the file.
    [[nodiscard]] SoundRef load(const std::string& path);
    /// Checks the file now, and decodes it as it plays.
    [[nodiscard]] SoundRef stream(const std::string& path);

    [[nodiscard]] std::vector<SoundRef> playing() const;

    /// Fills a block of interleaved stereo samples.
    void mix(std::span<float> samples);
};

}  // namespace vulo
