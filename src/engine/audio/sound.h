#pragma once

#include <string>

#include "engine/types.h"

namespace vulo {

/// One voice of the mixer. Starting, stopping and changing its volume never click.
/// It starts out stopped, at volume 1 and not looping, and falls silent when it is dropped.
class Sound {
public:
    /// From the beginning, also when it is playing already.
    void play();
    void stop();
    void setVolume(double volume);
    void setLooping(bool looping);

    [[nodiscard]] bool isPlaying() const;
    [[nodiscard]] double volume() const;
    [[nodiscard]] const std::string& path() const;
};

}  // namespace vulo
