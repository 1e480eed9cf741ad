/*
 * Walks one rig through the game's screens and panels while its progress grows, calling a visitor
 * with a name at each stop. The stages share that progress and only add to it, so they must run
 * from nothing finished, through some levels finished or skipped, to the whole catalogue finished.
 * A stop puts its scene on the director, runs a few frames, calls the visitor and puts an empty
 * scene in its place. The main, chapter and level menus live as long as the tour, while the other
 * scenes are locals of the stage that shows them.
 */
#include "screen_tour.h"

#include "engine/scene/layer.h"
#include "ui/menus/loading_menu.h"
#include "ui/menus/splash_screen.h"
#include "ui/overlays/touch_to_start_menu.h"
#include "ui/overlays/tutorial_menu.h"
#include "ui/panels/run_slideins.h"
#include "ui/panels/settings_slidein.h"
#include "ui/panels/skip_popup.h"

namespace tovrick::test {
namespace {

class Tour {
public:
    Tour(UiRig& rig, std::function<void(std::string_view)> visit) : _rig(rig), _visit(std::move(visit)) {}

    void newPlayer() {
        _menus("new");
        _page("chapter-locked", _chapterMenu, 3);
        _page("level-locked", _levelMenu, 2);
        _skipPopup("skip-none");

        SplashScreen splash(_rig.framework, _rig.items);
        _plain("splash", splash);
        LoadingMenu loading(_rig.framework, _rig.items, _rig.sky);
        _plain("loading", loading);

        SettingsSlidein settings(_rig.framework, _rig.items, {});
        _slidein("settings", settings);
    }

    void midGame() {
        // Slow times come first and faster ones for fewer levels after them: 2.1 to 2.3 stand at
        // 30 seconds, 1.3 to 1.5 at 17.25 and 1.1 and 1.2 at 8.5. Against the limits of 20 and 10
        // seconds, that gives levels of each time class.
        _rig.finishThrough(2, 3);
        _rig.finishThrough(1, 5, 17.25);
        _rig.finishThrough(1, 2, 8.5);
        _rig.storeReplay(_rig.level(1, 1));
        _rig.progress.skip(_rig.level(2, 4));
        _menus("mid");
        _page("chapter-under-way", _chapterMenu, 2);
        // The member menu is for chapter 1, so the skipped level 2.4 and the one after it need a
        // menu of their own.
        LevelMenu second = _rig.levelMenu(2);
        _page("level-skipped", second, 4);
        _page("level-skippable", second, 5);
        _skipPopup("skip-offered");
        // With 2.4 from above, this makes three skipped levels.
        _rig.progress.skip(_rig.level(2, 5));
        _rig.progress.skip(_rig.level(3, 1));
        _skipPopup("skip-used-up");
    }

    void allFinished() {
        // Level 5.3 is the last of the catalogue, so this finishes everything, the skipped levels
        // too, and 9.12 seconds is within class 3.
        _rig.finishThrough(5, 3, 9.12);
        _menus("done");
        _page("chapter-long", _chapterMenu, 3);
    }

    void overlays() {
        TouchToStartMenu start(_rig.framework, _rig.items);
        // The same menu is primed twice. It is off the stack by the second time, since each stop
        // ends by clearing.
        start.prime({}, _rig.level(1, 1), false);
        _plain("start-plain", start);
        start.prime({}, _wordy, true);
        _plain("start-help", start);

        TutorialMenu tutorial(_rig.framework, _rig.items);
        tutorial.prime(_wordy, {});
        _plain("tutorial", tutorial);
    }

    void runPanels() {
        const auto go = [] {};
        PauseSlidein pause(_rig.framework, _rig.items);
        pause.prime({.continueRun = go, .restart = go, .skipLevel = go, .returnToLevelMenu = go},
                    _rig.level(1, 4), 7.3);
        _slidein("pause", pause);

        DeathSlidein death(_rig.framework, _rig.items);
        death.prime({go, go, go, {}, go, go}, _wordy, 75.5);
        _slidein("death", death);

        // The time class is passed in, not worked out from the level, so it has to fit the time:
        // 12.34 lies between 10 and 20 seconds.
        FinishSlidein finish(_rig.framework, _rig.items);
        finish.prime(FinishSlidein::Mode::Play, {go, go, go, go, go}, _wordy,
                     {12.34, true, 14.2, TimeClass::Class2});
        _slidein("finish", finish);
        finish.prime(FinishSlidein::Mode::Replay, {go, go, go, go, go}, _rig.level(1, 1),
                     {.finishTime = 8.5, .timeClass = TimeClass::Class3});
        _slidein("finish-replay", finish);
    }

private:
    /// Scenes are taken off the stack after their visit, since most do not live on.
    void _stopAt(std::string_view name) {
        _rig.app.frames(3);
        _visit(name);
        _clear();
    }

    // The settings button sits on a permanent layer that replacing the scenes does not remove, so
    // it is hidden separately.
    void _clear() {
        _rig.show(_empty);
        _rig.settingsButtonLayer->setVisible(false);
    }

    void _menu(std::string_view name, Scene& menu) {
        _rig.settingsButtonLayer->setVisible(true);
        _rig.show(menu);
        _stopAt(name);
    }

    // The page is set before the menu is shown, so no scrolling is under way at the visit. Pages
    // count from 1.
    void _page(std::string_view name, SkyScrollMenu& menu, int index) {
        menu.setScrollIndex(index);
        _menu(name, menu);
    }

    void _menus(const std::string& stage) {
        _menu("main-" + stage, _mainMenu);
        _page("chapter-" + stage, _chapterMenu, 1);
        _page("level-" + stage, _levelMenu, 1);
    }

    void _plain(std::string_view name, Scene& scene) {
        _clear();
        _rig.director.pushScene(scene);
        _stopAt(name);
    }

    // A slide of zero seconds has the panel in place within the frames that the stop runs.
    void _slidein(std::string_view name, SlideinBase& panel) {
        _clear();
        panel.slideIn(0);
        _stopAt(name);
    }

    void _skipPopup(std::string_view name) {
        SkipPopup popup(_rig.framework, _rig.items, _rig.progress);
        popup.prime({});
        _plain(name, popup);
    }

    UiRig& _rig;
    std::function<void(std::string_view)> _visit;
    Scene _empty{{.fullscreen = true}};
    MainMenu _mainMenu = _rig.mainMenu();
    ChapterMenu _chapterMenu = _rig.chapterMenu();
    LevelMenu _levelMenu = _rig.levelMenu(1);
    const LevelInfo _wordy{
        .name = std::string(LONG_LEVEL_NAME),
        .details = {
            .explanation = "Jump, then press up again while in the air to make it over the wider gaps.",
            .tutorialReplay = TutorialReplay{}}};
};

}  // namespace

void tourScreens(UiRig& rig, const std::function<void(std::string_view name)>& visit) {
    Tour tour(rig, visit);
    tour.newPlayer();
    tour.midGame();
    tour.allFinished();
    tour.overlays();
    tour.runPanels();
}

}  // namespace tovrick::test
