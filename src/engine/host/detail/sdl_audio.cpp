#include "engine/host/detail/sdl_audio.h"

#include "core/error.h"
#include "core/log.h"
#include "engine/audio/mixer.h"

namespace vulo::detail {
namespace {

void fill(void* mixer, Uint8* bytes, int size) {
    static_cast<Mixer*>(mixer)->mix({reinterpret_cast<float*>(bytes), size / sizeof(float)});
}

}  // namespace

std::unique_ptr<SdlAudio> SdlAudio::open(Mixer& mixer, int sampleRate, int bufferSamples) {
    try {
        return std::make_unique<SdlAudio>(mixer, sampleRate, bufferSamples);
    } catch (const tovrick::Error& error) {
        tovrick::print(fmt::format("WARNING: Playing without sound: {}", error.what()));
    }
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    return std::make_unique<SdlAudio>(mixer, sampleRate, bufferSamples);
}

SdlAudio::SdlAudio(Mixer& mixer, int sampleRate, int bufferSamples) {
    const SDL_AudioSpec format{
        .freq = sampleRate,
        .format = AUDIO_F32SYS,
        .channels = Mixer::CHANNELS,
        .samples = static_cast<Uint16>(bufferSamples),
        .callback = fill,
        .userdata = &mixer,
    };
    _device = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &format, nullptr, 0);
    if (_device == 0) throw tovrick::Error(SDL_GetError());
    SDL_PauseAudioDevice(_device, SDL_FALSE);
}

SdlAudio::~SdlAudio() {
    SDL_CloseAudioDevice(_device);
}

}  // namespace vulo::detail
