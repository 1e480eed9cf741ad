/*
 * Walks through a source at a fractional speed and interpolates between its frames, which
 * resamples it to the output rate. A window of four frames slides over the source, and the
 * fraction tells how far the position has moved past the second one.
 */
#include "engine/audio/detail/playhead.h"

namespace vulo::detail {
namespace {

/// Catmull-Rom between the two middle frames. At 0 it is exactly the first of them.
StereoFrame interpolate(const std::array<StereoFrame, 4>& window, float t) {
    const auto& [a, b, c, d] = window;
    const StereoFrame cubic = (b - c) * 3 + d - a;
    const StereoFrame square = a * 2 - b * 5 + c * 4 - d;
    return b + (c - a + (square + cubic * t) * t) * (t / 2);
}

}  // namespace

void Playhead::configure(int outputRate, bool looping) {
    // Source frames per output frame: 22050 Hz played at 44100 Hz gives 0.5.
    _step = static_cast<double>(_format.sampleRate) / outputRate;
    _looping = looping;
}

void Playhead::rewind() {
    _nextFrame = 0;
    _unread = {};
    _window = {};
    // Makes the next call pull three frames. The window then holds silence and frames 0, 1 and 2,
    // with the position exactly on frame 0.
    _fraction = READ_AHEAD;
}

StereoFrame Playhead::next() {
    for (; _fraction >= 1; _fraction -= 1) _window = {_window[1], _window[2], _window[3], _pull()};
    const StereoFrame frame = interpolate(_window, static_cast<float>(_fraction));
    _fraction += _step;
    return frame;
}

void Playhead::skip(std::size_t frames) {
    _fraction += _step * static_cast<double>(frames);
    // A fraction of 0.5 and four frames at a step of 0.5 make 2.5: two source frames are passed,
    // and 0.5 stays.
    const auto whole = static_cast<std::int64_t>(_fraction);
    _fraction -= static_cast<double>(whole);
    _nextFrame += whole;
    if (_looping) _nextFrame %= _format.frames;
    // These samples belong to the old position.
    _unread = {};
}

StereoFrame Playhead::_pull() {
    // Blocks from a source stop at the end of the sound, so nothing is left unread at this jump.
    if (_looping && _nextFrame >= _format.frames) _nextFrame = 0;
    const std::int64_t index = _nextFrame++;
    // The count goes on past the end, which is how atEnd finds out that the last frames have left
    // the window.
    if (index >= _format.frames) return {};
    if (_unread.empty()) _unread = _source->samplesFrom(index);
    // For mono both indices are 0, so the one channel goes to both sides.
    const StereoFrame frame{_unread[0], _unread[_format.channels - 1]};
    _unread = _unread.subspan(_format.channels);
    return frame;
}

}  // namespace vulo::detail
