#pragma once

#include "framework/annotated_shader.h"

namespace tovrick {

class ResourceMgr;

/// The trail's shader, for meshes of `RunMarkerVertex`.
class RunMarkerGL : public AnnotatedShader {
public:
    explicit RunMarkerGL(const ResourceMgr& resources);

    void setDiffuseColor(const Color& color) { setUniform("diffuseColor", color); }
    void setOpacity(double opacity) { setUniform("opacity", opacity); }
};

}  // namespace tovrick
