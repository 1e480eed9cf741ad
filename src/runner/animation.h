#pragma once

#include <vector>

#include "runner/bone_line.h"

namespace tovrick {

/// A looping set of key frames, and how far it has been played.
class Animation {
public:
    static constexpr double FRAMES_PER_SECOND = 24;

    /// After each pass it goes on from `loopFrame`. Throws when the document poses anything but `bones`.
    Animation(const JsonField& document, const Bones& bones, int loopFrame = 0);

    void reset() { _time = 0; }
    /// Moves on by `dt` and poses the bones. Those that it has no keys for stay as they are.
    void apply(Bones& bones, double dt);

    [[nodiscard]] double length() const { return _length; }
    [[nodiscard]] double time() const { return _time; }

private:
    double _length;
    double _loopTime;
    std::vector<BoneLine> _boneLines;
    double _time = 0;
};

}  // namespace tovrick
