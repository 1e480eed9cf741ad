#pragma once

#include <vector>

#include "framework/fader.h"
#include "runner/bone_prop.h"
#include "runner/bone_system.h"
#include "runner/runner_state.h"

namespace tovrick {

struct Framework;
class RunnerGL;

/// The stick figure on screen. It is placed, leant and animated by the drawn runner state alone.
class RunnerProps {
public:
    explicit RunnerProps(Framework& framework);

    void insertProps(vulo::Layer& layer) const;
    void setColor(const Color& color);
    /// Takes over from a fade that is still running.
    vulo::Action fade(double fromOpacity, double toOpacity, double sec,
                      vulo::Ease easeType = vulo::Ease::Linear);

    /// Restarts the animation that is playing, and "stand" for a state that stands. The other animations
    /// go on from where they were left when they are next taken up.
    void resetToRunnerState(const RunnerState& state);
    void update(double dt, const RunnerState& state, const RunnerEvent& event = {});

    [[nodiscard]] const BoneSystem& boneSystem() const { return _boneSystem; }

private:
    void _place(const RunnerState& state);
    void _chooseAnimation(const RunnerState& state, const RunnerEvent& event);
    [[nodiscard]] bool _chooseMirror(const RunnerState& state, const RunnerEvent& event);
    void _applyColor() const;

    Framework& _framework;
    BoneSystem _boneSystem;
    /// Carries the place, the heading and the ducking squash. The lean is its child's.
    vulo::NodeRef _placement;
    vulo::NodeRef _tiltNode;
    std::shared_ptr<RunnerGL> _lineShader;
    vulo::PropRef _lineProp;
    std::vector<BoneProp> _boneProps;

    Tilt _lean = Tilt::Middle;
    Color _color = Color::black;
    double _opacity = 1;
    Fader _fader;
};

}  // namespace tovrick
