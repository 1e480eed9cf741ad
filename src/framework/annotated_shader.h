#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/shader.h"

namespace tovrick {

/// A shader that knows its uniforms by name. Reserve first, then declare.
class AnnotatedShader : public vulo::Shader {
public:
    using vulo::Shader::Shader;

    void reserveUniforms(int count) { _reserveCount = count; }
    /// Both give the next index, from 1, and throw when none is left.
    int declareUniform(const std::string& name, vulo::Uniform type);
    int declareUniformSampler(const std::string& name, int textureUnit);
    [[nodiscard]] std::optional<int> getUniformIndex(std::string_view name) const;

    /// Both throw for a name that was never declared.
    void setUniform(std::string_view name, double value) { setFloat(_indexOf(name), value); }
    void setUniform(std::string_view name, const Color& value) { setColor(_indexOf(name), value); }

private:
    void _checkRoom() const;
    [[nodiscard]] int _indexOf(std::string_view name) const;

    int _reserveCount = 0;
    std::map<std::string, int, std::less<>> _indexes;
};

}  // namespace tovrick
