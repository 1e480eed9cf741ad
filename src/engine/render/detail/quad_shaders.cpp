/*
 * Makes the two shaders for quads that bring none of their own. Both share a vertex stage that
 * passes positions on untouched, since they arrive in clip space. They differ in the fragment
 * stage: one multiplies the texel by the tint, the other first adds noise to hide the steps in
 * gradients.
 */
#include "engine/render/detail/quad_shaders.h"

#include "engine/render/shader.h"

namespace vulo::detail {
namespace {

// The tint is flat because the four corners of a quad carry the same colour, so there is nothing
// to interpolate.
constexpr const char* VERTEX = R"(#version 300 es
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

constexpr const char* PLAIN = R"(#version 300 es
precision highp float;
uniform sampler2D image;
in vec2 texel;
flat in vec4 tint;
out vec4 result;

void main() {
    result = texture(image, texel) * tint;
}
)";

// The noise spans one step of an eight-bit channel, from -0.5 to 0.5. A value of 100.3 steps so
// becomes 101 in about three pixels of ten and 100 in the others, which averages out right. The
// texture's alpha is ignored and taken as 1.
constexpr const char* DITHERING = R"(#version 300 es
precision highp float;
uniform sampler2D image;
in vec2 texel;
flat in vec4 tint;
out vec4 result;

void main() {
    // The R2 sequence: any small patch of pixels gets an even spread of values.
    float noise = fract(dot(gl_FragCoord.xy, vec2(0.75487767, 0.56984029))) - 0.5;
    result = vec4(texture(image, texel).rgb + noise / 255.0, 1.0) * tint;
}
)";

ShaderRef make(const char* name, const char* fragment) {
    return std::make_shared<Shader>(ShaderSource{name, VERTEX, fragment},
                                    std::vector<std::string>{"position", "uv", "color"});
}

}  // namespace

ShaderRef makeQuadShader() {
    return make("built-in quad", PLAIN);
}

ShaderRef makeDitheringQuadShader() {
    return make("built-in dithering quad", DITHERING);
}

}  // namespace vulo::detail
