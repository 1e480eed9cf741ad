#pragma once

#include <deque>
#include <memory>
#include <optional>

#include "game/play.h"
#include "level/level_mgr.h"
#include "progress/progress_mgr.h"
#include "progress/replay_mgr.h"
#include "runner/music.h"
#include "runner/sound.h"
#include "sky/sky.h"
#include "ui/kit/item_factory.h"
#include "ui/menu_common.h"
#include "ui/menus/chapter_menu.h"
#include "ui/menus/level_menu.h"
#include "ui/menus/loading_menu.h"
#include "ui/menus/main_menu.h"
#include "ui/menus/splash_screen.h"
#include "ui/panels/settings_slidein.h"
#include "ui/panels/skip_popup.h"

namespace tovrick {

/// The application's shell. It builds every screen once, and carries out all moves between them, so that
/// no screen knows another. No frame may run once it is gone.
class Game {
public:
    /// The framework's window must be open.
    explicit Game(Framework& framework);

    /// Shows the splash screen, and builds the rest behind it over the next frames.
    void load(std::function<void()> loadCompleteCallback);
    /// Shows the main menu, and starts the game loop.
    void run();

    /// Once it has loaded.
    [[nodiscard]] const Play& play() const { return *_play; }

private:
    // Start-up, in game.cpp.
    vulo::Task _build(std::function<void()> loadCompleteCallback);
    void _buildAudio();
    void _buildPermanentLayers();
    void _buildPanels();
    void _buildPlay();
    void _buildMainMenu();
    void _buildChapterMenu();
    void _buildLevelMenu(const Chapter& chapter);
    [[nodiscard]] MenuContext _menuContext();

    // Moves, in game_navigation.cpp.
    void _goToChapterMenu() { _slideTo(*_chapterMenu, MenuCommon::Vertical::Down); }
    void _goToChapter(int chapterIndex) { _slideTo(_levelMenu(chapterIndex), MenuCommon::Vertical::Down); }
    void _backToMainMenu() { _slideTo(*_mainMenu, MenuCommon::Vertical::Up); }
    void _backToChapterMenu() { _slideTo(*_chapterMenu, MenuCommon::Vertical::Up); }
    void _slideTo(Scene& menu, MenuCommon::Vertical from);
    void _goToContinueLevel();
    void _playLevel(const LevelInfo& level);
    void _playBestReplay(const LevelInfo& level);
    void _showLoadingScreen(std::function<void()> load);
    vulo::Task _leaveLoadingScreen(std::function<void()> next);
    vulo::Task _fadeOutPlay(double multiplier);
    vulo::Task _backToLevelMenu(const LevelInfo& level);
    vulo::Task _nextLevel(const LevelInfo& level);
    void _showLevelMenu(const LevelInfo& level);
    void _cutTo(Scene& menu);
    void _skipLevel(const LevelInfo& level);
    void _confirmSkip(const LevelInfo& level);
    vulo::Task _closeSkipPopup(const LevelInfo& level);
    void _showSettingsSlidein();
    void _closeOrPause();
    void _startOrResume();
    void _returnToMainMenu();

    void _startMove(vulo::Task move);
    void _fadeInSettingsButton(double seconds = MenuCommon::FADE_TIME,
                               vulo::Ease ease = vulo::Ease::Linear) const;
    void _fadeOutSettingsButton(double seconds = MenuCommon::FADE_TIME) const;
    [[nodiscard]] LevelMenu& _levelMenu(int chapterIndex) { return _levelMenus[chapterIndex - 1]; }
    [[nodiscard]] SkySettings _skyOf(const Scene& menu) const;
    /// The menu to go on from once a chapter is done, turned to the right page.
    Scene& _menuAfterChapter(int chapterIndex);
    [[nodiscard]] bool _isLastOfChapter(const LevelInfo& level) const;
    /// Turns a level's menu to the page after it, and hides the others for the length of a slide.
    LevelMenu& _turnToNextPage(const LevelInfo& level);
    void _resetLevelMenusScroll(std::optional<int> exceptChapter = {});

    Framework& _framework;
    ItemFactory _items;
    SplashScreen _splash;

    std::optional<LevelMgr> _levels;
    std::optional<ProgressMgr> _progress;
    std::optional<ReplayMgr> _replays;
    std::shared_ptr<Camera> _camera;
    std::optional<Sound> _sound;
    std::optional<Music> _music;
    std::optional<Sky> _sky;
    vulo::LayerRef _settingsButtonLayer;
    vulo::NodeRef _settingsButton;

    std::optional<LoadingMenu> _loadingMenu;
    std::optional<SettingsSlidein> _settingsSlidein;
    std::optional<SkipPopup> _skipPopup;
    std::optional<Play> _play;
    std::optional<MainMenu> _mainMenu;
    std::optional<ChapterMenu> _chapterMenu;
    std::deque<LevelMenu> _levelMenus;

    /// The device time of the latest suspend.
    std::optional<double> _pauseTime;
    /// The moves that are under way and are more than one transition.
    vulo::ActionScope _moves;
};

}  // namespace tovrick
