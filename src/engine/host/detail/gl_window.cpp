/*
 * Ties parts of SDL, a window and its OpenGL context to the lifetime of objects. A GlWindow starts
 * the video part before anything else, and its members are destroyed in reverse: the context, the
 * window, then the video part.
 */
#include "engine/host/detail/gl_window.h"

#include <string>

#include "core/error.h"

namespace vulo::detail {

SdlSubsystem::SdlSubsystem(Uint32 flag) : _flag(flag) {
    if (SDL_InitSubSystem(flag) != 0) throw tovrick::Error(SDL_GetError());
}

SdlSubsystem::~SdlSubsystem() {
    // SDL counts the starts of each subsystem, so this ends one only with its last holder. Whoever
    // leaves nothing running also shuts down SDL itself.
    SDL_QuitSubSystem(_flag);
    if (SDL_WasInit(0) == 0) SDL_Quit();
}

GlWindow::GlWindow(std::string_view title, PixelSize size, Uint32 flags) {
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // The renderer has a multisampled buffer of its own, which has the depth.
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    _window.reset(SDL_CreateWindow(std::string(title).c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   size.width, size.height, flags | SDL_WINDOW_OPENGL));
    if (_window) _context.reset(SDL_GL_CreateContext(handle()));
    // Without a window no context is tried, so this one test covers both failures.
    if (!_context) throw tovrick::Error("Could not open a window with OpenGL ES 3: {}", SDL_GetError());
}

PixelSize GlWindow::size() const {
    PixelSize size;
    SDL_GetWindowSize(handle(), &size.width, &size.height);
    return size;
}

void GlWindow::makeCurrent() const {
    SDL_GL_MakeCurrent(handle(), _context.get());
}

}  // namespace vulo::detail
