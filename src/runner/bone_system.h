#pragma once

#include <string>
#include <vector>

#include "runner/animation_manager.h"
#include "runner/bone.h"

namespace tovrick {

/// The figure's skeleton, posed by one animation at a time.
class BoneSystem {
public:
    /// As many as the line shader has transforms for.
    static constexpr int MAX_BONES = 14;

    /// Reads "bones.json" and the animations from the folder, and starts out standing.
    BoneSystem(vulo::Scheduler& scheduler, const std::string& folder);
    BoneSystem(const BoneSystem&) = delete;
    BoneSystem& operator=(const BoneSystem&) = delete;

    /// Takes the first pose of the current animation, unmirrored.
    void reset();
    void setAnimation(AnimationKey key, bool clearTime);
    void setAnimationSpeed(double speed) { _animationSpeed = speed; }
    /// Swaps the figure's left and right.
    void setMirror(bool mirror) { _mirror = mirror; }
    /// Plays the animation on, and places every bone.
    void update(double dt);

    [[nodiscard]] const Bones& bones() const { return _bones; }
    [[nodiscard]] bool isMirrored() const { return _mirror; }
    [[nodiscard]] AnimationKey animationKey() const { return _animationKey; }
    [[nodiscard]] const Animation& animation() const { return _animations[_animationKey]; }
    /// The bones' start and end transforms by slot. Slot 1 comes first.
    [[nodiscard]] std::vector<vulo::NodeRef> getBoneTransformList() const;

private:
    void _placeChildren(const Bone& parent) const;

    Bone _root;
    Bones _bones;
    AnimationManager _animations;
    AnimationKey _animationKey = AnimationKey::Stand;
    double _animationSpeed = 1;
    bool _mirror = false;
};

}  // namespace tovrick
