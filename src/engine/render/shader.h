#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/types.h"

namespace vulo {

enum class Uniform {
    Float,
    Color,
    /// Declared through `addSampler`.
    Sampler,
    // The renderer fills in the rest.
    World,
    WorldViewProj,
    WorldViewProjInverse,
    /// The prop's skinning transforms, as many as the shader's array takes.
    WorldMatrixArray,
};

struct ShaderSource {
    std::string name;  ///< For error messages.
    std::string vertex;
    std::string fragment;
};

/// A GLSL ES 3.00 program with the values of its uniforms. Uniforms are numbered from 1 as they are
/// declared; one that the program does not use is ignored.
class Shader {
public:
    struct Declaration {
        std::string name;
        Uniform type = Uniform::Float;
        /// Each kind has the one of these that suits it.
        double number = 0;
        Color color = Color::transparent;
        int textureUnit = 1;
    };

    /// `attributes` names the vertex format's attributes, in its order.
    Shader(ShaderSource source, std::vector<std::string> attributes);
    virtual ~Shader() = default;

    int addUniform(std::string name, Uniform type);
    /// Texture units count from 1.
    int addSampler(std::string name, int textureUnit);

    /// These throw unless the uniform is of that kind.
    void setFloat(int uniform, double value);
    void setColor(int uniform, const Color& value);

    [[nodiscard]] const ShaderSource& source() const { return _source; }
    [[nodiscard]] std::span<const std::string> attributes() const { return _attributes; }
    [[nodiscard]] std::span<const Declaration> uniforms() const { return _uniforms; }

private:
    [[nodiscard]] Declaration& _declaration(int uniform, Uniform type);

    ShaderSource _source;
    std::vector<std::string> _attributes;
    std::vector<Declaration> _uniforms;
};

}  // namespace vulo
