#pragma once

#include "framework/annotated_shader.h"
#include "sky/sky_settings.h"

namespace tovrick {

class ResourceMgr;

/// Paints the sky's gradient, with the first colour at the top. Get it from `ResourceMgr::getShader`.
class BackgroundShader : public AnnotatedShader {
public:
    explicit BackgroundShader(const ResourceMgr& resources);

    void setSkyGradient(const SkySettings::Gradient& gradient);
};

}  // namespace tovrick
