#pragma once

#include <array>
#include <memory>

#include "engine/audio/detail/source.h"

namespace vulo::detail {

struct StereoFrame {
    float left = 0;
    float right = 0;

    friend StereoFrame operator+(StereoFrame a, StereoFrame b) {
        return {a.left + b.left, a.right + b.right};
    }
    friend StereoFrame operator-(StereoFrame a, StereoFrame b) {
        return {a.left - b.left, a.right - b.right};
    }
    friend StereoFrame operator*(StereoFrame a, float gain) { return {a.left * gain, a.right * gain}; }
};

/// Reads a source as stereo at the mixer's rate. The seam of a loop is interpolated like any other place.
class Playhead {
public:
    explicit Playhead(std::unique_ptr<Source> source)
        : _source(std::move(source)), _format(_source->format()) {}

    void configure(int outputRate, bool looping);
    void rewind();

    [[nodiscard]] StereoFrame next();
    /// Moves on by that many output frames without decoding them.
    void skip(std::size_t frames);
    [[nodiscard]] bool atEnd() const { return !_looping && _nextFrame >= _format.frames + READ_AHEAD; }

private:
    /// The position lies between the second and the third frame of the window.
    static constexpr int READ_AHEAD = 3;

    [[nodiscard]] StereoFrame _pull();

    std::unique_ptr<Source> _source;
    SoundFormat _format;
    double _step = 1;
    bool _looping = false;

    std::int64_t _nextFrame = 0;
    std::span<const float> _unread;
    std::array<StereoFrame, READ_AHEAD + 1> _window{};
    double _fraction = READ_AHEAD;
};

}  // namespace vulo::detail
