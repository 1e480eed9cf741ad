/*
 * Builds the game behind a splash screen and then opens the main menu. `load` shows the splash and
 * starts `_build`, a coroutine that makes the parts one after another and waits on the splash
 * between them, so the work is split into steps. Its last act is the callback; `run` uses the sky,
 * the menu and the sound that it made, so it must not come earlier. From then on the menus and the
 * play steer the game through the callbacks given to them here.
 */
#include "game/game.h"

#include "core/log.h"
#include "engine/scene/prop.h"
#include "framework/camera.h"
#include "framework/framework.h"

namespace tovrick {

using namespace MenuCommon;

namespace {

/// Frames that the splash screen gets to itself, before the work begins.
constexpr int SETTLING_FRAMES = 3;
constexpr double OPENING_FADE_TIME = 0.5;

}  // namespace

Game::Game(Framework& framework) : _framework(framework), _items(framework), _splash(framework, _items) {}

void Game::load(std::function<void()> loadCompleteCallback) {
    _splash.show();
    // The callback moves into the coroutine's own frame, so it lives through all the waits until
    // it is called.
    _moves.add(_framework.engine.startVital(_build(std::move(loadCompleteCallback))));
}

void Game::run() {
    _sky->setSkySettings(_mainMenu->getSkySettings());
    _sky->recreateClouds(/*fade=*/false);
    _framework.director.replaceAllAnimated(*_mainMenu, getFadeTransition(_framework, OPENING_FADE_TIME));
    _fadeInSettingsButton(OPENING_FADE_TIME);
    _framework.director.start();
    // The ambient sound is held back until the opening fade has had its time.
    _framework.executor.callLaterTime(OPENING_FADE_TIME, [this] { _sound->startAmbient(); });
}

// The order follows the needs: `_buildPlay` dereferences the sound, the music and the skip popup,
// and the menus take the sky and the settings button's layer. A part moved ahead of what it uses
// would reach for something not made yet. The shares given to the splash sum to 15, plus 2 for
// each chapter, so 5 chapters would make 25.
vulo::Task Game::_build(std::function<void()> loadCompleteCallback) {
    for (int i = 0; i < SETTLING_FRAMES; ++i) co_await vulo::nextFrame();

    // The progress forgets the results of levels whose major version has risen, so it reads the catalogue.
    _levels.emplace(_framework.resources.getResourcePath());
    _progress.emplace(_framework, *_levels);
    _replays.emplace(_framework);
    _camera = _framework.engine.make<Camera>(_framework.input);
    _camera->resetToPosition({});
    _buildAudio();
    co_await _splash.progress(1);
    _buildPermanentLayers();
    co_await _splash.progress(4);
    _buildPanels();
    co_await _splash.progress(1);
    // The catalogue has been read already, for the progress; its share of the bar is spent here.
    co_await _splash.progress(6);
    _buildPlay();
    co_await _splash.progress(1);
    _buildMainMenu();
    co_await _splash.progress(1);
    _buildChapterMenu();
    co_await _splash.progress(1);
    for (const Chapter& chapter : Settings::chapters) {
        _buildLevelMenu(chapter);
        co_await _splash.progress(2);
    }

    // Listening starts only once the parts exist, so a suspend or resume in the middle of the
    // build sets off neither handler.
    _framework.events.gameResume.listen([this] { _startOrResume(); });
    _framework.events.gameSuspend.listen([this] { _closeOrPause(); });
    loadCompleteCallback();
}

void Game::_buildAudio() {
    _sound.emplace(_framework);
    _music.emplace(_framework);
    // Set after `_sound` is made, since the handler dereferences it. A prop opts out of the click
    // sound through `silentOnClick`.
    _framework.input.setGlobalOnClick([this](const vulo::Prop& prop) {
        if (!prop.silentOnClick) _sound->playClick();
    });
}

void Game::_buildPermanentLayers() {
    _sky.emplace(_framework);
    _framework.director.setPermanentBottomLayers({_sky->getBackgroundLayer(), _sky->getCloudLayer()});

    const UiItem button = _items.createSettingsButton();
    button.setClick([this] { _showSettingsSlidein(); });
    // Starts out invisible, and `run` asks for its fade-in together with the main menu's.
    button.setColor(Color::transparent);
    _settingsButton = button.node();
    _settingsButtonLayer = _framework.window.create2dLayer("settings-button");
    button.insertProps(*_settingsButtonLayer);
    _framework.director.setPermanentTopLayers({_settingsButtonLayer});
}

void Game::_buildPanels() {
    _loadingMenu.emplace(_framework, _items, *_sky);
    _settingsSlidein.emplace(_framework, _items, SettingsSlidein::DeveloperCallbacks{.reloadLevels = [] {
                                 print("Levels are read afresh at every load");
                             }});
    _skipPopup.emplace(_framework, _items, *_progress);
}

void Game::_buildPlay() {
    _play.emplace(
        PlayContext{_framework, _items, *_levels, *_progress, *_replays, _camera, *_sky, *_sound, *_music,
                    *_skipPopup},
        Play::Callbacks{
            .returnToLevelMenu = [this](const LevelInfo& level) { _startMove(_backToLevelMenu(level)); },
            .nextLevel = [this](const LevelInfo& level) { _startMove(_nextLevel(level)); },
        });
}

void Game::_buildMainMenu() {
    _mainMenu.emplace(_menuContext(), MainMenu::Callbacks{
                                          .goToChapterMenu = [this] { _goToChapterMenu(); },
                                          .goToContinueLevel = [this] { _goToContinueLevel(); },
                                      });
}

void Game::_buildChapterMenu() {
    _chapterMenu.emplace(_menuContext(), ChapterMenu::Callbacks{
                                             .goToChapter = [this](int chapter) { _goToChapter(chapter); },
                                             .backToMainMenu = [this] { _backToMainMenu(); },
                                         });
}

void Game::_buildLevelMenu(const Chapter& chapter) {
    // Added once for each chapter, in the order of `Settings::chapters`, so the menus line up with
    // the chapters by index.
    _levelMenus.emplace_back(_menuContext(), chapter,
                             LevelMenu::Callbacks{
                                 .playLevel = [this](const LevelInfo& level) { _playLevel(level); },
                                 .skipLevel = [this](const LevelInfo& level) { _skipLevel(level); },
                                 .playBestReplay = [this](const LevelInfo& level) { _playBestReplay(level); },
                                 .backToChapterMenu = [this] { _backToChapterMenu(); },
                             });
}

// Put together anew for each menu. It dereferences the parts, so it may be called only after they
// have been made.
MenuContext Game::_menuContext() {
    return {_framework, _items, *_levels, *_progress, *_replays, *_sky, _settingsButtonLayer};
}

}  // namespace tovrick
