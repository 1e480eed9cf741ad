#pragma once

#include <functional>

#include "framework/scene.h"
#include "ui/kit/items.h"

namespace tovrick {

struct Framework;
class InputMgr;
class ItemFactory;
struct LevelInfo;

/// Frames the play scene while a level's help replay runs.
class TutorialMenu : public Scene {
public:
    struct Callbacks {
        std::function<void()> pause;
    };

    TutorialMenu(Framework& framework, ItemFactory& items);

    void prime(const LevelInfo& level, const Callbacks& callbacks);

    void handleTouchOrMouseLeft(InputEvent& event) override;

private:
    InputMgr& _input;
    UiItem _pauseButton;
    InfoModal _explanation;
};

}  // namespace tovrick
