#pragma once

#include "engine/render/detail/canvas.h"
#include "engine/render/detail/gpu_program.h"

namespace vulo::detail {

/// A buffer with four samples a pixel, and depth, that stands in for the canvas during part of a frame.
class Multisampler {
public:
    Multisampler(const Canvas& canvas, GlTally& tally);

    /// Becomes the target, with the canvas's picture and a clear depth. Leaves GL's state changed.
    void takeOver();
    /// Resolves the picture into the canvas, which becomes the target again.
    void handBack() const;

private:
    void _attach(const GlObject& renderbuffer, GLenum attachment, GLenum format) const;

    const Canvas& _canvas;
    GlObject _framebuffer;
    GlObject _color;
    GlObject _depth;
    ShaderRef _copyShader;
    GpuProgram _copyProgram;
};

}  // namespace vulo::detail
