/*
 * Builds a page for each chapter in the constructor, with a heading, a subtitle and two groups of
 * which one shows at a time: the open chapter's button and summary, or the lock notice. Each focus
 * reads the progress again and switches between the groups. Clicks and the back button leave
 * through the callbacks, and the sky of a page is taken from one of the chapter's levels.
 */
#include "ui/menus/chapter_menu.h"

#include "core/error.h"
#include "engine/scene/prop.h"
#include "level/level_mgr.h"
#include "progress/progress_mgr.h"
#include "ui/kit/item_factory.h"

namespace tovrick {
namespace {

constexpr double HEADING_Y = 22.5;
constexpr double SUBTITLE_Y = 8.5;
constexpr double SUMMARY_Y = -18;
constexpr double PLAY_Y = -37;
constexpr double PLAY_ICON_SIZE = 13;

Stripe createSubtitle(ItemFactory& items, const Chapter& chapter) {
    Stripe stripe =
        items.createStripe({.width = 80, .height = 8, .fontSize = 5.6, .color = Settings::menu::silverColor});
    stripe.setString(fmt::format("\"{}\"", chapter.subTitle));
    stripe.setLoc(0, SUBTITLE_Y);
    return stripe;
}

}  // namespace

ChapterMenu::ChapterMenu(MenuContext context, Callbacks callbacks)
    : SkyScrollMenu(std::move(context)), _callbacks(std::move(callbacks)) {
    for (const Chapter& chapter : Settings::chapters) _pages.push_back(_buildPage(chapter));
    setItemCount(int(_pages.size()));
    addUpArrow("Start", _callbacks.backToMainMenu);
}

ChapterMenu::Page ChapterMenu::_buildPage(const Chapter& chapter) {
    ItemFactory& items = context().items;
    Page page{.chapterIndex = chapter.index,
              .unlocked = items.createGroup(),
              .locked = createLockNotice(items),
              .ttAndStatusBar = ChapterSummary(items)};
    page.locked.setLoc(0, SUMMARY_Y);
    page.ttAndStatusBar.setLoc(0, SUMMARY_Y);

    const UiItem play = items.createTextWithIcon(
        "Play", Icon::PlayArrow, {.textWidth = 20, .fontSize = 11, .iconSize = PLAY_ICON_SIZE});
    // Its text and icon together are centred.
    play.setLoc(-PLAY_ICON_SIZE / 2, PLAY_Y);
    // Widens the area that takes the click beyond the button. It goes in first, so that the button
    // is drawn over it.
    page.unlocked.add(items.createInvisibleRect(90, 60));
    page.unlocked.add(play);
    // Captures the index by value, and not the page, which is a local that is handed on to the
    // list. The menu itself is captured by address and must stay where it is.
    page.unlocked.setClick([this, index = chapter.index] { _callbacks.goToChapter(index); });
    page.unlocked.add(page.ttAndStatusBar);

    const TextItem heading = items.createBigHeading();
    heading.setString(chapter.title);
    heading.setLoc(0, HEADING_Y);

    UiItem whole = items.createGroup();
    whole.add(heading);
    whole.add(createSubtitle(items, chapter));
    whole.add(page.unlocked);
    whole.add(page.locked);
    // The page doesn't keep the whole group. Its own items are handles to the same nodes, so what
    // onFocus changes on them shows here too.
    addPage(chapter.index, whole);
    return page;
}

SkySettings ChapterMenu::getSkySettingsForIndex(int index) const {
    const auto levels = context().levels.getLevelInfoListForChapter(index);
    // Both indices count from 1: chapter 2 is at place 1 of the settings, and a skyLevelIndex of 3
    // picks levels[2]. An index equal to the number of levels is thus still valid.
    const int skyLevelIndex = Settings::chapters[index - 1].skyLevelIndex;
    if (skyLevelIndex > std::ssize(levels)) throw Error("Invalid skyLevelIndex for chapter");
    return levels[skyLevelIndex - 1].skySettings;
}

void ChapterMenu::onFocus() {
    SkyScrollMenu::onFocus();
    const ProgressMgr& progress = context().progress;
    for (const Page& page : _pages) {
        const bool locked = progress.chapterIsLocked(page.chapterIndex);
        page.locked.setVisible(locked);
        page.unlocked.setVisible(!locked);
        // The summary hangs in the unlocked group, so on a locked page it can't be seen and needs
        // no update.
        if (!locked)
            page.ttAndStatusBar.show(progress,
                                     context().levels.getLevelInfoListForChapter(page.chapterIndex));
    }
}

void ChapterMenu::handleBackButtonPressed(InputEvent& /*event*/) {
    _callbacks.backToMainMenu();
}

}  // namespace tovrick
