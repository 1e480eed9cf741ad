#pragma once

#include <optional>

#include "core/run_input.h"
#include "engine/types.h"

namespace tovrick {

class ControlProps;
struct Framework;
class InputMgr;

/// The player's input during a run, from the keys or the touch zones. Where there are both, the keys
/// tilt and the zones jump and duck; without a touch screen the keys do everything.
class Control : public RunInputSource {
public:
    static constexpr Tilt LEFT = Tilt::Left;
    static constexpr Tilt MIDDLE = Tilt::Middle;
    static constexpr Tilt RIGHT = Tilt::Right;

    Control(const Framework& framework, const ControlProps& controlProps);

    /// Looks where the fingers are. Once a frame, before the run reads its input.
    void update();

    /// A tilt lingers for a moment after its release, so that letting go just too early still turns.
    [[nodiscard]] Tilt getTilt() override;
    [[nodiscard]] bool hasJumpInput() const override;
    [[nodiscard]] bool hasDuckInput() const override;
    void passedTurn() override { _tiltInfo.reset(); }

private:
    struct TiltHold {
        Tilt tilt;
        double stopTime;  ///< Device time.
    };

    [[nodiscard]] Tilt _getCurrentTilt() const;

    const vulo::Engine& _engine;
    const InputMgr& _input;
    const ControlProps& _controlProps;
    const bool _touchEnabled;
    const bool _hasKeyboard;
    ButtonState _buttonState;
    std::optional<TiltHold> _tiltInfo;
};

}  // namespace tovrick
