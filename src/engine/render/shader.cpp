/*
 * Records a program's source and its uniforms' values without touching GL. Adding a uniform
 * returns its number, which the setters hand to `_declaration` to find the entry to change.
 */
#include "engine/render/shader.h"

#include <utility>

#include "core/error.h"

namespace vulo {

Shader::Shader(ShaderSource source, std::vector<std::string> attributes)
    : _source(std::move(source)), _attributes(std::move(attributes)) {}

int Shader::addUniform(std::string name, Uniform type) {
    _uniforms.push_back({.name = std::move(name), .type = type});
    // The size after the push is the new entry's number, so the first uniform is 1.
    return int(_uniforms.size());
}

int Shader::addSampler(std::string name, int textureUnit) {
    if (textureUnit < 1) {
        throw tovrick::Error("Shader '{}': there is no texture unit {}", _source.name, textureUnit);
    }
    _uniforms.push_back({.name = std::move(name), .type = Uniform::Sampler, .textureUnit = textureUnit});
    return int(_uniforms.size());
}

void Shader::setFloat(int uniform, double value) {
    _declaration(uniform, Uniform::Float).number = value;
}

void Shader::setColor(int uniform, const Color& value) {
    _declaration(uniform, Uniform::Color).color = value;
}

// Numbers map to index `uniform - 1`. Both the range and the kind are checked before the setters
// write, so a failed call changes nothing.
Shader::Declaration& Shader::_declaration(int uniform, Uniform type) {
    if (uniform < 1 || uniform > std::ssize(_uniforms)) {
        throw tovrick::Error("Shader '{}' has no uniform {}", _source.name, uniform);
    }
    Declaration& declaration = _uniforms[std::size_t(uniform - 1)];
    if (declaration.type != type) {
        throw tovrick::Error("Shader '{}': uniform '{}' is of another kind", _source.name, declaration.name);
    }
    return declaration;
}

}  // namespace vulo
