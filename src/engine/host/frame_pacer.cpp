#include "engine/host/frame_pacer.h"

namespace vulo {
namespace {

/// A frame that takes less than this share of a refresh has not waited for one.
constexpr double HASTY_SHARE = 0.8;
/// A few such frames in a row are only a swap chain filling up.
constexpr int HASTY_FRAMES_WITHOUT_VSYNC = 8;

}  // namespace

void FramePacer::expectVsync(int refreshRate) {
    _refreshRate = refreshRate;
    _hastyFrames = 0;
}

double FramePacer::startFrame(double now) {
    const double dt = _started ? now - _lastStart : CAPPED_FRAME;
    if (!_started) _due = now;
    _started = true;
    _lastStart = now;

    if (_refreshRate > 0) _checkVsync(dt);
    // Counting on from the last due time keeps oversleeping from adding up. A hitch is not made up for.
    const bool isOnBeat = now - _due < CAPPED_FRAME / 2;
    _due = _refreshRate > 0 ? now : (isOnBeat ? _due : now) + CAPPED_FRAME;
    return dt;
}

void FramePacer::_checkVsync(double dt) {
    _hastyFrames = dt * _refreshRate < HASTY_SHARE ? _hastyFrames + 1 : 0;
    if (_hastyFrames >= HASTY_FRAMES_WITHOUT_VSYNC) _refreshRate = 0;
}

}  // namespace vulo
