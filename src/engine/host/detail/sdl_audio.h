#pragma once

#include <optional>

#include "engine/host/detail/gl_window.h"

namespace vulo {
class Mixer;
}

namespace vulo::detail {

/// Plays a mixer on the default sound device, for as long as it lives. Where there is none it warns,
/// and sounds run their course in silence. (Changing to SDL's dummy driver would hold up the first
/// frame by a tenth of a second.)
class SdlAudio {
public:
    SdlAudio(Mixer& mixer, int sampleRate, int bufferSamples);
    ~SdlAudio();

    /// Stands in for the clock of a missing device.
    void passTime(double seconds);

private:
    void _openDevice(int bufferSamples);

    Mixer& _mixer;
    int _sampleRate;
    std::optional<SdlSubsystem> _audio;
    SDL_AudioDeviceID _device = 0;
};

}  // namespace vulo::detail
