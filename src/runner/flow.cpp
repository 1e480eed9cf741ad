/*
 * Turns the feet's speed into a wish for music through two switches: flow flips at the speed
 * thresholds, and the music follows once flow has held, or been lost, for long enough.
 */
#include "runner/flow.h"

#include "core/settings.h"

namespace tovrick {

namespace tuning = Settings::music;

void Flow::update(double dt, double feetSpeed) {
    constexpr double endThreshold = tuning::flowSpeedThreshold * tuning::flowSpeedEndThresholdRatio;
    _timeSinceFlowChange += dt;
    if (_flow ? feetSpeed < endThreshold : feetSpeed > tuning::flowSpeedThreshold) {
        _flow = !_flow;
        _timeSinceFlowChange = 0;
    }

    const double startDelay = _hasDied ? tuning::flowStartMusicDelayDied : tuning::flowStartMusicDelay;
    // A death's longer delay is used up only when music starts, so a spell of flow that is too
    // short keeps it.
    if (_flow && !_musicPlaying && _timeSinceFlowChange > startDelay) {
        _musicPlaying = true;
        _hasDied = false;
    }
    if (!_flow && _timeSinceFlowChange > tuning::flowStopMusicDelay) _musicPlaying = false;
}

void Flow::end() {
    _flow = false;
    _timeSinceFlowChange = 0;
}

}  // namespace tovrick
