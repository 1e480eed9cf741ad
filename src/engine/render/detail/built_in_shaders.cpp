/*
 * Holds the GLSL of the built-in shaders and wraps it into `Shader` objects. The two quad shaders
 * share a vertex stage and a fragment head, and differ only in the `main` that is added to it. The
 * copy shader needs no vertex data.
 */
#include "engine/render/detail/built_in_shaders.h"

#include "engine/render/shader.h"

namespace vulo::detail {
namespace {

constexpr const char* QUAD_VERTEX = R"(#version 300 es
in vec4 position;
in vec2 uv;
in vec4 color;
out vec2 texel;
flat out vec4 tint;

void main() {
    gl_Position = position;
    texel = uv;
    tint = color;
}
)";

constexpr const char* QUAD_FRAGMENT_HEAD = R"(#version 300 es
precision highp float;
uniform sampler2D image;
in vec2 texel;
flat in vec4 tint;
out vec4 result;
)";

constexpr const char* PLAIN = R"(
void main() {
    result = texture(image, texel) * tint;
}
)";

// The noise runs from -0.5 to 0.5 of a step. A value of 100.3 steps thus rounds up to 101 in about
// three pixels of ten, and the average stays 100.3. The texture's alpha is ignored.
constexpr const char* DITHERING = R"(
void main() {
    // The R2 sequence: any small patch of pixels gets an even spread of values.
    float noise = fract(dot(gl_FragCoord.xy, vec2(0.75487767, 0.56984029))) - 0.5;
    result = vec4(texture(image, texel).rgb + noise / 255.0, 1.0) * tint;
}
)";

// The corners land at (-1, -1), (3, -1) and (-1, 3), so one triangle covers the screen and `texel`
// runs from 0 to 1 across the visible part.
constexpr const char* COVERING_TRIANGLE = R"(#version 300 es
out vec2 texel;
void main() {
    texel = vec2(gl_VertexID == 1 ? 2.0 : 0.0, gl_VertexID == 2 ? 2.0 : 0.0);
    gl_Position = vec4(texel * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr const char* COPY = R"(#version 300 es
precision highp float;
uniform sampler2D image;
in vec2 texel;
out vec4 result;

void main() {
    result = texelFetch(image, ivec2(texel * vec2(textureSize(image, 0))), 0);
}
)";

ShaderRef forQuads(const char* name, const std::string& fragmentMain) {
    // The names' order sets the attribute indices 0, 1 and 2, which must match those that
    // `GpuQuads` describes.
    return std::make_shared<Shader>(ShaderSource{name, QUAD_VERTEX, QUAD_FRAGMENT_HEAD + fragmentMain},
                                    std::vector<std::string>{"position", "uv", "color"});
}

}  // namespace

ShaderRef makeQuadShader() {
    return forQuads("built-in quad", PLAIN);
}

ShaderRef makeDitheringQuadShader() {
    return forQuads("built-in dithering quad", DITHERING);
}

ShaderRef makeCopyShader() {
    return std::make_shared<Shader>(ShaderSource{"built-in copy", COVERING_TRIANGLE, COPY},
                                    std::vector<std::string>{});
}

}  // namespace vulo::detail
