/*
 * Loads one looping animation per AnimationKey from the JSON files of a folder. FILES and the enum
 * must keep the same order, because the manager finds an animation by using its key as an index.
 */
#include "runner/animation_manager.h"

#include <array>

#include "core/json.h"
#include "core/text.h"

namespace tovrick {
namespace {

struct AnimationFile {
    const char* name;
    int loopFrame;
};

/// In the order of AnimationKey.
constexpr std::array<AnimationFile, 6> FILES = {{
    {"stand", 0},
    {"run", 0},
    {"slide", 0},
    {"slidebrake", 0},
    {"jump", 9},
    {"doublejump", 11},
}};

}  // namespace

AnimationManager::AnimationManager(const std::string& folder, const Bones& bones) {
    for (const auto& [name, loopFrame] : FILES) {
        const std::string path = affirmEndSlash(folder) + name + ".json";
        const Json document = readJson(path);
        _animations.emplace_back(JsonField(document, path), bones, loopFrame);
    }
}

}  // namespace tovrick
