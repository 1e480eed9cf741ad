#include "runner/run_marker_gl.h"

#include "framework/resource_mgr.h"
#include "sky/sky_settings.h"

namespace tovrick {
namespace {

/// How far the trail is lifted off the surface that it covers.
constexpr double Z_OFFSET = 0.02;
/// The light that the trail has under any sky.
constexpr Color BASE_LIGHT = {0.45, 0.45, 0.45};

}  // namespace

RunMarkerGL::RunMarkerGL(const ResourceMgr& resources)
    : AnnotatedShader(resources.readShader("run-marker-shader"), {"position", "color"}) {
    reserveUniforms(5);
    declareUniform("transform", vulo::Uniform::WorldViewProj);
    setFloat(declareUniform("zOffset", vulo::Uniform::Float), Z_OFFSET);
    setColor(declareUniform("uniform_color", vulo::Uniform::Color), BASE_LIGHT);
    setColor(declareUniform("diffuseColor", vulo::Uniform::Color), SkySettings::Way{}.diffuseColor);
    setFloat(declareUniform("opacity", vulo::Uniform::Float), 1);
}

}  // namespace tovrick
