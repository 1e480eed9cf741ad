#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "ui/menus/sky_scroll_menu.h"
#include "ui/menus/summaries.h"

namespace tovrick {

struct Chapter;

/// A page for each level of one chapter. The page of a hidden level can be neither reached nor shown.
class LevelMenu : public SkyScrollMenu {
public:
    struct Callbacks {
        std::function<void(const LevelInfo&)> playLevel;
        std::function<void(const LevelInfo&)> skipLevel;
        std::function<void(const LevelInfo&)> playBestReplay;
        std::function<void()> backToChapterMenu;
    };

    LevelMenu(MenuContext context, const Chapter& chapter, Callbacks callbacks);

    void setScrollIndex(int index) override;
    /// Shows only this page, or the nearest that there is. With no index it shows them all again.
    void setVisibleLevelIndex(std::optional<int> index = {});

    void onFocus() override;
    void handleBackButtonPressed(InputEvent& event) override;

private:
    struct Page {
        const LevelInfo& level;
        UiItem whole;
        TextItem heading;
        /// Everything that shows, or takes clicks, only while the level is open.
        UiItem unlocked;
        UiItem locked;
        LevelSummary ttAndStatusBar;
        UiItem playButton;
        UiItem replayButton;
        UiItem skipButton;
    };

    [[nodiscard]] SkySettings getSkySettingsForIndex(int index) const override;
    [[nodiscard]] Page _buildPage(const LevelInfo& level);
    void _refresh(const Page& page) const;
    void _updateVisiblePages();

    Callbacks _callbacks;
    std::vector<Page> _pages;
    std::optional<int> _visibleLevelIndex;
};

}  // namespace tovrick
