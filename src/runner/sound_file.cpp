/*
 * Wraps one mixer voice for a file of the sound folder. The constructor checks the path, loads or
 * streams the file and sets looping, and the other methods pass straight on to the voice.
 */
#include "runner/sound_file.h"

#include <string>

#include "engine/audio/mixer.h"
#include "framework/framework.h"

namespace tovrick {

SoundFile::SoundFile(Framework& framework, std::string_view file, double baseFactor, Kind kind)
    : _baseFactor(baseFactor) {
    const std::string path = framework.resources.getResourcePath("sound/").append(file);
    if (!fileExists(path)) throw Error("Could not find sound: {}", file);

    vulo::Mixer& mixer = framework.engine.mixer();
    _voice = kind == Kind::StreamedLoop ? mixer.stream(path) : mixer.load(path);
    _voice->setLooping(kind != Kind::Effect);
    // The base factor counts twice until another level is set: with 0.5, the volume starts at
    // 0.25.
    setLevel(baseFactor);
}

void SoundFile::setLevel(double level) {
    _level = level;
    _voice->setVolume(_baseFactor * level);
}

void SoundFile::play() const {
    _voice->play();
}

void SoundFile::stop() const {
    _voice->stop();
}

bool SoundFile::isPlaying() const {
    return _voice->isPlaying();
}

}  // namespace tovrick
