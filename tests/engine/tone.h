#pragma once

#include <string>

namespace vulo {

/// A sine wave that starts on its crest, where a missing fade is heard best.
struct Tone {
    int sampleRate = 44100;
    double seconds = 0.5;
    double hertz = 100;
    /// Each channel is half as loud as the one before.
    int channels = 1;
    double level = 0.5;

    [[nodiscard]] double at(double time, int channel = 0) const;
    /// The bytes of an Ogg Vorbis file.
    [[nodiscard]] std::string encoded() const;
};

}  // namespace vulo
