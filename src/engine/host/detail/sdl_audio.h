#pragma once

#include "engine/host/detail/gl_window.h"

namespace vulo {
class Mixer;
}

namespace vulo::detail {

/// Plays a mixer on the default sound device, for as long as it lives.
class SdlAudio {
public:
    /// Without a device, sounds run their course in silence.
    [[nodiscard]] static std::unique_ptr<SdlAudio> open(Mixer& mixer, int sampleRate, int bufferSamples);

    /// Throws when the current driver has no device.
    SdlAudio(Mixer& mixer, int sampleRate, int bufferSamples);
    ~SdlAudio();

private:
    SdlSubsystem _audio{SDL_INIT_AUDIO};
    SDL_AudioDeviceID _device = 0;
};

}  // namespace vulo::detail
