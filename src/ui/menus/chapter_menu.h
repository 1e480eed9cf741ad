#pragma once

#include <functional>
#include <vector>

#include "ui/menus/sky_scroll_menu.h"
#include "ui/menus/summaries.h"

namespace tovrick {

struct Chapter;

/// A page for each chapter.
class ChapterMenu : public SkyScrollMenu {
public:
    struct Callbacks {
        std::function<void(int chapterIndex)> goToChapter;
        std::function<void()> backToMainMenu;
    };

    ChapterMenu(MenuContext context, Callbacks callbacks);

    void onFocus() override;
    void handleBackButtonPressed(InputEvent& event) override;

private:
    struct Page {
        int chapterIndex;
        /// Everything that shows, or takes clicks, only while the chapter is open.
        UiItem unlocked;
        UiItem locked;
        ChapterSummary ttAndStatusBar;
    };

    [[nodiscard]] SkySettings getSkySettingsForIndex(int index) const override;
    [[nodiscard]] Page _buildPage(const Chapter& chapter);

    Callbacks _callbacks;
    std::vector<Page> _pages;
};

}  // namespace tovrick
