/*
 * Builds a page for each level of a chapter once, and afterwards changes just what the pages show.
 * How far one can scroll and which pages are visible is worked out from the progress in one place,
 * before each turn to a page, on focus and when a single page is asked for. Focus also refreshes
 * the heading, the summary and the choice of buttons on every page. The buttons hand their level
 * to the callbacks.
 */
#include "ui/menus/level_menu.h"

#include <fmt/core.h>

#include "engine/scene/layer.h"
#include "engine/scene/prop.h"
#include "framework/framework.h"
#include "level/level_mgr.h"
#include "progress/progress_mgr.h"
#include "progress/replay_mgr.h"
#include "sky/sky_settings_json.h"
#include "ui/kit/item_factory.h"

namespace tovrick {
namespace {

constexpr double HEADING_Y = 20;
constexpr double SUMMARY_Y = -10;
constexpr double BUTTONS_Y = -34;
/// Where "Replay Best" or "Skip Level" stands, and "Play" beside it: the middle of text and icon together.
constexpr double SECOND_BUTTON_X = -21;
constexpr double PLAY_BESIDE_X = 31;
constexpr double SECOND_ICON_SIZE = 11;
constexpr double PLAY_ICON_SIZE = 13;

UiItem createSecondButton(ItemFactory& items, std::string_view text, Icon icon, double textWidth) {
    UiItem button = items.createTextWithIcon(
        text, icon,
        {.textWidth = textWidth, .fontSize = 9, .iconSize = SECOND_ICON_SIZE, .clickSize = V2{60, 24}});
    // Half the icon to the left, at -21 - 5.5 = -26.5, so that text and icon together are centred
    // on SECOND_BUTTON_X.
    button.setLoc(SECOND_BUTTON_X - SECOND_ICON_SIZE / 2, BUTTONS_Y);
    return button;
}

}  // namespace

LevelMenu::LevelMenu(MenuContext context, const Chapter& chapter, Callbacks callbacks)
    : SkyScrollMenu(std::move(context)), _callbacks(std::move(callbacks)) {
    // The pages never reach beyond the game area, into the letterbox bars.
    getScrollingLayer().setScissor(this->context().framework.window.getRefRect());
    // The parameter named context was moved from above, so this-> is needed to reach the base
    // class's one. Pages and click handlers refer to these levels without copying them, so the
    // levels must outlive the menu.
    for (const LevelInfo& level : this->context().levels.getLevelInfoListForChapter(chapter.index)) {
        _pages.push_back(_buildPage(level));
    }
    addUpArrow(chapter.title, _callbacks.backToChapterMenu);
}

LevelMenu::Page LevelMenu::_buildPage(const LevelInfo& level) {
    ItemFactory& items = context().items;
    Page page{.level = level,
              .whole = items.createGroup(),
              .heading = items.createBigHeading(),
              .unlocked = items.createGroup(),
              .locked = createLockNotice(items),
              .ttAndStatusBar = LevelSummary(items),
              .playButton = items.createTextWithIcon(
                  "Play", Icon::PlayArrow,
                  {.textWidth = 20, .fontSize = 11, .iconSize = PLAY_ICON_SIZE, .clickSize = V2{35, 24}}),
              .replayButton = createSecondButton(items, "Replay Best", Icon::Tutorial, 45),
              .skipButton = createSecondButton(items, "Skip Level", Icon::Skip, 40)};
    page.heading.setLoc(0, HEADING_Y);
    page.locked.setLoc(0, SUMMARY_Y);
    page.ttAndStatusBar.setLoc(0, SUMMARY_Y);
    // The level is captured and not the page, because the page is a local that is handed on to the
    // list.
    page.replayButton.setClick([this, &level] { _callbacks.playBestReplay(level); });
    page.skipButton.setClick([this, &level] { _callbacks.skipLevel(level); });

    page.unlocked.add(items.createInvisibleRect(90, 56));
    page.unlocked.add(page.playButton);
    page.unlocked.setClick([this, &level] { _callbacks.playLevel(level); });
    page.unlocked.add(page.ttAndStatusBar);

    page.whole.add(page.heading);
    // The second buttons stay outside the unlocked group because they have conditions of their
    // own. Added after it, they lie over its click rectangle, so a press on them does not start
    // the level.
    for (const UiItem& part : {page.unlocked, page.locked, page.replayButton, page.skipButton})
        page.whole.add(part);
    addPage(level.number, page.whole);
    return page;
}

SkySettings LevelMenu::getSkySettingsForIndex(int index) const {
    // Level numbers count from 1 and must match the order of the pages: level 3 is at place 2.
    // Without pages there is nothing to index, and the default sky serves.
    return _pages.empty() ? SkySettingsJson::getDefault() : _pages[index - 1].level.skySettings;
}

// The shell turns to a page before the menu has the focus, and the progress may have changed by then.
void LevelMenu::setScrollIndex(int index) {
    _updateVisiblePages();
    SkyScrollMenu::setScrollIndex(index);
}

void LevelMenu::setVisibleLevelIndex(std::optional<int> index) {
    _visibleLevelIndex = index;
    _updateVisiblePages();
}

void LevelMenu::_updateVisiblePages() {
    const auto isHidden = [this](const Page& page) { return context().progress.isHidden(page.level); };
    // Counts the pages before the first hidden one. If level 4 of 5 is hidden, the count is 3, and
    // level 5 is out of reach too, hidden or not.
    const int count = int(std::ranges::find_if(_pages, isHidden) - _pages.begin());
    setItemCount(count);
    for (const Page& page : _pages) {
        const int index = page.level.number;
        // With a count of 3, a wanted index of 5 becomes 3, and page 3 alone shows. Without an
        // index each page is compared with itself, so pages 1 to 3 show, while 4 and 5 become 3
        // and fail.
        const bool isWanted = std::min(_visibleLevelIndex.value_or(index), count) == index;
        page.whole.setVisible(isWanted);
    }
}

void LevelMenu::onFocus() {
    // The count and the pages are brought up to date first, so that the base class handles the
    // focus with current values.
    _updateVisiblePages();
    for (const Page& page : _pages) _refresh(page);
    SkyScrollMenu::onFocus();
}

void LevelMenu::_refresh(const Page& page) const {
    const ProgressMgr& progress = context().progress;
    const LevelInfo& level = page.level;
    const bool locked = progress.levelIsLocked(level);
    // A locked level shows its number but does not give away its name.
    page.heading.setString(locked ? std::to_string(level.number)
                                  : fmt::format("{}  {}", level.number, level.name));
    page.locked.setVisible(locked);
    page.unlocked.setVisible(!locked);
    page.ttAndStatusBar.show(progress, level);

    const bool finished = progress.getBestTime(level).has_value();
    const bool offersReplay = finished && context().replays.hasBestTimeReplay(level);
    // A replay needs a finished level and a skip an unfinished one. The two are never offered
    // together, which lets their buttons share one place.
    const bool offersSkip =
        !finished && !locked && !progress.isSkipped(level) && progress.levelEligibleForSkip(level);
    page.replayButton.setVisible(offersReplay);
    page.skipButton.setVisible(offersSkip);
    // Play stands at 31 - 6.5 = 24.5 beside a second button, and at -6.5 when alone, which centres
    // its text and icon.
    page.playButton.setLoc((offersReplay || offersSkip ? PLAY_BESIDE_X : 0) - PLAY_ICON_SIZE / 2, BUTTONS_Y);
}

void LevelMenu::handleBackButtonPressed(InputEvent& /*event*/) {
    _callbacks.backToChapterMenu();
}

}  // namespace tovrick
