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

    void setWindowSize(PixelSize size) { _windowSize = size; }

    /// The depth buffer is only made once a frame needs it.
    void bind(bool withDepth);
    /// Resolves the samples into the window. The scissor test must be off, as for `read`.
    void present();
    [[nodiscard]] Image read() const;

private:
    /// Samples can be neither read nor scaled until they are resolved into one of these.
    struct PlainBuffer {
        explicit PlainBuffer(const WindowTarget& target);

        GlObject framebuffer;
        GlObject color;
    };

    void _presentScaled();
    void _attach(const GlObject& renderbuffer, GLenum attachment, GLenum format, GLsizei samples) const;
    void _resolveInto(GLuint framebuffer) const;

    PixelSize _size;
    PixelSize _windowSize;
    GlTally& _tally;
    GLenum _colorFormat;
    GlObject _framebuffer;
    GlObject _color;
    std::optional<GlObject> _depth;
    std::optional<PlainBuffer> _unscaled;
};

}  // namespace vulo::detail
