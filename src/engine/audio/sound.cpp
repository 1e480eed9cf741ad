/*
 * Passes what the game wants of a sound on to its voice, which the mixer may keep for a while
 * after the sound is destroyed.
 */
#include "engine/audio/sound.h"

#include <cmath>
#include <utility>

#include "engine/audio/detail/voice.h"

namespace vulo {

Sound::Sound(std::string path, std::shared_ptr<detail::Voice> voice)
    : _path(std::move(path)), _voice(std::move(voice)) {}

Sound::~Sound() {
    _voice->retire();
}

void Sound::play() {
    _voice->play();
}

void Sound::stop() {
    _voice->stop();
}

void Sound::setVolume(double volume) {
    // Negative, infinite and NaN volumes all become 0, and volume() then returns that 0.
    _volume = std::isfinite(volume) && volume > 0 ? volume : 0;
    _voice->setVolume(static_cast<float>(_volume));
}

void Sound::setLooping(bool looping) {
    _voice->setLooping(looping);
}

bool Sound::isPlaying() const {
    return _voice->isPlaying();
}

}  // namespace vulo
