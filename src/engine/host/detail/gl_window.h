#pragma once

#include <memory>
#include <string_view>

#include <SDL.h>

#include "engine/types.h"

namespace vulo::detail {

/// Keeps a part of SDL running. Throws when it cannot be started.
class SdlSubsystem {
public:
    explicit SdlSubsystem(Uint32 flag);
    ~SdlSubsystem();
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;

private:
    Uint32 _flag;
};

/// A window with a current OpenGL ES 3 context. Throws when the machine has none to give.
class GlWindow {
public:
    GlWindow(std::string_view title, PixelSize size, Uint32 flags);

    [[nodiscard]] SDL_Window* handle() const { return _window.get(); }
    [[nodiscard]] PixelSize size() const;
    void makeCurrent() const;

private:
    SdlSubsystem _video{SDL_INIT_VIDEO};
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> _window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> _context{nullptr, SDL_GL_DeleteContext};
};

}  // namespace vulo::detail
