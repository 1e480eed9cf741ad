/*
 * Plays the runner's sounds from the drawn state and its events. Each update counts the distance
 * run to time the steps, plays the one-shot sounds of jumps and impacts, then starts, adjusts or
 * stops the slide loop. Starting a sound goes through the user's sound setting, while stopping
 * does not. `reset` must come before a new attempt, as the step counter and the slide carry over
 * between updates.
 */
#include "runner/sound.h"

#include "core/log.h"
#include "framework/framework.h"

namespace tovrick {
namespace {

constexpr double AMBIENT_LEVEL = 0.2;

constexpr double STEP_LENGTH = 1;
constexpr double STEP_LEVEL_DEVIATION = 0.1;

/// Impact strengths: above which a sound is chosen, and at which it is at its full level.
constexpr double HARD_LANDING = 5;
constexpr double FULL_LANDING = 15;
constexpr double AUDIBLE_COLLISION = 0.3;
constexpr double HARD_COLLISION = 6;
constexpr double FULL_SOFT_COLLISION = 12;
constexpr double FULL_HARD_COLLISION = 30;

/// The speed at which a slide has half its full level.
constexpr double HALF_SLIDE_SPEED = 10;

}  // namespace

Sound::Sound(Framework& framework) : _framework(framework) {
    _ambient.setLevel(AMBIENT_LEVEL);
    framework.events.soundOnSet.listen([this](bool on) { on ? startAmbient() : stopAmbient(); });
    reset();
}

void Sound::reset() {
    // A full step length is already counted, so the first bit of distance takes the counter past
    // the limit.
    _runAnimationTime = STEP_LENGTH;
    _firstStep = true;
    stopSlide();
}

void Sound::update(double dt, const RunnerState& state, const RunnerEvent& event) {
    _updateSteps(dt, state, event);
    if (event.jump) _play(_jump);
    if (event.doubleJump && _isOn()) _play(_framework.random.randomItem(_doubleJumps));
    if (event.land) {
        _playLanding(event.impactStrength);
    } else if (event.collision) {
        _playCollision(event.impactStrength);
    }
    _updateSlide(state);
}

void Sound::_updateSteps(double dt, const RunnerState& state, const RunnerEvent& event) {
    if (state.motion != Motion::Running && state.motion != Motion::Falling) return;
    // The run animation restarts on this same event, so steps and feet begin again together.
    if (event.jumpEnd) _runAnimationTime = 0;
    _runAnimationTime += dt * state.feetSpeed;
    if (_runAnimationTime <= STEP_LENGTH) return;

    // Steps are also counted in a fall, but there only the first one after a reset is heard.
    if (state.motion == Motion::Running || _firstStep) _playStep();
    _firstStep = false;
    // What is left over carries on: 0.95 and a further 0.1 make 1.05, which plays a step and
    // leaves 0.05. One update plays at most one step.
    _runAnimationTime -= STEP_LENGTH;
}

void Sound::_playStep() {
    // The foot changes before the sound setting is looked at, so left and right keep alternating
    // while the sound is off.
    _lastStepWasRight = !_lastStepWasRight;
    if (!_isOn()) return;
    SoundFile& step = _framework.random.randomItem(_lastStepWasRight ? _rightSteps : _leftSteps);
    _playAt(step, _framework.random.gauss(1, STEP_LEVEL_DEVIATION));
}

void Sound::_playLanding(double impactStrength) {
    if (!_isOn()) return;
    _playAt(impactStrength > HARD_LANDING ? _landHard : _landSoft,
            math::interpolationFactor(impactStrength, 0, FULL_LANDING));
}

void Sound::_playCollision(double impactStrength) {
    if (!_isOn() || impactStrength <= AUDIBLE_COLLISION) return;
    const bool hard = impactStrength > HARD_COLLISION;
    // Each sound has its own scale. A strength of 6 is still soft and plays at 6 / 12 = 0.5, while
    // one just above it is hard and starts at about 6 / 30 = 0.2.
    const double level =
        math::interpolationFactor(impactStrength, 0, hard ? FULL_HARD_COLLISION : FULL_SOFT_COLLISION);
    print(fmt::format("playing collision sound with key: {}, volume: {} from impactstrength: {}",
                      hard ? "collisionhard" : "collisionsoft", numberText(level),
                      numberText(impactStrength)));
    _playAt(hard ? _collisionHard : _collisionSoft, level);
}

void Sound::_updateSlide(const RunnerState& state) {
    if (state.motion != Motion::Sliding || !state.onGround) {
        stopSlide();
        return;
    }
    if (!_isOn()) return;
    // The level rises with speed but never reaches 1: it is 0 at rest, 0.5 at a speed of 10 and
    // 0.75 at 30.
    _slide.setLevel(1 - 1 / (state.feetSpeed / HALF_SLIDE_SPEED + 1));
    // Playing starts from the beginning, so a loop that is already running must be left alone.
    if (!_slide.isPlaying()) _slide.play();
}

bool Sound::_isOn() const {
    return _framework.userSettings.get(UserSetting::SoundOn);
}

void Sound::_play(const SoundFile& sound) const {
    if (_isOn()) sound.play();
}

void Sound::_playAt(SoundFile& sound, double level) const {
    sound.setLevel(level);
    _play(sound);
}

}  // namespace tovrick
