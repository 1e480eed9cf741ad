/*
 * Builds the skeleton from JSON as a tree under an artificial root, then poses it frame by frame.
 * An update first lets the current animation set each bone's direction and offset, then walks the
 * tree from the root to turn these into positions and transforms. Changes of animation, speed or
 * mirroring therefore show only after the next update.
 */
#include "runner/bone_system.h"

#include <cstddef>

#include "core/error.h"
#include "core/json.h"
#include "core/text.h"
#include "engine/scene/node.h"

namespace tovrick {
namespace {

// The rest vector is split into length and direction: (3, 0, 4) gives 5 and (0.6, 0, 0.8). A bone
// of no length gets a zero direction, as there is nothing to normalize.
Bone readBone(const std::string& name, const JsonField& entry, int index, vulo::Scheduler& scheduler) {
    const V3 rest = readBoneVector(entry["pos"]);
    return {.name = name,
            .index = index,
            .len = rest.len(),
            .dir = rest.len() > 0 ? rest.normalized() : V3{},
            .startTransform = std::make_shared<vulo::Node>(scheduler),
            .endTransform = std::make_shared<vulo::Node>(scheduler)};
}

std::size_t countDescendants(const Bone& bone) {
    std::size_t count = bone.children.size();
    for (const Bone* child : bone.children) count += countDescendants(*child);
    return count;
}

/// The bones, linked to each other and hung from `root`. Moving the map keeps the links.
Bones readSkeleton(const std::string& path, Bone& root, vulo::Scheduler& scheduler) {
    const Json json = readJson(path);
    const JsonField document(json, path);
    root.endPos = readBoneVector(document["armature"]["offset"]);

    const JsonField list = document["bones"];
    const auto entries = list.members();
    Bones bones;
    for (const auto& [name, entry] : entries) {
        // Two slots per bone: the first gets 1 and 2, the second 3 and 4.
        bones.emplace(name, readBone(name, entry, 2 * int(bones.size()) + 1, scheduler));
    }
    // Linking needs a second pass, since a parent may be listed after its child. A bone without a
    // parent, or with one that is not in the list, hangs from the root.
    for (const auto& [name, entry] : entries) {
        const auto parentName = entry.find("parent");
        const auto named = parentName ? bones.find(parentName->text()) : bones.end();
        Bone& parent = named == bones.end() ? root : named->second;
        Bone& bone = bones.at(name);
        bone.parent = &parent;
        parent.children.push_back(&bone);
    }

    if (!bones.contains(Bone::HEAD)) list.reject("a skeleton with a head");
    if (bones.size() > BoneSystem::MAX_BONES) {
        list.reject(fmt::format("at most {} bones", BoneSystem::MAX_BONES));
    }
    // Bones in a loop cannot be reached from the root, so they are missing from the count. If two
    // of three bones name each other as parent, it finds 1 and not 3.
    if (countDescendants(root) != bones.size()) list.reject("a tree, with no bone its own ancestor");
    return bones;
}

}  // namespace

// The members' order matters: `_root` must exist before the skeleton is hung from it, and the
// bones before the animations are checked against them.
BoneSystem::BoneSystem(vulo::Scheduler& scheduler, const std::string& folder)
    : _bones(readSkeleton(affirmEndSlash(folder) + "bones.json", _root, scheduler)),
      _animations(folder, _bones) {}

// The mirror is cleared before the update, which writes the transforms; a `dt` of 0 poses without
// playing on.
void BoneSystem::reset() {
    _animations[_animationKey].reset();
    _mirror = false;
    update(0);
}

void BoneSystem::setAnimation(AnimationKey key, bool clearTime) {
    _animationKey = key;
    if (clearTime) _animations[key].reset();
}

void BoneSystem::update(double dt) {
    _animations[_animationKey].apply(_bones, dt * _animationSpeed);
    _placeChildren(_root);
}

std::vector<vulo::NodeRef> BoneSystem::getBoneTransformList() const {
    std::vector<vulo::NodeRef> transforms;
    for (const auto& [name, bone] : _bones) {
        transforms.push_back(bone.startTransform);
        transforms.push_back(bone.endTransform);
    }
    return transforms;
}

// A parent is placed before its children, which start from its end. Only the transforms get the
// negated x: were it stored, children would add an unmirrored direction to a mirrored start.
void BoneSystem::_placeChildren(const Bone& parent) const {
    const auto shown = [this](V3 point) { return V3{_mirror ? -point.x : point.x, point.y, point.z}; };
    for (Bone* bone : parent.children) {
        bone->startPos = parent.endPos + bone->animOffset;
        bone->endPos = bone->startPos + bone->dir * bone->len;
        bone->startTransform->setLoc(shown(bone->startPos));
        bone->endTransform->setLoc(shown(bone->endPos));
        _placeChildren(*bone);
    }
}

}  // namespace tovrick
