#pragma once

#include <string_view>

#include "engine/types.h"

namespace tovrick {

struct Framework;

/// A file of the sound folder, and the factor that balances it against the others.
class SoundFile {
public:
    enum class Kind {
        Effect,        ///< Loaded whole.
        Loop,          ///< Loaded whole, and looping.
        StreamedLoop,  ///< Decoded as it plays.
    };

    /// Its level starts out equal to `baseFactor`. Throws when the file is missing.
    SoundFile(Framework& framework, std::string_view file, double baseFactor, Kind kind = Kind::Effect);

    /// The device plays it at this level times the base factor.
    void setLevel(double level);
    [[nodiscard]] double level() const { return _level; }

    /// From the beginning.
    void play() const;
    void stop() const;
    [[nodiscard]] bool isPlaying() const;

private:
    vulo::SoundRef _voice;
    double _baseFactor;
    double _level = 0;
};

}  // namespace tovrick
