/*
 * Sets up the level's shaders: each constructor loads a source by name, lists the vertex
 * attributes and declares the uniforms. The setters later find a uniform by the same name, so a
 * name has to agree between declaration, setter and shader source.
 */
#include "level/level_shaders.h"

#include "framework/resource_mgr.h"

namespace tovrick {

using vulo::Uniform;

// At 90 degrees the light falls straight down along negative z. At 0 it is level and runs equally
// toward positive x and negative y. Normalizing keeps the length at 1 for the angles between.
V3 lightDirection(double lightAngle) {
    const V2 sun = V2::fromAngle(lightAngle * math::d2r);
    return V3{0.5 * sun.x, -0.5 * sun.x, -sun.y}.normalized();
}

void LitShader::setColors(const Color& diffuse, const Color& ambient) {
    setUniform("diffuseColor", diffuse);
    setUniform("ambientColor", ambient);
}

void LitShader::setLightAngle(double degrees) {
    const V3 dir = lightDirection(degrees);
    // The direction travels as a colour because the uniform is declared as one; the fourth
    // component is unused filler, set to 0.
    setUniform("lightDir", Color{dir.x, dir.y, dir.z, 0});
}

LevelWayGL::LevelWayGL(const ResourceMgr& resources)
    : LitShader(resources.readShader("level-way-shader"), {"position", "normal", "color"}) {
    // Two matrices, three colours and the opacity make six. A uniform added below should raise
    // this count too.
    reserveUniforms(6);
    declareUniform("transform", Uniform::WorldViewProj);
    declareUniform("mv_matrix", Uniform::World);
    for (const char* name : {"diffuseColor", "ambientColor", "lightDir"})
        declareUniform(name, Uniform::Color);
    _declareOpacity();
}

LevelWayOutlineGL::LevelWayOutlineGL(const ResourceMgr& resources)
    : FadingShader(resources.readShader("level-outline-shader"), {"position", "normal", "color"}) {
    reserveUniforms(2);
    declareUniform("transform", Uniform::WorldViewProj);
    _declareOpacity();
}

FinishFlagClothShader::FinishFlagClothShader(const ResourceMgr& resources)
    : LitShader(resources.readShader("finish-flag-cloth"), {"position", "normal", "uv", "variance"}) {
    // Eleven covers the sampler, two matrices, four colour uniforms including the light direction,
    // three floats and the opacity.
    reserveUniforms(11);
    declareUniformSampler("sampler", 1);
    declareUniform("transform", Uniform::WorldViewProj);
    declareUniform("mv_matrix", Uniform::World);
    for (const char* name : {"diffuseColor", "ambientColor", "finishedColor"})
        declareUniform(name, Uniform::Color);
    declareUniform("finishedMix", Uniform::Float);
    declareUniform("lightDir", Uniform::Color);
    declareUniform("time", Uniform::Float);
    declareUniform("windSpeed", Uniform::Float);
    _declareOpacity();
}

FinishFlagPoleShader::FinishFlagPoleShader(const ResourceMgr& resources)
    : FadingShader(resources.readShader("finish-flag-pole"),
                   {"startPosition", "endPosition", "rectangleIndexFloat"}) {
    reserveUniforms(3);
    declareUniform("transform", Uniform::WorldViewProj);
    declareUniform("transform_inverse", Uniform::WorldViewProjInverse);
    _declareOpacity();
}

}  // namespace tovrick
