/*
 * Remembers the index of each uniform by name, so that values can be set by name later. Room must
 * be reserved before the first declaration, since the reserve starts at zero.
 */
#include "framework/annotated_shader.h"

#include "core/error.h"

namespace tovrick {

int AnnotatedShader::declareUniform(const std::string& name, vulo::Uniform type) {
    _checkRoom();
    // The right side is evaluated first, so a failed addition leaves no name behind in the map.
    return _indexes[name] = addUniform(name, type);
}

int AnnotatedShader::declareUniformSampler(const std::string& name, int textureUnit) {
    _checkRoom();
    return _indexes[name] = addSampler(name, textureUnit);
}

std::optional<int> AnnotatedShader::getUniformIndex(std::string_view name) const {
    const auto entry = _indexes.find(name);
    if (entry == _indexes.end()) return std::nullopt;
    return entry->second;
}

// Counts what the shader holds, not the names: a name declared again takes another index.
void AnnotatedShader::_checkRoom() const {
    const int declared = int(uniforms().size());
    // With 2 reserved, a shader that already holds 2 is full, since 2 < 2 fails.
    if (declared < _reserveCount) return;
    throw Error("Shader uniform count at {} and reserve count at {} cannot add another uniform", declared,
                _reserveCount);
}

int AnnotatedShader::_indexOf(std::string_view name) const {
    const auto index = getUniformIndex(name);
    if (!index) throw Error("Shader has no uniform named {}", name);
    return *index;
}

}  // namespace tovrick
