#pragma once

#include <array>

#include "core/run_input.h"
#include "engine/types.h"

namespace tovrick {

struct Framework;
class InputMgr;

/// The four arrows on screen and the touch zones around them: the turns under the left thumb, jump
/// and duck under the right. They are sized in centimetres, and start out hidden.
class ControlProps {
public:
    ControlProps(Framework& framework, vulo::LayerRef layer);

    /// Shows, hides and tints all four.
    [[nodiscard]] const vulo::NodeRef& baseNode() const { return _base; }

    void lightButtonsByState(ButtonState state);
    void clearLight() { lightButtonsByState({}); }

    /// The zones that hold a finger.
    [[nodiscard]] ButtonState createButtonState() const;

private:
    struct Button {
        bool ButtonState::*key;
        Rect zone;
        vulo::PropRef arrow;
    };

    void _createButtonLayout(Framework& framework);

    const InputMgr& _input;
    vulo::LayerRef _layer;
    vulo::NodeRef _base;
    std::array<Button, 4> _buttons;
};

}  // namespace tovrick
