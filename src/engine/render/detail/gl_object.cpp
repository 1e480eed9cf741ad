/*
 * Ties the life of a GL object to that of a C++ object and counts the living ones in a shared
 * tally. The kind chosen at construction also selects the matching delete call. The tally must
 * outlive every object that refers to it, and the GL context must be current at both ends.
 */
#include "engine/render/detail/gl_object.h"

#include "core/error.h"

namespace vulo::detail {

GlObject::GlObject(GlKind kind, GlTally& tally) : _kind(kind), _tally(tally) {
    switch (kind) {
        case GlKind::Buffer: glGenBuffers(1, &_name); break;
        case GlKind::VertexArray: glGenVertexArrays(1, &_name); break;
        case GlKind::Texture: glGenTextures(1, &_name); break;
        case GlKind::Renderbuffer: glGenRenderbuffers(1, &_name); break;
        case GlKind::Framebuffer: glGenFramebuffers(1, &_name); break;
        case GlKind::VertexShader: _name = glCreateShader(GL_VERTEX_SHADER); break;
        case GlKind::FragmentShader: _name = glCreateShader(GL_FRAGMENT_SHADER); break;
        case GlKind::Program: _name = glCreateProgram(); break;
    }
    ++_tally.count;
}

GlObject::~GlObject() {
    switch (_kind) {
        case GlKind::Buffer: glDeleteBuffers(1, &_name); break;
        case GlKind::VertexArray: glDeleteVertexArrays(1, &_name); break;
        case GlKind::Texture: glDeleteTextures(1, &_name); break;
        case GlKind::Renderbuffer: glDeleteRenderbuffers(1, &_name); break;
        case GlKind::Framebuffer: glDeleteFramebuffers(1, &_name); break;
        case GlKind::VertexShader:
        // Both stages are shader objects to GL and are deleted alike. One that is still attached
        // to a program would live on until it is detached.
        case GlKind::FragmentShader: glDeleteShader(_name); break;
        case GlKind::Program: glDeleteProgram(_name); break;
    }
    --_tally.count;
}

void requireCompleteFramebuffer() {
    // Looks at whatever is bound for drawing, so callers bind their framebuffer first.
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        throw tovrick::Error("The graphics driver refused a frame buffer (status {:#x})", status);
    }
}

}  // namespace vulo::detail
