/*
 * Builds the title screen once, then lets onFocus() choose between two faces: Start alone, or
 * Continue and Browse side by side with a note under each. Progress is read again at each focus,
 * so the buttons, the note and the summary follow what was played in between. Clicks go to the
 * shared settings layer first and to this scene's own items only if that layer takes nothing.
 */
#include "ui/menus/main_menu.h"

#include "framework/framework.h"
#include "progress/progress_mgr.h"
#include "sky/sky.h"
#include "sky/sky_settings_json.h"
#include "ui/kit/item_factory.h"
#include "ui/menu_common.h"

namespace tovrick {
namespace {

/// How long a first press of Back waits for the second.
constexpr double QUIT_SECONDS = 10;

constexpr double BUTTONS_Y = 1;
/// Of "Browse"; "Continue" mirrors it.
constexpr double PAIR_X = 31;
constexpr double NOTE_Y = -9.5;
constexpr double START_ICON_SIZE = 17;
constexpr double PAIR_ICON_SIZE = 13;
constexpr double SUMMARY_Y = -37;

TextItem createNote(const ItemFactory& items) {
    TextItem note = items.createOutlinedText({56, 7}, 5.6);
    note.setLoc(0, NOTE_Y);
    return note;
}

}  // namespace

// _context is declared first and so is filled first. The items after it are built from the member,
// as the parameter has been moved from by then.
MainMenu::MainMenu(MenuContext context, const Callbacks& callbacks)
    : Scene({.fullscreen = true}),
      _context(std::move(context)),
      _start(_context.items.createTextWithIcon(
          "Start", Icon::PlayArrow, {.textWidth = 30, .fontSize = 15, .iconSize = START_ICON_SIZE})),
      _continue(_context.items.createGroup({-PAIR_X, BUTTONS_Y})),
      _continueText(createNote(_context.items)),
      _browse(_context.items.createGroup({PAIR_X, BUTTONS_Y})),
      _ttAndStatusBar(_context.items) {
    ItemFactory& items = _context.items;
    // Each button's text and icon together are centred on its place, and the notes under them too.
    _start.setLoc(-START_ICON_SIZE / 2, BUTTONS_Y - 3);
    _start.setClick(callbacks.goToChapterMenu);

    const UiItem continueButton = items.createTextWithIcon(
        "Continue", Icon::PlayArrow, {.textWidth = 39, .fontSize = 11, .iconSize = PAIR_ICON_SIZE});
    // Relative to the group, which stands at x = -31, so the button itself is placed at -37.5.
    continueButton.setLoc(-PAIR_ICON_SIZE / 2, 0);
    _continue.add(continueButton);
    _continue.setClick(callbacks.goToContinueLevel);
    _continue.add(_continueText);

    const TextItem allLevels = createNote(items);
    allLevels.setString("All levels");
    const UiItem browseButton = items.createTextWithIcon(
        "Browse", Icon::Browse, {.textWidth = 33, .fontSize = 11, .iconSize = PAIR_ICON_SIZE});
    browseButton.setLoc(-PAIR_ICON_SIZE / 2, 0);
    _browse.add(browseButton);
    _browse.setClick(callbacks.goToChapterMenu);
    _browse.add(allLevels);

    _ttAndStatusBar.setLoc(0, SUMMARY_Y);

    UiItem screen = items.createGroup();
    screen.add(items.createLogo());
    screen.add(_start);
    screen.add(_continue);
    screen.add(_browse);
    screen.add(_ttAndStatusBar);
    screen.insertProps(*addFadeLayer(_context.framework.window.create2dLayer("main-menu-ui")));
    setTransform(screen.node());
}

SkySettings MainMenu::getSkySettings() const {
    // Unlike onFocus(), this does not ask whether anything has been played, so a level's sky can
    // stand behind the Start button. The default serves when there is no level to continue.
    const LevelInfo* level = MenuCommon::getContinueLevel(_context.progress);
    return level ? level->skySettings : SkySettingsJson::getDefault();
}

void MainMenu::onFocus() {
    const LevelInfo* level =
        _context.progress.hasPlayed() ? MenuCommon::getContinueLevel(_context.progress) : nullptr;
    if (level) {
        // Chapters count from 1 and the list from 0: chapter 2 reads entry 1.
        const std::string_view numeral = Settings::chapters[level->chapter - 1].romanNumber;
        _continueText.setString(fmt::format("Chapter {} - Level {}", numeral, level->number));
    }
    // The three calls hang on the same test, so Start never shows together with the pair, which
    // has its own places on the same row.
    _start.setVisible(level == nullptr);
    _continue.setVisible(level != nullptr);
    _browse.setVisible(level != nullptr);
    _ttAndStatusBar.show(_context);
    _sawPress = false;
}

void MainMenu::update(double dt) {
    _context.sky.update(dt);
}

void MainMenu::handleTouchOrMouseLeft(InputEvent& event) {
    // Noted before the checks below, so that the Down itself already passes them. Only onFocus()
    // clears it; a release does not.
    if (event.eventType == InputEvent::Type::Down) _sawPress = true;
    // A finger that went down before another opened the settings still comes here.
    if (event.hasMoved || !_sawPress || _context.framework.director.getTopScene() != this) return;

    InputMgr& input = _context.framework.input;
    if (!input.invokePropClickLayer(_context.settingsButtonLayer, event))
        input.invokePropClickScene(*this, event);
}

// The first press only starts the timer, and nothing runs when its time is up. A press 4 seconds
// later finds it active and quits; one 11 seconds later counts as a first press again.
void MainMenu::handleBackButtonPressed(InputEvent& /*event*/) {
    if (_backButtonTimer.isActive()) {
        _backButtonTimer.stop();
        _context.framework.input.setBackButtonQuit();
    } else {
        _backButtonTimer = _context.framework.executor.getTimerAction(QUIT_SECONDS);
    }
}

}  // namespace tovrick
