#pragma once

#include <functional>
#include <span>

#include "engine/host/host_event.h"

namespace vulo {

struct InputCallbacks {
    std::function<void(const TouchEvent&)> touch;
    std::function<void(const PointerEvent&)> pointer;
    std::function<void(const ButtonEvent&)> button;
    std::function<void(const WheelEvent&)> wheel;
    std::function<void(const KeyEvent&)> key;
    /// Says whether the game took the press. One that it does not take closes the program.
    std::function<bool()> back;
};

/// The keys and fingers that are down, as the events so far tell. Losing focus releases them.
class Input {
public:
    void setCallbacks(InputCallbacks callbacks);

    [[nodiscard]] bool keyDown(int code) const;
    /// The latest event of every finger on the screen.
    [[nodiscard]] std::span<const TouchEvent> touches() const;
};

}  // namespace vulo
