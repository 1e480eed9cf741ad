#pragma once

#include <memory>

#include "engine/types.h"
#include "sky/sky_settings.h"

namespace tovrick {

class BackgroundShader;
class Director;
struct Framework;

/// The gradient. It is painted into a small buffer when it changes, and stretched over the game area.
class SkyBackground {
public:
    explicit SkyBackground(Framework& framework);

    void insertProps(vulo::Layer& layer) const;
    void setSkySettings(const SkySettings& skySettings);

private:
    Director& _director;
    std::shared_ptr<BackgroundShader> _shader;
    vulo::FrameBufferRef _buffer;
    vulo::PropRef _prop;
};

}  // namespace tovrick
