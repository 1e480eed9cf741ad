#pragma once

#include "core/tilt.h"

namespace tovrick {

/// What steers a run: the player's controls, or a replay. Asked once for every physics step.
class RunInputSource {
public:
    virtual ~RunInputSource() = default;

    [[nodiscard]] virtual Tilt getTilt() = 0;
    [[nodiscard]] virtual bool hasJumpInput() const = 0;
    [[nodiscard]] virtual bool hasDuckInput() const = 0;
    /// The runner has been seen to turn.
    virtual void passedTurn() {}
};

/// What was read for one physics step.
struct ControlState {
    Tilt tilt = Tilt::Middle;
    bool jumpInput = false;
    bool duckInput = false;

    friend bool operator==(const ControlState&, const ControlState&) = default;
};

/// Which of the four arrows are down.
struct ButtonState {
    bool left = false;
    bool right = false;
    bool up = false;
    bool down = false;

    friend bool operator==(const ButtonState&, const ButtonState&) = default;
};

}  // namespace tovrick
