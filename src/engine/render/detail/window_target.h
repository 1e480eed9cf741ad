#pragma once

#include <optional>

#include "engine/render/detail/gl_object.h"
#include "engine/render/image.h"

namespace vulo::detail {

/// The multisampled buffer that frames are drawn into on their way to the window.
class WindowTarget {
public:
    WindowTarget(PixelSize size, GlTally& tally);

    [[nodiscard]] PixelSize size() const { return _size; }

    /// The depth buffer is only made once a frame needs it.
    void bind(bool withDepth);
    /// Resolves the samples into the window. The scissor test must be off, as for `read`.
    void present() const;
    [[nodiscard]] Image read() const;

private:
    void _attach(const GlObject& renderbuffer, GLenum attachment, GLenum format, GLsizei samples) const;
    void _resolveInto(GLuint framebuffer) const;

    PixelSize _size;
    GlTally& _tally;
    GLenum _colorFormat;
    GlObject _framebuffer;
    GlObject _color;
    std::optional<GlObject> _depth;
};

}  // namespace vulo::detail
