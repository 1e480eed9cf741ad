#pragma once

#include "engine/render/detail/canvas.h"
#include "engine/render/detail/gpu_program.h"
#include "engine/scene/prop.h"

namespace vulo::detail {

/// A clear sheet with four samples a pixel, and depth, that part of a frame is drawn on and that is then
/// laid over the picture. Its alpha is not coverage but the share of the picture that still shows through.
class Multisampler {
public:
    Multisampler(PixelSize size, GlTally& tally);

    /// Becomes the target, empty. Like `layOver`, it leaves GL's state changed.
    void begin() const;
    /// How to blend while it is the target.
    static void setBlend(Blend blend);
    /// That framebuffer becomes the target.
    void layOver(GLuint picture);

private:
    void _attach(const GlObject& renderbuffer, GLenum attachment, GLenum format) const;

    Canvas _resolved;
    GlObject _framebuffer;
    GlObject _color;
    GlObject _depth;
    ShaderRef _copyShader;
    GpuProgram _copyProgram;
};

}  // namespace vulo::detail
