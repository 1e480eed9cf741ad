#pragma once

#include "framework/annotated_shader.h"

namespace tovrick {

class ResourceMgr;

/// Lights the cloud sheet (texture unit 1) by its normal map (unit 2), and writes premultiplied colour.
/// Get it from `ResourceMgr::getShader`.
class CloudShader : public AnnotatedShader {
public:
    explicit CloudShader(const ResourceMgr& resources);

    /// Where on the screen the light comes from: 0 is the right, 90 above.
    void setLightAngle(double degrees);
    void setOpacity(double opacity);
    void setColors(const Color& specular, const Color& diffuse, const Color& ambient);
};

}  // namespace tovrick
