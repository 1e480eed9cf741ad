/*
 * Plays a looping animation read from JSON by applying its bone lines at the current time; past
 * the end it wraps to the loop frame, not to the start.
 */
#include "runner/animation.h"

#include <cmath>

namespace tovrick {

Animation::Animation(const JsonField& document, const Bones& bones, int loopFrame)
    : _length(document["length"].number()), _loopTime(loopFrame / FRAMES_PER_SECOND) {
    if (_length <= _loopTime) document["length"].reject("beyond the start of the loop");
    for (const JsonField& line : document["bones"].elements()) {
        if (!bones.contains(line["name"].text())) line["name"].reject("a bone of the skeleton");
        _boneLines.emplace_back(line);
    }
}

void Animation::apply(Bones& bones, double dt) {
    double time = _time + dt;
    // With length 2 and a loop start of 0.5, time 2.1 becomes 0.1 + 0.5 = 0.6.
    if (time >= _length) time = std::fmod(time, _length) + _loopTime;
    for (const BoneLine& line : _boneLines) line.apply(bones.at(line.name()), time);
    _time = time;
}

}  // namespace tovrick
