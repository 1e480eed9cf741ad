/*
 * Connects a Mixer to SDL's sound output. SDL calls `fill` on a thread of its own whenever the
 * device needs samples, so the mixer must outlive this object. A `_device` of 0 means that there
 * is no output, and then passTime moves the mixer on instead.
 */
#include "engine/host/detail/sdl_audio.h"

#include "core/error.h"
#include "core/log.h"
#include "engine/audio/mixer.h"

namespace vulo::detail {
namespace {

void fill(void* mixer, Uint8* bytes, int size) {
    // SDL counts the buffer in bytes, the mixer in floats: 4096 bytes are 1024 samples over all
    // channels.
    static_cast<Mixer*>(mixer)->mix({reinterpret_cast<float*>(bytes), size / sizeof(float)});
}

}  // namespace

SdlAudio::SdlAudio(Mixer& mixer, int sampleRate, int bufferSamples) : _mixer(mixer), _sampleRate(sampleRate) {
    try {
        _openDevice(bufferSamples);
    } catch (const tovrick::Error& error) {
        tovrick::print(fmt::format("WARNING: Playing without sound: {}", error.what()));
    }
}

SdlAudio::~SdlAudio() {
    // The device closes here, before the `_audio` member goes and ends the audio subsystem.
    if (_device != 0) SDL_CloseAudioDevice(_device);
}

void SdlAudio::passTime(double seconds) {
    if (_device == 0) _mixer.skip(static_cast<std::size_t>(seconds * _sampleRate));
}

void SdlAudio::_openDevice(int bufferSamples) {
    _audio.emplace(SDL_INIT_AUDIO);
    const SDL_AudioSpec format{
        .freq = _sampleRate,
        .format = AUDIO_F32SYS,
        .channels = Mixer::CHANNELS,
        .samples = static_cast<Uint16>(bufferSamples),
        .callback = fill,
        .userdata = &_mixer,
    };
    // Allowing no changes makes SDL convert for the hardware, so `fill` can rely on floats.
    _device = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &format, nullptr, 0);
    if (_device == 0) throw tovrick::Error(SDL_GetError());
    // A newly opened device is paused.
    SDL_PauseAudioDevice(_device, SDL_FALSE);
}

}  // namespace vulo::detail
