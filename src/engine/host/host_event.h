#pragma once

#include <variant>

#include "engine/types.h"

namespace vulo {

// Locations are window pixels from the top left.

struct TouchEvent {
    enum class Phase { Down, Move, Up, Cancel };
    Phase phase = Phase::Down;
    int id = 0;
    V2 loc;
    int tapCount = 1;
};

struct PointerEvent {
    V2 loc;
};

struct ButtonEvent {
    enum class Button { Left, Right };
    Button button = Button::Left;
    bool down = false;
};

struct WheelEvent {
    double value = 0;
};

/// A key with a character has that character's code, in lower case. Any other has 256 plus its USB
/// usage number (the left arrow is 336); the right-hand modifiers count as the left-hand ones.
struct KeyEvent {
    int code = 0;
    bool down = false;
};

struct BackEvent {};
struct SuspendEvent {};
struct ResumeEvent {};
struct FocusLostEvent {};
struct CloseEvent {};

using HostEvent = std::variant<TouchEvent, PointerEvent, ButtonEvent, WheelEvent, KeyEvent, BackEvent,
                               SuspendEvent, ResumeEvent, FocusLostEvent, CloseEvent>;

}  // namespace vulo
