#pragma once

#include <functional>
#include <span>
#include <vector>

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

/// The keys and fingers that are down, as the events so far tell. Losing focus releases them:
/// the keys silently, the fingers as cancelled touches.
class Input {
public:
    void setCallbacks(InputCallbacks callbacks);

    [[nodiscard]] bool keyDown(int code) const;
    /// The latest event of every finger on the screen.
    [[nodiscard]] std::span<const TouchEvent> touches() const { return _touches; }

    /// These update the state and then call back. They drop a key's repeats, and whatever a finger
    /// does after its touch was cancelled.
    void handle(const TouchEvent& event);
    void handle(const PointerEvent& event) const;
    void handle(const ButtonEvent& event) const;
    void handle(const WheelEvent& event) const;
    void handle(const KeyEvent& event);
    /// Says whether the game took the press.
    [[nodiscard]] bool offerBack() const;
    void releaseKeys() { _keys.clear(); }

private:
    InputCallbacks _callbacks;
    std::vector<int> _keys;
    std::vector<TouchEvent> _touches;
    std::vector<int> _cancelledIds;
};

}  // namespace vulo
