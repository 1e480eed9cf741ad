/*
 * Lays out four arrows with their touch zones and turns fingers into button states. The button
 * size starts in centimetres, becomes reference units through the window, and then scales a layout
 * that is given in buttons. Each button carries a pointer to its own field of `ButtonState`,
 * through which `createButtonState` sets the field and `lightButtonsByState` reads it.
 */
#include "game/control_props.h"

#include "engine/scene/layer.h"
#include "engine/scene/prop.h"
#include "framework/framework.h"
#include "framework/vulo_util.h"

namespace tovrick {
namespace {

static_assert(!Settings::control::verticalTurnControls, "The turn zones have only a side-by-side layout");

constexpr Color LIT = {1, 0, 0};
/// Of a button.
constexpr double ARROW_SIZE = 0.6;

double buttonSize(const WindowMgr& window) {
    // A fifth of the screen's height, kept within 1.5 to 2 cm: 8 cm gives 1.6, while 12 cm would
    // give 2.4 and gets 2.
    return math::clamp(window.getScreenHeightCm() * 0.2, 1.5, 2) * window.getRefsPerCm();
}

/// On a tablet the thumbs rest well above the bottom edge.
double bottomLine(const WindowMgr& window) {
    const double halfHeight = WindowMgr::getRefHeight() / 2;
    // The bar is taken off because the reference area begins above it.
    const double raiseCm = (window.getScreenHeightCm() - Settings::control::screenHeightOffsetLimitCm) * 0.8 -
                           window.getBlackBarHeightCm();
    // Zero leaves the line on the lower edge, where screens under the limit end up. The upper
    // bound keeps it at least 1.2 buttons below the middle.
    return math::clamp(raiseCm * window.getRefsPerCm(), 0, halfHeight - 1.2 * buttonSize(window)) -
           halfHeight;
}

}  // namespace

ControlProps::ControlProps(Framework& framework, vulo::LayerRef layer)
    : _input(framework.input), _layer(std::move(layer)), _base(framework.engine.make<vulo::Node>()) {
    _createButtonLayout(framework);
    _base->setVisible(false);
}

void ControlProps::_createButtonLayout(Framework& framework) {
    const WindowMgr& window = framework.window;
    const double size = buttonSize(window);
    const V2 leftCorner{-window.getRefWidth() / 2, bottomLine(window)};
    const V2 rightCorner = leftCorner.flippedX();
    const AtlasDeckRef deck = framework.atlases.getQuadDeck(AtlasMgr::MAIN_ATLAS);
    const int slot = deck->grabTileIndex("control-arrow.png").slot;

    // The zone and the arrow's centre are in buttons from the corner.
    const auto button = [&](bool ButtonState::*key, V2 corner, const Rect& zone, V2 center, double degrees) {
        auto arrow = framework.engine.make<vulo::Prop>();
        arrow->setQuad(deck, slot);
        VuloUtil::aInheritsFromB(*arrow, _base);
        arrow->setLoc(corner + center * size);
        arrow->setRot({0, 0, degrees});
        arrow->setScl(ARROW_SIZE * size, ARROW_SIZE * size);
        _layer->insertProp(arrow);
        // With a button of 10 units and the corner at (-80, -50), the left turn's zone runs from
        // -80 to -68 across and from -60 to -30 up, with its arrow at (-74, -45).
        return Button{key, zone * size + corner, arrow};
    };
    _buttons = {
        button(&ButtonState::left, leftCorner, {0, -1, 1.2, 2}, {0.6, 0.5}, 90),
        button(&ButtonState::right, leftCorner, {1.2, -1, 3.2, 2}, {1.8, 0.5}, -90),
        button(&ButtonState::down, rightCorner, {-2, -0.8, 0, 1.2}, {-0.5, 0.6}, 180),
        button(&ButtonState::up, rightCorner, {-2, 1.2, 0, 3.2}, {-0.5, 1.8}, 0),
    };
}

void ControlProps::lightButtonsByState(ButtonState state) {
    for (const Button& button : _buttons) button.arrow->setColor(state.*button.key ? LIT : Color::white);
}

// Only the zones count, so fingers register even while the arrows are hidden. Several fingers add
// up, as a field is set here and never cleared.
ButtonState ControlProps::createButtonState() const {
    ButtonState state;
    _input.withEveryTouch([&](V2 pixel, int /*tapCount*/) {
        const V2 place = _layer->windowToWorld(pixel);
        for (const Button& button : _buttons) {
            if (button.zone.contains(place)) state.*button.key = true;
        }
    });
    return state;
}

}  // namespace tovrick
