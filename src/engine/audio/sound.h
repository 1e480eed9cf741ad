#pragma once

#include <memory>
#include <string>

#include "engine/types.h"

namespace vulo {
namespace detail {
class Voice;
}

/// One voice of the mixer. Starting, stopping and changing its volume never click.
/// It starts out stopped, at volume 1 and not looping, and falls silent when it is dropped.
class Sound {
public:
    /// Sounds come from `Mixer::load` and `Mixer::stream`.
    Sound(std::string path, std::shared_ptr<detail::Voice> voice);
    ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    /// From the beginning, also when it is playing already.
    void play();
    void stop();
    /// A factor on the samples, from 0 up.
    void setVolume(double volume);
    void setLooping(bool looping);

    [[nodiscard]] bool isPlaying() const;
    [[nodiscard]] double volume() const { return _volume; }
    [[nodiscard]] const std::string& path() const { return _path; }

private:
    std::string _path;
    std::shared_ptr<detail::Voice> _voice;
    double _volume = 1;
};

}  // namespace vulo
