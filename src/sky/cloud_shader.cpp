/*
 * Declares the uniforms by which the cloud sheet is lit, and turns settings into their values. The
 * constructor declares two samplers and five values and gives only the opacity a start value, so
 * the light angle and the three colours have to come from their setters.
 */
#include "sky/cloud_shader.h"

#include "framework/resource_mgr.h"

namespace tovrick {
namespace {

/// The viewer is at -z, so the light always comes a little from the front.
constexpr double LIGHT_Z = -0.3;

}  // namespace

CloudShader::CloudShader(const ResourceMgr& resources)
    : AnnotatedShader(resources.readShader("cloud-shader"), {"position", "uv", "color"}) {
    reserveUniforms(7);
    declareUniformSampler("sampler", 1);
    declareUniformSampler("normalmap", 2);
    declareUniform("lightDir", vulo::Uniform::Color);
    declareUniform("opacity", vulo::Uniform::Float);
    declareUniform("specularColor", vulo::Uniform::Color);
    declareUniform("diffuseColor", vulo::Uniform::Color);
    declareUniform("ambientColor", vulo::Uniform::Color);
    setOpacity(1);
}

// The depth is added before normalising, so it tilts every angle by the same amount: 90 degrees
// gives (0, 1, -0.3) and ends as about (0, 0.96, -0.29). The uniform is of the colour type, so the
// fourth component is mere filling.
void CloudShader::setLightAngle(double degrees) {
    const V3 direction = V2::fromAngle(degrees * math::d2r).addDim(Axis::Z, LIGHT_Z).normalized();
    setUniform("lightDir", Color{direction.x, direction.y, direction.z, 0});
}

void CloudShader::setOpacity(double opacity) {
    setUniform("opacity", opacity);
}

void CloudShader::setColors(const Color& specular, const Color& diffuse, const Color& ambient) {
    setUniform("specularColor", specular);
    setUniform("diffuseColor", diffuse);
    setUniform("ambientColor", ambient);
}

}  // namespace tovrick
