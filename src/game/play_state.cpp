/*
 * Gives the play states their shared helpers. Switches and delayed calls go to the state machine
 * in the shared references, and panels get ready-made callbacks that ask for a switch when
 * pressed.
 */
#include "game/play_state.h"

#include "game/play_setup.h"
#include "game/play_state_machine.h"
#include "level/level.h"
#include "progress/progress_mgr.h"

namespace tovrick {

const LevelInfo& PlayState::levelInfo() const {
    return setup().step.level().info();
}

bool PlayState::switchTo(PlayStateId next, const FadeList& fadeOut, const Handover& handover) const {
    return _refs.machine.switchStateTransitioned(next, fadeOut, handover);
}

// The callback owns copies of the list and the handover, so it can be called more than once, but
// it holds the state by plain pointer and must not outlive it. A refused switch is dropped
// silently.
std::function<void()> PlayState::leadsTo(PlayStateId next, FadeList fadeOut, Handover handover) const {
    return [this, next, fadeOut = std::move(fadeOut), handover = std::move(handover)] {
        switchTo(next, fadeOut, handover);
    };
}

void PlayState::callLater(double seconds, std::function<void()> function) const {
    _refs.machine.callLaterInState(seconds, std::move(function));
}

std::function<void()> PlayState::skipOffer(FadeItem panel) const {
    const ProgressMgr& progress = setup().progress;
    const LevelInfo& level = levelInfo();
    if (progress.getBestTime(level) || progress.isSkipped(level) || !progress.levelEligibleForSkip(level))
        return {};
    return leadsTo(PlayStateId::SkipLevel, {panel});
}

}  // namespace tovrick
