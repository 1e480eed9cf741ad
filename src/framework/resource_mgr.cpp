/*
 * Turns the short name of an image, font or shader into a path under the resource directory.
 * Images and fonts go through a search over the resolution folders, which starts at the one that
 * suits the pixels per reference unit and ends at the base folder. Textures and fonts are then
 * kept in maps by name, so a later request skips both search and load. Shader sources use neither
 * the search nor the maps.
 */
#include "framework/resource_mgr.h"

#include <array>

#include "core/error.h"
#include "core/files.h"
#include "core/log.h"
#include "core/text.h"
#include "engine/render/font.h"
#include "engine/render/texture.h"

namespace tovrick {
namespace {

struct Folder {
    std::string_view key;
    double pixelsPerRef;
};

/// In the order of `Resolution`.
constexpr std::array<Folder, 3> FOLDERS = {{{"normal", 6.4}, {"high", 10.8}, {"ultrahigh", 16}}};
constexpr int HIGHEST = FOLDERS.size() - 1;

}  // namespace

ResourceMgr::ResourceMgr(std::string resourceDirectory, double pixelsPerRef)
    : _directory(affirmEndSlash(std::move(resourceDirectory))), _pixelsPerRef(pixelsPerRef) {}

std::string ResourceMgr::getResourcePath(std::string_view extra) const {
    return _directory + std::string(extra);
}

int ResourceMgr::_preferredIndex() {
    if (!_preferred) {
        // Picks the first folder with at least the screen's pixels per ref: 7.2 passes over 6.4
        // and takes 10.8, `high`. The loop stops at the last folder, so 20 still gives
        // `ultrahigh`.
        int index = 0;
        while (index < HIGHEST && FOLDERS[index].pixelsPerRef < _pixelsPerRef) ++index;
        print(fmt::format("Using default resolution '{}' for pixels per ref: {}", FOLDERS[index].key,
                          numberText(_pixelsPerRef)));
        _preferred = index;
    }
    return *_preferred;
}

ResolvedPath ResourceMgr::getResolutionResolvedPath(const std::string& basePath, std::string_view filePath) {
    const int preferred = _preferredIndex();
    for (int tried = 0; tried <= HIGHEST; ++tried) {
        // Counts up from the preferred folder, then down from the one below it. With preferred 1,
        // the tries 0, 1 and 2 give 1, 2 and, as 3 is past the end, 2 - 2 = 0.
        const int index = preferred + tried <= HIGHEST ? preferred + tried : HIGHEST - tried;
        std::string path = fmt::format("{}{}/{}", basePath, FOLDERS[index].key, filePath);
        if (!fileExists(path)) continue;
        if (index != preferred) {
            print(fmt::format("Using {} resolution '{}' for path {}", index > preferred ? "higher" : "lower",
                              FOLDERS[index].key, filePath));
        }
        return {std::move(path), Resolution(index)};
    }

    std::string path = basePath + std::string(filePath);
    if (!fileExists(path)) throw Error("Path not found at any resolution: {}", filePath);
    print(fmt::format("Using resolution independent file for path {}", filePath));
    return {std::move(path), Resolution::Root};
}

std::string ResourceMgr::getResolutionResolvedImagePath(std::string_view filePath) {
    return getResolutionResolvedPath(getResourcePath("images/"), filePath).path;
}

const ResourceMgr::LoadedTexture& ResourceMgr::_loadTexture(const std::string& name) {
    // A name that can't be found throws before `emplace`, so no entry is left behind and the next
    // call searches again. Map entries keep their address, so the returned reference stays valid
    // as more textures are added.
    if (!_textures.contains(name)) {
        const auto [path, resolution] = getResolutionResolvedPath(getResourcePath("images/"), name);
        _textures.emplace(
            name, LoadedTexture{std::make_shared<vulo::Texture>(vulo::Image::load(path)), resolution});
    }
    return _textures.at(name);
}

vulo::TextureRef ResourceMgr::getTexture(const std::string& name) {
    return _loadTexture(name).texture;
}

Resolution ResourceMgr::getTextureResolution(const std::string& name) {
    return _loadTexture(name).resolution;
}

vulo::FontRef ResourceMgr::getBmFont(const std::string& file) {
    // `[]` puts a null entry in first. If the search or the load throws, that null stays, and the
    // next call takes it as not loaded and tries again.
    vulo::FontRef& font = _fonts[file];
    if (!font)
        font = std::make_shared<vulo::Font>(getResolutionResolvedPath(getResourcePath("fonts/"), file).path);
    return font;
}

vulo::ShaderSource ResourceMgr::readShader(std::string_view vertexName, std::string_view fragmentName) const {
    const auto read = [this](std::string_view name, std::string_view ending) {
        return readFile(getResourcePath(fmt::format("shaders/{}{}", name, ending)));
    };
    return {.name = std::string(vertexName),
            .vertex = read(vertexName, ".vsh"),
            .fragment = read(fragmentName.empty() ? vertexName : fragmentName, ".fsh")};
}

}  // namespace tovrick
