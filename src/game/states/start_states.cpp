/*
 * Covers the stages before a run: the wait at the start and the level's help replay. TouchToStart
 * begins Playing on Enter or on a completed tap, and its menu leads to Tutorial. Tutorial has one
 * way out, back to TouchToStart, taken at the end of the replay, on a pause or on a key. Both
 * drive the same step object, so TouchToStart puts it back at the level start on return.
 */
#include <algorithm>

#include "framework/camera.h"
#include "framework/framework.h"
#include "game/play_setup.h"
#include "game/states/states.h"
#include "level/level_info.h"
#include "progress/progress_mgr.h"
#include "progress/replay.h"
#include "runner/sound.h"

namespace tovrick {
namespace {

using Id = PlayStateId;
using Item = FadeItem;

class TouchToStart : public PlayState {
public:
    using PlayState::PlayState;

    FadeList enter(std::optional<Id> previous, const Handover& /*handover*/) override {
        _awaitsPress = previous == Id::TouchToStartPaused;
        if (previous == Id::TouchToStartPaused) return {Item::TouchToStartMenu, Item::PauseButton};

        const LevelInfo& level = levelInfo();
        // Only a level without a best time whose help has not been opened asks for the buzz;
        // Tutorial::enter adds the id that ends it.
        const bool buzz =
            !setup().progress.getBestTime(level) && !setup().tutorialsBlinked.contains(level.id);
        setup().touchToStartMenu.prime(
            {.showTutorial = leadsTo(Id::Tutorial, {Item::TouchToStartMenu, Item::PauseButton})}, level,
            buzz);
        if (previous) setup().step.resetToLevelStart();
        return {Item::PlayView, Item::TouchToStartMenu, Item::PauseButton};
    }

    void update(double dt) override {
        setup().camera->update();
        setup().step.standStep(dt);
    }

    bool pause() override {
        switchTo(Id::TouchToStartPaused, {Item::TouchToStartMenu, Item::PauseButton});
        return true;
    }

    void handleKeyDown(const InputEvent& event) override {
        if (setup().framework.input.isKey(event, Key::Enter)) _startRun();
    }

    void handleTouchOrMouseLeft(InputEvent& event) override {
        if (event.eventType == InputEvent::Type::Down) _awaitsPress = false;
        if (event.eventType != InputEvent::Type::Up || event.cancelled || _awaitsPress) return;
        setup().sound.playClick();
        _startRun();
        event.stop();
    }

private:
    void _startRun() const { switchTo(Id::Playing, {Item::TouchToStartMenu}); }

    /// The pause panel closes on a press beside it, whose release must not start the run.
    bool _awaitsPress = false;
};

/// Plays the level's help replay, with the arrows lit as they were pressed.
class Tutorial : public PlayState {
public:
    using PlayState::PlayState;

    FadeList enter(std::optional<Id> /*previous*/, const Handover& /*handover*/) override {
        const LevelInfo& level = levelInfo();
        setup().tutorialsBlinked.insert(level.id);
        setup().tutorialMenu.prime(level, {.pause = [this] { _leave(); }});

        const TutorialReplay& help = *level.details.tutorialReplay;
        const int frameCount = int(_replay().frames().size());
        // With 200 frames, no endFrame and a fade of 9.9 frames this is 190.1, so index 191 is the
        // first that counts as over.
        _endFrameIndex = help.endFrame.value_or(frameCount) - FRAMES_TO_FADE_OUT;
        // The replay object is reused, so it is rewound on each entry, and before the step is set
        // up from it. A startFrame of 0 becomes 1.
        _replay().resetToFrame(std::clamp(help.startFrame, 1, frameCount));
        setup().step.resetToReplay(_replay());
        return {Item::TutorialMenu, Item::Controls};
    }

    // Otherwise the arrows lit by the last update would stay lit in the next state.
    void exit() override { setup().controlProps.clearLight(); }

    void update(double dt) override {
        const bool isOver = !_replay().hasFrame() || _replay().currentFrameIndex() > _endFrameIndex;
        // While the machine is busy the replay plays on, even past the end index, so the picture
        // keeps moving during the fade for as long as there are frames.
        if (isOver && !refs().machine.isBusy()) return _leave();
        if (!_replay().hasFrame()) return;
        // Lit first, because playBack moves the replay on from the frame whose buttons are shown.
        setup().controlProps.lightButtonsByState(_replay().getButtonState());
        setup().step.playBack(dt, _replay());
    }

    bool pause() override {
        _leave();
        return true;
    }

    void handleKeyDown(const InputEvent& /*event*/) override { _leave(); }

private:
    /// The help begins to fade this long before its end, so that it never stands still.
    static constexpr double FRAMES_TO_FADE_OUT = Settings::menu::fadeTransitionTime * 33;

    [[nodiscard]] Replay& _replay() const { return *refs().preloadedTutorialReplay; }
    void _leave() const { switchTo(Id::TouchToStart, {Item::TutorialMenu, Item::Controls, Item::PlayView}); }

    double _endFrameIndex = 0;
};

}  // namespace

void addStartStates(PlayStateMachine::States& states, const PlayState::Refs& refs) {
    states[Id::TouchToStart] = std::make_unique<TouchToStart>(refs);
    states[Id::Tutorial] = std::make_unique<Tutorial>(refs);
}

}  // namespace tovrick
