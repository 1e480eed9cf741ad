#pragma once

#include <string>
#include <vector>

#include "engine/types.h"

namespace vulo {

enum class Uniform {
    Float,
    Color,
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
    /// `attributes` names the vertex format's attributes, in its order.
    Shader(ShaderSource source, std::vector<std::string> attributes);
    virtual ~Shader();

    int addUniform(std::string name, Uniform type);
    /// Texture units count from 1.
    int addSampler(std::string name, int textureUnit);

    void setFloat(int uniform, double value);
    void setColor(int uniform, const Color& value);
};

}  // namespace vulo
