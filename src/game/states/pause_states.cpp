/*
 * Provides the pause states and the skip popup, and registers them for the state machine. On entry
 * each state primes its panel with callbacks and names it as the one item to fade in. After that
 * the panel's callbacks decide where to go, to another play state or out of the play scene.
 */
#include "game/play_setup.h"
#include "game/states/states.h"
#include "progress/progress_mgr.h"
#include "ui/panels/skip_popup.h"

namespace tovrick {
namespace {

using Id = PlayStateId;
using Item = FadeItem;

/// The pause of a run, or of the wait before one.
class Paused : public PlayState {
public:
    Paused(const Refs& refs, Id resumed) : PlayState(refs), _resumed(resumed) {}

    FadeList enter(std::optional<Id> /*previous*/, const Handover& /*handover*/) override {
        const LevelInfo& level = levelInfo();
        const ProgressMgr& progress = setup().progress;
        PauseSlidein::Callbacks callbacks{.continueRun = leadsTo(_resumed, {Item::PauseSlidein}),
                                          .skipLevel = skipOffer(Item::PauseSlidein),
                                          .returnToLevelMenu = refs().returnToLevelMenu,
                                          .close = leadsTo(_resumed, {Item::PauseSlidein})};
        // In the wait before a run there is nothing to restart, so that callback stays empty.
        // Unlike resuming, a restart fades out the play view too.
        if (_resumed == Id::Playing) {
            callbacks.restart = leadsTo(Id::TouchToStart, {Item::PauseSlidein, Item::PlayView});
        }
        // These are two of the cases in which `skipOffer` gives nothing, so the panel never gets
        // both a skip and a next level.
        if (progress.getBestTime(level) || progress.isSkipped(level)) callbacks.nextLevel = refs().nextLevel;
        setup().pauseSlidein.prime(callbacks, level, setup().step.getTotalTime());
        return {Item::PauseSlidein};
    }

private:
    Id _resumed;
};

class SkipLevel : public PlayState {
public:
    using PlayState::PlayState;

    FadeList enter(std::optional<Id> previous, const Handover& /*handover*/) override {
        // Closing leads back to the state that the popup was opened from, so this must not be the
        // first state of the scene.
        setup().skipPopup.prime(
            {.skip = [this] { _skip(); }, .close = leadsTo(*previous, {Item::SkipPopup})});
        return {Item::SkipPopup};
    }

private:
    void _skip() const {
        // The skip is entered in the progress before the play scene is left.
        setup().progress.skip(levelInfo());
        refs().nextLevel();
    }
};

}  // namespace

void addPauseStates(PlayStateMachine::States& states, const PlayState::Refs& refs) {
    // One class serves both pauses, told apart by the state they resume.
    states[Id::TouchToStartPaused] = std::make_unique<Paused>(refs, Id::TouchToStart);
    states[Id::PlayingPaused] = std::make_unique<Paused>(refs, Id::Playing);
    states[Id::SkipLevel] = std::make_unique<SkipLevel>(refs);
}

}  // namespace tovrick
