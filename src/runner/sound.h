#pragma once

#include <array>

#include "runner/runner_state.h"
#include "runner/sound_file.h"

namespace tovrick {

/// The runner's sounds, the jingles and the wind. Nothing starts while the player has the sound off, and
/// nothing is chosen or turned up or down either: what plays on keeps its level.
/// It listens to the framework's events for good, so none may fire once it is gone.
class Sound {
public:
    explicit Sound(Framework& framework);
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    /// For a new attempt, whose first running frame is a step.
    void reset();
    void update(double dt, const RunnerState& state, const RunnerEvent& event);
    void endRun() const { stopSlide(); }
    /// For whoever stops calling `update` in mid-slide. The next update that slides starts it again.
    void stopSlide() const { _slide.stop(); }

    void playClick() const { _play(_menuClick); }
    void playFinish() const { _play(_finish); }
    void playNewRecord() const { _play(_newRecord); }
    void startAmbient() const { _play(_ambient); }
    void stopAmbient() const { _ambient.stop(); }

private:
    void _updateSteps(double dt, const RunnerState& state, const RunnerEvent& event);
    void _playStep();
    void _playLanding(double impactStrength);
    void _playCollision(double impactStrength);
    void _updateSlide(const RunnerState& state);

    [[nodiscard]] bool _isOn() const;
    void _play(const SoundFile& sound) const;
    void _playAt(SoundFile& sound, double level) const;

    Framework& _framework;

    SoundFile _collisionSoft{_framework, "Krock Mjuk V3.ogg", 1};
    SoundFile _collisionHard{_framework, "collision  hard V10.2.ogg", 0.24};
    SoundFile _jump{_framework, "step-jump.ogg", 0.35};
    SoundFile _landSoft{_framework, "step-landsoft.ogg", 1};
    SoundFile _landHard{_framework, "Landing V2.ogg", 1};
    SoundFile _slide{_framework, "slide 1.ogg", 1, SoundFile::Kind::Loop};
    SoundFile _newRecord{_framework, "NewRecord3.ogg", 0.6};
    SoundFile _finish{_framework, "Windfinish1.ogg", 0.6};
    SoundFile _menuClick{_framework, "menuclick V2.ogg", 0.3};
    SoundFile _ambient{_framework, "wind.ogg", 1, SoundFile::Kind::StreamedLoop};
    std::array<SoundFile, 3> _doubleJumps{{{_framework, "jumpswoosh1.ogg", 0.5},
                                           {_framework, "jumpswoosh2.ogg", 0.5},
                                           {_framework, "jumpswoosh3.ogg", 0.5}}};
    std::array<SoundFile, 2> _leftSteps{
        {{_framework, "Stepleft1.ogg", 0.12}, {_framework, "Stepleft2.ogg", 0.12}}};
    std::array<SoundFile, 2> _rightSteps{
        {{_framework, "step right 1 V4.ogg", 0.17}, {_framework, "Stepright2.ogg", 0.12}}};

    /// The distance run since the last step.
    double _runAnimationTime = 0;
    bool _firstStep = true;
    bool _lastStepWasRight = false;
};

}  // namespace tovrick
