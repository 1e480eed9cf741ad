#pragma once

#include "framework/annotated_shader.h"
#include "runner/bone.h"

namespace tovrick {

class ResourceMgr;

/// The shader that draws each bone as a band between its two transforms, turned toward the camera.
class RunnerGL : public AnnotatedShader {
public:
    explicit RunnerGL(const ResourceMgr& resources);

    /// A band for every bone but the head. It holds slots, not places, and so never changes.
    [[nodiscard]] static vulo::MeshRef makeLineMesh(const Bones& bones);

    void setLineColor(const Color& premultiplied) { setUniform("color", premultiplied); }
};

}  // namespace tovrick
