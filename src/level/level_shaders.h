#pragma once

#include "framework/annotated_shader.h"

namespace tovrick {

class ResourceMgr;

/// The way the light travels, for a sun that stands so many degrees high.
[[nodiscard]] V3 lightDirection(double lightAngle);

/// A shader with an "opacity", which starts at 1.
class FadingShader : public AnnotatedShader {
public:
    void setOpacity(double opacity) { setUniform("opacity", opacity); }

protected:
    using AnnotatedShader::AnnotatedShader;

    void _declareOpacity() { setFloat(declareUniform("opacity", vulo::Uniform::Float), 1); }
};

/// One that also takes the sky's light.
class LitShader : public FadingShader {
public:
    void setColors(const Color& diffuse, const Color& ambient);
    void setLightAngle(double degrees);

protected:
    using FadingShader::FadingShader;
};

/// For meshes of `vulo::WayVertex`.
class LevelWayGL : public LitShader {
public:
    explicit LevelWayGL(const ResourceMgr& resources);
};

/// For meshes of `vulo::OutlineVertex`.
class LevelWayOutlineGL : public FadingShader {
public:
    explicit LevelWayOutlineGL(const ResourceMgr& resources);
};

class FinishFlagClothShader : public LitShader {
public:
    explicit FinishFlagClothShader(const ResourceMgr& resources);

    void setFinishedColor(const Color& color) { setUniform("finishedColor", color); }
    void setFinishedMix(double mix) { setUniform("finishedMix", mix); }
    void setTime(double seconds) { setUniform("time", seconds); }
    void setWindSpeed(double speed) { setUniform("windSpeed", speed); }
};

class FinishFlagPoleShader : public FadingShader {
public:
    explicit FinishFlagPoleShader(const ResourceMgr& resources);
};

}  // namespace tovrick
