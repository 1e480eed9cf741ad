#pragma once

#include <functional>
#include <string>
#include <vector>

#include "level/level_mgr.h"
#include "progress/progress_mgr.h"
#include "progress/replay_mgr.h"
#include "sky/sky.h"
#include "support/matchers.h"
#include "support/screen_texts.h"
#include "ui/kit/item_factory.h"
#include "ui/menu_common.h"
#include "ui/menus/chapter_menu.h"
#include "ui/menus/level_menu.h"
#include "ui/menus/main_menu.h"

namespace tovrick::test {

/// As long and as wide as names get. Level 2.5 bears it.
inline constexpr std::string_view LONG_LEVEL_NAME = "Wandering Mountain";

/// What the screens stand on, with the game loop running, and callbacks that only note their calls.
/// The catalogue has 5, 5, 10, 10 and 3 levels. Level 2.4 has the id 204, is named "Level 2.4" and has
/// the light angle 24. Class 2 is 20 seconds and class 3 is 10.
class UiRig {
public:
    explicit UiRig(AppOptions options = {});

    [[nodiscard]] const LevelInfo& level(int chapter, int number) const;
    /// Finishes every level from the first one through this one.
    void finishThrough(int chapter, int number, double seconds = 30);
    void storeReplay(const LevelInfo& level) const;

    [[nodiscard]] MainMenu mainMenu();
    [[nodiscard]] ChapterMenu chapterMenu();
    [[nodiscard]] LevelMenu levelMenu(int chapter);
    /// Makes it the only scene, and draws it.
    void show(Scene& scene);

    [[nodiscard]] std::function<void()> note(std::string call);
    /// Those since the last time, with a blank between them.
    [[nodiscard]] std::string takeCalls();

    TempDir folder;
    CapturedLog log;
    TestApp app;
    Framework& framework = app.framework;
    Director& director = framework.director;
    LevelMgr levels{folder.path()};
    ProgressMgr progress{framework, levels};
    ReplayMgr replays{framework};
    Sky sky{framework};
    ItemFactory items{framework};
    vulo::LayerRef settingsButtonLayer = framework.window.create2dLayer("settings-button");

private:
    [[nodiscard]] MenuContext _context();

    std::string _calls;
};

}  // namespace tovrick::test
