/*
 * Declares the inputs of the sky gradient shader and fills them from the sky settings. The
 * gradient has four colours, but only the second and third come with a position.
 */
#include "sky/background_shader.h"

#include "framework/resource_mgr.h"

namespace tovrick {

BackgroundShader::BackgroundShader(const ResourceMgr& resources)
    : AnnotatedShader(resources.readShader("background-shader"), {"position", "uv"}) {
    reserveUniforms(7);
    declareUniform("skyGradientColor1", vulo::Uniform::Color);
    declareUniform("skyGradientPos2", vulo::Uniform::Float);
    declareUniform("skyGradientColor2", vulo::Uniform::Color);
    declareUniform("skyGradientPos3", vulo::Uniform::Float);
    declareUniform("skyGradientColor3", vulo::Uniform::Color);
    declareUniform("skyGradientColor4", vulo::Uniform::Color);
}

void BackgroundShader::setSkyGradient(const SkySettings::Gradient& gradient) {
    // The names must match those declared in the constructor, with colours going to colour
    // uniforms and positions to float ones. All six are set together, so no value of an earlier
    // gradient remains.
    setUniform("skyGradientColor1", gradient.color1);
    setUniform("skyGradientPos2", gradient.pos2);
    setUniform("skyGradientColor2", gradient.color2);
    setUniform("skyGradientPos3", gradient.pos3);
    setUniform("skyGradientColor3", gradient.color3);
    setUniform("skyGradientColor4", gradient.color4);
}

}  // namespace tovrick
