/*
 * Turns a runner state and its events into the posed, placed and coloured figure. The constructor
 * hangs the joints from a tilt node inside a placement node, then builds the bands and a sprite
 * prop for each bone. Each update places the nodes, picks the animation and the mirroring, moves
 * the skeleton on and only then lets the sprites follow it. Colour and opacity are kept apart and
 * are joined whenever either of them changes.
 */
#include "runner/runner_props.h"

#include "core/geometry.h"
#include "engine/scene/layer.h"
#include "engine/scene/prop.h"
#include "framework/framework.h"
#include "runner/runner_gl.h"

namespace tovrick {

namespace tuning = Settings::runner;

RunnerProps::RunnerProps(Framework& framework)
    : _framework(framework),
      _boneSystem(framework.engine.scheduler(), framework.resources.getResourcePath("animation/")),
      _placement(framework.engine.make<vulo::Node>()),
      _tiltNode(framework.engine.make<vulo::Node>()),
      _lineShader(framework.resources.getShader<RunnerGL>()),
      _lineProp(framework.engine.make<vulo::Prop>()),
      _fader(framework.executor) {
    _tiltNode->setParent(_placement);
    // A step of no time poses the skeleton before its transforms and bones are used below.
    _boneSystem.update(0);

    // The joints hang from the tilt node and the bands do not: laid out in the world, they keep
    // their width when ducking squashes the figure.
    const auto transforms = _boneSystem.getBoneTransformList();
    for (const vulo::NodeRef& transform : transforms) transform->setParent(_tiltNode);
    _lineProp->setSkinningTransforms(transforms);
    _lineProp->setMesh(RunnerGL::makeLineMesh(_boneSystem.bones()));
    _lineProp->setShader(_lineShader);
    // Before the sprites, which its depth then keeps from being blended over it in a fade.
    _lineProp->setPriority(-1);
    _lineProp->setRenderState({.cull = vulo::Cull::Front, .depthTest = true, .depthWrite = true});

    const AtlasDeckRef deck = framework.atlases.getQuadDeck(AtlasMgr::MAIN_ATLAS);
    const BoneProp::Ball ball{deck, deck->grabTileIndex("ball.png").slot};
    for (const auto& [name, bone] : _boneSystem.bones()) {
        _boneProps.emplace_back(framework.engine, bone, ball, _tiltNode).update();
    }
    _applyColor();
}

void RunnerProps::insertProps(vulo::Layer& layer) const {
    for (const BoneProp& boneProp : _boneProps) boneProp.insertProps(layer);
    layer.insertProp(_lineProp);
}

void RunnerProps::setColor(const Color& color) {
    _color = color;
    _applyColor();
}

vulo::Action RunnerProps::fade(double fromOpacity, double toOpacity, double sec, vulo::Ease easeType) {
    // Only the opacity is stored here, so a colour set in the middle of a fade keeps the opacity
    // reached so far. The callback holds `this`, so the figure must stay where it is in memory
    // while a fade runs.
    return _fader.start(fromOpacity, toOpacity, sec, easeType, [this](double opacity) {
        _opacity = opacity;
        _applyColor();
    });
}

void RunnerProps::resetToRunnerState(const RunnerState& state) {
    _boneSystem.reset();
    // The time is cleared here because the standing case in `_chooseAnimation` asks for the same
    // animation without clearing it.
    if (state.motion == Motion::Standing) _boneSystem.setAnimation(AnimationKey::Stand, /*clearTime=*/true);
    // The default event has no takeoff and no jump end, so this places and poses the figure
    // without restarting an animation or drawing a random number.
    update(0, state);
}

void RunnerProps::update(double dt, const RunnerState& state, const RunnerEvent& event) {
    _place(state);
    _chooseAnimation(state, event);
    // Animation and mirroring are both settled before the skeleton moves on, so that a change
    // shows in this same frame.
    _boneSystem.setMirror(_chooseMirror(state, event));
    _boneSystem.update(dt);
    for (const BoneProp& boneProp : _boneProps) boneProp.update();
}

void RunnerProps::_place(const RunnerState& state) {
    _placement->setLoc(state.loc3d);
    _placement->setRot(Geometry::directionToRotation(state.dir));

    // A state without a tilt counts as upright. The turn is started only when the lean changes;
    // starting it on every frame would keep beginning the transition anew.
    if (const Tilt lean = state.tilt.value_or(Tilt::Middle); lean != _lean) {
        _lean = lean;
        _tiltNode->seekRot({0, -int(lean) * tuning::tiltDegrees, 0}, tuning::tiltTransitionTime);
    }

    // Sliding and standing keep their full height even while the duck input is held. Elsewhere the
    // scale shrinks the height alone, and goes back to 1 as soon as ducking ends.
    const bool squashed =
        state.ducking && state.motion != Motion::Sliding && state.motion != Motion::Standing;
    _placement->setScl(1, 1, squashed ? tuning::duckScale : 1);
}

void RunnerProps::_chooseAnimation(const RunnerState& state, const RunnerEvent& event) {
    using enum AnimationKey;
    _boneSystem.setAnimationSpeed(1);
    switch (state.motion) {
        case Motion::Standing: _boneSystem.setAnimation(Stand, false); break;
        case Motion::Sliding: _boneSystem.setAnimation(state.slideBoost ? Slide : SlideBrake, false); break;
        // The flag is true only in the frame where the jump begins. It starts the animation from
        // the beginning there and lets it play on in the frames after.
        case Motion::Jumping: _boneSystem.setAnimation(Jump, event.jump); break;
        case Motion::DoubleJumping: _boneSystem.setAnimation(DoubleJump, event.doubleJump); break;
        case Motion::Running:
        case Motion::Falling:
            // Played by distance, so that the feet keep to the ground at any speed.
            _boneSystem.setAnimation(Run, event.jumpEnd);
            _boneSystem.setAnimationSpeed(state.feetSpeed);
            break;
    }
}

bool RunnerProps::_chooseMirror(const RunnerState& state, const RunnerEvent& event) {
    // A slide shows the camera the same side on both hands.
    if (state.motion == Motion::Sliding) return Geometry::handForDir(state.dir) == Hand::Left;
    // Running, falling and standing are never mirrored, which also ends the mirroring of an
    // earlier jump or slide.
    if (state.motion != Motion::Jumping && state.motion != Motion::DoubleJumping) return false;

    const bool takesOff = state.motion == Motion::Jumping ? event.jump : event.doubleJump;
    // The random number is drawn only in the frame of a takeoff. From an unmirrored pose, the jump
    // is mirrored about half of the time; a pose already mirrored stays so through the jump and a
    // double jump after it.
    return (takesOff && _framework.random.uniform() > 0.5) || _boneSystem.isMirrored();
}

void RunnerProps::_applyColor() const {
    const Color color = _color.withAMultiplied(_opacity);
    _lineShader->setLineColor(color);
    for (const BoneProp& boneProp : _boneProps) boneProp.setColor(color);
}

}  // namespace tovrick
