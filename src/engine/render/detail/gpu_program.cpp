/*
 * Builds a GL program from a `Shader` and feeds it the shader's uniforms before drawing. The
 * constructor compiles, binds attribute names and links, and throws with the driver's log if a
 * step fails. `use` then makes the program current, looks up each uniform the first time it meets
 * it, and sends all values anew. Plain values come from the declaration, matrices from
 * `Transforms`.
 */
#include "engine/render/detail/gpu_program.h"

#include <glm/matrix.hpp>

#include "core/error.h"

namespace vulo::detail {
namespace {

using tovrick::Error;

// Also what GL itself returns for a uniform without a location.
constexpr GLint UNUSED = -1;

std::string infoLog(GLuint object, decltype(&glGetShaderInfoLog) read) {
    // GL cuts a longer log to fit and terminates it. The zeroed buffer reads as an empty string if
    // nothing is written.
    std::array<char, 4096> log{};
    read(object, GLsizei(log.size()), nullptr, log.data());
    return log.data();
}

void compile(const GlObject& stage, const std::string& text, std::string_view stageName,
             const Shader& shader) {
    const char* characters = text.c_str();
    glShaderSource(stage.name(), 1, &characters, nullptr);
    glCompileShader(stage.name());
    GLint compiled = GL_FALSE;
    glGetShaderiv(stage.name(), GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        throw Error("Shader '{}': its {} stage does not compile:\n{}", shader.source().name, stageName,
                    infoLog(stage.name(), glGetShaderInfoLog));
    }
}

GLint glslTypeOf(Uniform type) {
    if (type == Uniform::Float) return GL_FLOAT;
    if (type == Uniform::Color) return GL_FLOAT_VEC4;
    // All the remaining kinds are matrices. For an array GL reports the type of one element, so
    // `WorldMatrixArray` fits here too.
    return type == Uniform::Sampler ? GL_SAMPLER_2D : GL_FLOAT_MAT4;
}

void sendMatrices(GLint location, std::span<const glm::mat4> matrices) {
    // An empty span has no first matrix whose address could be taken. glm stores columns one after
    // another as GL expects, so nothing is transposed.
    if (!matrices.empty())
        glUniformMatrix4fv(location, GLsizei(matrices.size()), GL_FALSE, &matrices[0][0].x);
}

void sendMatrix(GLint location, const glm::mat4& matrix) {
    sendMatrices(location, {&matrix, 1});
}

}  // namespace

GpuProgram::GpuProgram(const Shader& shader, GlTally& tally) : _program(GlKind::Program, tally) {
    const GlObject vertex(GlKind::VertexShader, tally);
    const GlObject fragment(GlKind::FragmentShader, tally);
    compile(vertex, shader.source().vertex, "vertex", shader);
    compile(fragment, shader.source().fragment, "fragment", shader);

    const GLuint program = _program.name();
    GLuint index = 0;
    // Takes effect only when the program is linked, so it must come before. The position in the
    // list becomes the index, which has to agree with the order of the attributes in the vertex
    // layout.
    for (const std::string& attribute : shader.attributes())
        glBindAttribLocation(program, index++, attribute.c_str());
    for (const GlObject* stage : {&vertex, &fragment}) glAttachShader(program, stage->name());
    glLinkProgram(program);
    // Once detached, the stages are really freed when their owners go out of scope. The linked
    // program no longer needs them.
    for (const GlObject* stage : {&vertex, &fragment}) glDetachShader(program, stage->name());

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        throw Error("Shader '{}' does not link:\n{}", shader.source().name,
                    infoLog(program, glGetProgramInfoLog));
    }
}

void GpuProgram::use(const Shader& shader, const Transforms& transforms) {
    glUseProgram(_program.name());
    const std::span uniforms = shader.uniforms();
    for (std::size_t i = 0; i < uniforms.size(); ++i) {
        // `_locations` runs parallel to the declarations and grows with them: with three known, a
        // fourth is looked up at i = 3. This relies on declarations keeping their places. If
        // `_locate` throws, nothing is stored, and the next use tries again.
        if (i == _locations.size()) _locations.push_back(_locate(shader, uniforms[i]));
        if (_locations[i] != UNUSED) _send(_locations[i], uniforms[i], transforms);
    }
}

/// GL would silently ignore every value sent to a uniform of another type.
GLint GpuProgram::_locate(const Shader& shader, const Shader::Declaration& uniform) const {
    const char* name = uniform.name.c_str();
    GLuint index = GL_INVALID_INDEX;
    glGetUniformIndices(_program.name(), 1, &name, &index);
    // Not an error: compilers drop uniforms that do not affect the result.
    if (index == GL_INVALID_INDEX) return UNUSED;

    GLint type = 0;
    glGetActiveUniformsiv(_program.name(), 1, &index, GL_UNIFORM_TYPE, &type);
    if (type != glslTypeOf(uniform.type)) {
        throw Error("Shader '{}': uniform '{}' has another type in the source", shader.source().name, name);
    }
    return glGetUniformLocation(_program.name(), name);
}

void GpuProgram::_send(GLint location, const Shader::Declaration& uniform, const Transforms& transforms) {
    const auto& [r, g, b, a] = uniform.color;
    switch (uniform.type) {
        case Uniform::Float: glUniform1f(location, float(uniform.number)); break;
        case Uniform::Color: glUniform4f(location, float(r), float(g), float(b), float(a)); break;
        // Declarations count texture units from 1, GL from 0.
        case Uniform::Sampler: glUniform1i(location, uniform.textureUnit - 1); break;
        case Uniform::World: sendMatrix(location, transforms.world); break;
        case Uniform::WorldViewProj: sendMatrix(location, transforms.worldViewProj); break;
        case Uniform::WorldViewProjInverse:
            // A perspective matrix loses too many digits when it is inverted in floats.
            sendMatrix(location, glm::mat4(glm::inverse(glm::dmat4(transforms.worldViewProj))));
            break;
        case Uniform::WorldMatrixArray:
            _skinningMatrices.clear();
            for (const NodeRef& node : transforms.skinning) {
                // A missing node still takes its place in the array, or all later matrices would
                // shift to the wrong index.
                _skinningMatrices.push_back(node ? node->worldMatrix() : glm::mat4(1));
            }
            sendMatrices(location, _skinningMatrices);
            break;
    }
}

}  // namespace vulo::detail
