#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "runner/animation.h"

namespace tovrick {

enum class AnimationKey { Stand, Run, Slide, SlideBrake, Jump, DoubleJump };

/// The runner's six animations. Each keeps its own time, so one that is taken up again goes on from
/// where it was left.
class AnimationManager {
public:
    /// Reads them all from the folder. Errors name the file.
    AnimationManager(const std::string& folder, const Bones& bones);

    [[nodiscard]] Animation& operator[](AnimationKey key) { return _animations[std::size_t(key)]; }
    [[nodiscard]] const Animation& operator[](AnimationKey key) const {
        return _animations[std::size_t(key)];
    }

private:
    std::vector<Animation> _animations;
};

}  // namespace tovrick
