#pragma once

#include <functional>

#include "framework/scene.h"
#include "ui/kit/items.h"
#include "ui/menu_common.h"

namespace tovrick {

struct Framework;
class InputMgr;
class ItemFactory;
struct LevelInfo;

/// Lies over the play scene before a run. Only "Show Help" takes taps: the rest go on, to start the run.
class TouchToStartMenu : public Scene {
public:
    struct Callbacks {
        std::function<void()> showTutorial;
    };

    TouchToStartMenu(Framework& framework, ItemFactory& items);

    /// With `tutorialBlink`, "Show Help" buzzes from the start of its round; without, it rests at full size.
    void prime(const Callbacks& callbacks, const LevelInfo& level, bool tutorialBlink);

    void handleTouchOrMouseLeft(InputEvent& event) override;

private:
    InputMgr& _input;
    Stripe _levelStripe;
    InfoModal _explanation;
    UiItem _largeStart;
    UiItem _smallStart;
    UiItem _showHelp;
    /// Holds "Show Help", so that the buzz and a press each have a scale of their own.
    UiItem _buzzer;
    MenuCommon::BuzzingCurve _buzzing;
};

}  // namespace tovrick
