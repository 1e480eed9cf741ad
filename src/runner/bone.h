#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/vector.h"
#include "engine/types.h"

namespace tovrick {

/// One straight piece of the figure, in the model's frame: z is up, and the figure faces -y.
struct Bone {
    /// The two names that mean something to the figure.
    static constexpr std::string_view HEAD = "head";
    static constexpr std::string_view PELVIS = "pelvis";

    std::string name;
    /// The slot of its start transform: 1, 3, 5, ... Its end transform has the next.
    int index = 0;
    double len = 0;
    /// Between two keys it is a little shorter than 1.
    V3 dir;
    /// From the parent's end to this bone's start.
    V3 animOffset;

    /// The positions are never mirrored; the transforms are.
    V3 startPos;
    V3 endPos;
    vulo::NodeRef startTransform;
    vulo::NodeRef endTransform;

    const Bone* parent = nullptr;
    std::vector<Bone*> children;
};

using Bones = std::map<std::string, Bone, std::less<>>;

}  // namespace tovrick
