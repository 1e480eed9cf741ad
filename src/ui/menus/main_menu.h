#pragma once

#include <functional>

#include "framework/scene.h"
#include "sky/sky_settings.h"
#include "ui/menus/menu_context.h"
#include "ui/menus/summaries.h"

namespace tovrick {

/// The title screen: the logo, the way into the game and a summary of all progress.
class MainMenu : public Scene {
public:
    struct Callbacks {
        std::function<void()> goToChapterMenu;
        std::function<void()> goToContinueLevel;
    };

    MainMenu(MenuContext context, const Callbacks& callbacks);

    /// Of the level to continue.
    [[nodiscard]] SkySettings getSkySettings() const;

    void onFocus() override;
    void update(double dt) override;
    void handleTouchOrMouseLeft(InputEvent& event) override;
    /// A second press soon after the first quits.
    void handleBackButtonPressed(InputEvent& event) override;

private:
    MenuContext _context;
    UiItem _start;
    UiItem _continue;
    TextItem _continueText;
    UiItem _browse;
    GameSummary _ttAndStatusBar;

    /// Until it has, a release belongs to a press on another screen, such as the one that closed a panel.
    bool _sawPress = false;
    /// Runs while a first press of Back waits for a second.
    vulo::Action _backButtonTimer;
};

}  // namespace tovrick
