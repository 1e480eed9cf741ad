#pragma once

#include <GLES3/gl3.h>

namespace vulo::detail {

enum class GlKind {
    Buffer,
    VertexArray,
    Texture,
    Renderbuffer,
    Framebuffer,
    VertexShader,
    FragmentShader,
    Program
};

/// The number of GL objects that are alive.
struct GlTally {
    int count = 0;
};

/// Owns one object of the current GL context.
class GlObject {
public:
    GlObject(GlKind kind, GlTally& tally);
    ~GlObject();
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;

    [[nodiscard]] GLuint name() const { return _name; }

private:
    GlKind _kind;
    GlTally& _tally;
    GLuint _name = 0;
};

/// Throws unless the bound framebuffer can be drawn into.
void requireCompleteFramebuffer();

}  // namespace vulo::detail
