/*
 * Moves the player between screens by replacing, pushing or popping scenes on the director's
 * stack, and keeps the sky, the settings button and the menus' scroll positions in step. A level
 * or replay is entered through the loading menu: the work primed there fills the play scene, then
 * a coroutine fades the loading menu out and puts the play scene on the stack. The way back first
 * fades the play scene, then replaces it with a menu. Coroutines started through `_startMove` are
 * kept in `_moves`, so that a return to the main menu can cancel them.
 */
#include "core/log.h"
#include "engine/scene/node.h"
#include "framework/framework.h"
#include "game/game.h"

namespace tovrick {

using namespace MenuCommon;

namespace {

/// Going on to the next level lingers on the finished one.
constexpr double NEXT_LEVEL_FADE_MULTIPLIER = 4;

}  // namespace

void Game::_slideTo(Scene& menu, Vertical from) {
    _framework.director.replaceAllAnimated(
        menu, getVerticalSlideWithSkyTransition(_framework, *_sky, _skyOf(menu), from));
}

// Swaps the scene at once and lets only the sky fade. `_nextLevel` slides the new menu in itself
// right after this.
void Game::_cutTo(Scene& menu) {
    _framework.director.replaceAll(menu);
    _sky->fadeToSkySettings(_skyOf(menu), FADE_TIME);
}

void Game::_goToContinueLevel() {
    const LevelInfo& level = *getContinueLevel(*_progress);
    LevelMenu& menu = _levelMenu(level.chapter);
    // The chapter menu is turned as well, though it is not shown now, so that going back from the
    // level menu finds it on the same chapter.
    _chapterMenu->setScrollIndex(level.chapter);
    menu.setScrollIndex(level.number);
    _framework.director.replaceAllAnimated(
        menu, getFadeWithSkyTransition(_framework, *_sky, menu.getSkySettings()));
}

void Game::_playLevel(const LevelInfo& level) {
    // The other chapters' menus return to their first page. This chapter's menu is turned to the
    // level only after the loading screen has covered it.
    _resetLevelMenusScroll(level.chapter);
    _showLoadingScreen([this, &level] {
        _play->playLevel(level);
        _levelMenu(level.chapter).setScrollIndex(level.number);
        // The level must be in the play scene before the scene is pushed, because `Play::onAdd`
        // starts its states at once.
        _startMove(_leaveLoadingScreen([this] { _framework.director.replaceAll(*_play); }));
    });
}

void Game::_playBestReplay(const LevelInfo& level) {
    _showLoadingScreen([this, &level] {
        std::optional<Replay> replay;
        try {
            replay = _replays->getBestTimeReplay(level);
        } catch (const Error& error) {
            print(fmt::format("WARNING: Could not play the best replay: {}", error.what()));
            // `_showLoadingScreen` has faded the button out, and the level menu shown next needs
            // it back.
            _fadeInSettingsButton();
            return _startMove(_leaveLoadingScreen([this, &level] { _showLevelMenu(level); }));
        }
        _play->playReplay(level, std::move(*replay));
        _startMove(_leaveLoadingScreen([this] { _framework.director.replaceAll(*_play); }));
    });
}

void Game::_showLoadingScreen(std::function<void()> load) {
    _loadingMenu->prime(std::move(load));
    _fadeOutSettingsButton();
    _framework.director.replaceAllAnimated(*_loadingMenu, getFadeTransition(_framework));
}

vulo::Task Game::_leaveLoadingScreen(std::function<void()> next) {
    // The frame that did the loading is a long one, and would swallow the fade.
    co_await vulo::nextFrame();
    co_await _loadingMenu->fadeOut();
    next();
}

// Pops whatever lies above the play scene while the scene itself fades, all with the same length
// and ease. With a multiplier of 4, the wait is four times `FADE_TIME`. The caller goes on only
// after that, and must then replace the scene.
vulo::Task Game::_fadeOutPlay(double multiplier) {
    constexpr vulo::Ease ease = vulo::Ease::SoftEaseIn;
    const double seconds = FADE_TIME * multiplier;
    _framework.director.popUntilAnimated([this](const Scene& scene) { return &scene == &*_play; },
                                         getFadeOutTransition(_framework, seconds, ease));
    _fadeInSettingsButton(seconds, ease);
    co_await _play->fadeOut(seconds, ease);
}

vulo::Task Game::_backToLevelMenu(const LevelInfo& level) {
    print("back to level menu");
    co_await _fadeOutPlay(1);
    _showLevelMenu(level);
}

void Game::_showLevelMenu(const LevelInfo& level) {
    LevelMenu& menu = _levelMenu(level.chapter);
    _framework.director.replaceAll(menu);
    fadeInLayers(_framework, menu.fadeLayers());
}

vulo::Task Game::_nextLevel(const LevelInfo& level) {
    co_await _fadeOutPlay(NEXT_LEVEL_FADE_MULTIPLIER);
    if (_isLastOfChapter(level)) {
        // The menu is chosen before the cut, since the cut removes the play scene, and that
        // unloads its level.
        Scene& menu = _menuAfterChapter(level.chapter);
        _cutTo(menu);
        verticalSlideInScene(_framework, menu, Vertical::Up);
    } else {
        LevelMenu& menu = _turnToNextPage(level);
        _cutTo(menu);
        horizontalSlideInScene(_framework, menu, Horizontal::Right);
    }
}

void Game::_skipLevel(const LevelInfo& level) {
    fadeOutLayers(_framework, _levelMenu(level.chapter).fadeLayers());
    _skipPopup->prime({
        .skip = [this, &level] { _confirmSkip(level); },
        .close = [this, &level] { _startMove(_closeSkipPopup(level)); },
    });
    _framework.director.pushSceneAnimated(*_skipPopup, getFadeInTransition(_framework));
}

// After a chapter's last level the whole stack is replaced, popup included. Otherwise the level
// menu is still beneath the popup, so it is enough to turn its page and pop the popup.
void Game::_confirmSkip(const LevelInfo& level) {
    _progress->skip(level);
    if (_isLastOfChapter(level)) return _slideTo(_menuAfterChapter(level.chapter), Vertical::Up);

    const SkySettings sky = _turnToNextPage(level).getSkySettings();
    _framework.director.popSceneAnimated(
        *_skipPopup, getHorizontalSlideWithSkyTransition(_framework, *_sky, sky, Horizontal::Right));
}

vulo::Task Game::_closeSkipPopup(const LevelInfo& level) {
    // If the popup could not be popped, the menu's layers are left alone. Otherwise they come back
    // only after the popup's own transition has ended.
    if (!_framework.director.popSceneAnimated(*_skipPopup, getFadeOutTransition(_framework))) co_return;
    co_await _framework.director.waitForTransitions();
    fadeInLayers(_framework, _levelMenu(level.chapter).fadeLayers());
}

void Game::_showSettingsSlidein() {
    constexpr double seconds = Settings::menu::slideTransitionTime;
    // The menu beneath is remembered before the panel goes on top, so that closing the panel fades
    // in the same layers that opening it faded out.
    const Scene& menu = *_framework.director.getTopScene();
    _settingsSlidein->prime({.close = [this, &menu] {
        if (!_settingsSlidein->slideOut(seconds, vulo::Ease::Linear)) return;
        _fadeInSettingsButton(seconds);
        fadeInLayers(_framework, menu.fadeLayers());
    }});
    if (!_settingsSlidein->slideIn(seconds, vulo::Ease::Linear)) return;
    _fadeOutSettingsButton(seconds);
    fadeOutLayers(_framework, menu.fadeLayers());
}

void Game::_closeOrPause() {
    _pauseTime = _framework.engine.deviceTime();
    print("pausetime:", *_pauseTime);
}

// Nothing happens on the main menu or in a paused run, and a run in progress is only paused, so
// the time limit never ends a run. Elsewhere, a suspend longer than the limit leads back to the
// main menu. Without an earlier suspend there is no time to compare.
void Game::_startOrResume() {
    if (_framework.director.sceneStack().front() == &*_mainMenu || _play->isPlayingPaused()) return;
    if (_play->isPlaying()) return _play->playingPause();

    if (_pauseTime && _framework.engine.deviceTime() - *_pauseTime > Settings::menu::gotoMainMenuTimelimit) {
        _returnToMainMenu();
    }
}

// It may come in the middle of any move, a load included.
void Game::_returnToMainMenu() {
    // This comes first, or a coroutine still waiting on a fade could replace the main menu later
    // with its own target.
    _moves.cancelAll();
    _framework.director.replaceAll(*_mainMenu);
    _fadeInSettingsButton(0);
    _chapterMenu->setScrollIndex(1);
    _resetLevelMenusScroll();
    _sky->fadeSpeed(1, 1, 0);
    _sky->setSkySettings(_mainMenu->getSkySettings());
    _sky->recreateClouds(/*fade=*/false);
}

void Game::_startMove(vulo::Task move) {
    _moves.add(_framework.executor.start(std::move(move)));
}

void Game::_fadeInSettingsButton(double seconds, vulo::Ease ease) const {
    _settingsButton->seekColor(Color::white, seconds, ease);
}

void Game::_fadeOutSettingsButton(double seconds) const {
    _settingsButton->seekColor(Color::transparent, seconds, vulo::Ease::Linear);
}

// Only menus that scroll through skies have settings of their own; others share the main menu's
// sky.
SkySettings Game::_skyOf(const Scene& menu) const {
    const auto* paged = dynamic_cast<const SkyScrollMenu*>(&menu);
    return paged ? paged->getSkySettings() : _mainMenu->getSkySettings();
}

// Chapters count from 1. Were there five, chapter 5 would lead to the main menu, and chapter 2 to
// the chapter menu on page 3.
Scene& Game::_menuAfterChapter(int chapterIndex) {
    if (chapterIndex == int(Settings::chapters.size())) return *_mainMenu;
    _chapterMenu->setScrollIndex(chapterIndex + 1);
    return *_chapterMenu;
}

bool Game::_isLastOfChapter(const LevelInfo& level) const {
    return level.number == int(_levels->getLevelInfoListForChapter(level.chapter).size());
}

// The level must not be the last of its chapter. After level 4 the menu stands on page 5 and shows
// only that page until the scroll time is over; the call without an index then ends the
// restriction.
LevelMenu& Game::_turnToNextPage(const LevelInfo& level) {
    LevelMenu& menu = _levelMenu(level.chapter);
    menu.setScrollIndex(level.number + 1);
    menu.setVisibleLevelIndex(level.number + 1);
    _framework.executor.callLaterTimeJoined(Settings::menu::scrollTransitionTime, &menu,
                                            [&menu] { menu.setVisibleLevelIndex(); });
    return menu;
}

void Game::_resetLevelMenusScroll(std::optional<int> exceptChapter) {
    for (const Chapter& chapter : Settings::chapters) {
        // An empty `exceptChapter` differs from every index, so all the menus are reset.
        if (chapter.index != exceptChapter) _levelMenu(chapter.index).setScrollIndex(1);
    }
}

}  // namespace tovrick
