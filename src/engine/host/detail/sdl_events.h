#pragma once

#include <optional>
#include <vector>

#include <SDL.h>

#include "engine/host/host_event.h"

namespace vulo::detail {

/// Turns SDL's events into the engine's, with locations in the pixels of the picture.
class SdlEvents {
public:
    /// The picture is shown as large as it fits, in the middle of the window.
    void setSizes(PixelSize picture, PixelSize window);

    void add(const SDL_Event& event);
    [[nodiscard]] std::optional<HostEvent> take();

private:
    void _addWindowEvent(const SDL_WindowEvent& event);
    void _addKey(const SDL_KeyboardEvent& event);
    void _addPointer(int x, int y);
    void _addButton(const SDL_MouseButtonEvent& event);
    void _addFinger(const SDL_TouchFingerEvent& event, TouchEvent::Phase phase);
    [[nodiscard]] int _countTap(Uint32 time, V2 loc);
    [[nodiscard]] V2 _toPicture(V2 inWindow) const;

    struct Finger {
        SDL_TouchID device = 0;
        SDL_FingerID id = 0;
        int tapCount = 1;
    };
    struct Tap {
        Uint32 time = 0;
        V2 loc;
        int count = 0;
    };

    PixelSize _picture{1, 1};
    PixelSize _window{1, 1};
    std::vector<HostEvent> _queue;
    std::optional<V2> _pointer;
    /// A finger's place in this list is its id in the engine.
    std::vector<std::optional<Finger>> _fingers;
    Tap _lastTap;
};

}  // namespace vulo::detail
