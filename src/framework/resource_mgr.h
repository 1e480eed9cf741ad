#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/render/shader.h"
#include "engine/types.h"

namespace tovrick {

/// The folders that images and fonts come in. `Root` is none of them.
enum class Resolution { Normal, High, UltraHigh, Root };

struct ResolvedPath {
    std::string path;
    Resolution resolution;
};

/// Finds the game's resources at the resolution that suits the screen, and loads each only once.
class ResourceMgr {
public:
    ResourceMgr(std::string resourceDirectory, double pixelsPerRef);

    [[nodiscard]] std::string getResourcePath(std::string_view extra = {}) const;
    /// Tries the preferred resolution, the higher ones, the lower ones and `basePath` itself, then throws.
    [[nodiscard]] ResolvedPath getResolutionResolvedPath(const std::string& basePath,
                                                         std::string_view filePath);
    [[nodiscard]] std::string getResolutionResolvedImagePath(std::string_view filePath);

    [[nodiscard]] vulo::TextureRef getTexture(const std::string& name);
    /// The folder that a texture came from.
    [[nodiscard]] Resolution getTextureResolution(const std::string& name);
    [[nodiscard]] vulo::FontRef getBmFont(const std::string& file);

    /// Read afresh at every call. The fragment shader has the vertex shader's name, unless given.
    [[nodiscard]] vulo::ShaderSource readShader(std::string_view vertexName,
                                                std::string_view fragmentName = {}) const;

    /// The one instance of a kind of shader, made as `T(ResourceMgr&)` when it is first asked for.
    template <class T>
    [[nodiscard]] std::shared_ptr<T> getShader() {
        vulo::ShaderRef& shader = _shaders[typeid(T)];
        if (!shader) shader = std::make_shared<T>(*this);
        return std::static_pointer_cast<T>(shader);
    }

private:
    struct LoadedTexture {
        vulo::TextureRef texture;
        Resolution resolution;
    };

    int _preferredIndex();
    const LoadedTexture& _loadTexture(const std::string& name);

    std::string _directory;
    double _pixelsPerRef;
    std::optional<int> _preferred;
    std::map<std::string, LoadedTexture> _textures;
    std::map<std::string, vulo::FontRef> _fonts;
    std::map<std::type_index, vulo::ShaderRef> _shaders;
};

}  // namespace tovrick
