#pragma once

#include <vector>

#include "engine/render/detail/draw_list.h"
#include "engine/render/detail/gl_object.h"
#include "engine/render/shader.h"

namespace vulo::detail {

/// A shader, compiled and linked. Errors name it.
class GpuProgram {
public:
    GpuProgram(const Shader& shader, GlTally& tally);

    /// Makes it the current program, with the values that the shader's uniforms have now.
    void use(const Shader& shader, const Transforms& transforms);

private:
    [[nodiscard]] GLint _locate(const Shader& shader, const Shader::Declaration& uniform) const;
    void _send(GLint location, const Shader::Declaration& uniform, const Transforms& transforms);

    GlObject _program;
    std::vector<GLint> _locations;
    std::vector<glm::mat4> _skinningMatrices;
};

}  // namespace vulo::detail
