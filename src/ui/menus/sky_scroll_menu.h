#pragma once

#include <optional>

#include "framework/scene.h"
#include "sky/sky_settings.h"
#include "ui/kit/ui_item.h"
#include "ui/menus/level_scroll.h"
#include "ui/menus/menu_context.h"

namespace tovrick {

/// A row of pages, counted from 1, with a sky that blends from one page's to the next as they move.
class SkyScrollMenu : public Scene {
public:
    /// Of the page that it last came to rest on.
    [[nodiscard]] SkySettings getSkySettings() const { return getSkySettingsForIndex(_lastScrollIndex); }
    [[nodiscard]] int getScrollIndex() const { return _lastScrollIndex; }
    /// Jumps to a page, or to the nearest that there is. The sky is left alone, and so is a running
    /// animation, which still comes to rest on its own page.
    virtual void setScrollIndex(int index) { _restOn(index); }

    void update(double dt) override;
    void onFocus() override;
    void onUnfocus() override;
    void handleTouchOrMouseLeft(InputEvent& event) override;
    void handleMouseMove(InputEvent& event) override;

protected:
    explicit SkyScrollMenu(MenuContext context);

    /// The index is in 1..getItemCount().
    [[nodiscard]] virtual SkySettings getSkySettingsForIndex(int index) const = 0;

    void setItemCount(int count);
    /// At least 1.
    [[nodiscard]] int getItemCount() const { return _itemCount; }
    /// Puts a finished page in its place in the row.
    void addPage(int index, const UiItem& page);
    void addUpArrow(std::string_view caption, const std::function<void()>& onClick);
    /// The layer of the pages, which the viewport's offset scrolls.
    [[nodiscard]] vulo::Layer& getScrollingLayer() const;
    [[nodiscard]] const MenuContext& context() const { return _context; }

private:
    /// A press that began on this menu and is still a tap.
    struct Tap {
        double scrollingSpeedOnDown;
    };

    [[nodiscard]] vulo::NodeRef _getBaseNodeForIndex(int index) const;
    void _addFixedItem(const UiItem& item);
    void _feedScroll(const InputEvent& event);
    void _offerClick(InputEvent& event, Tap tap);
    void _restOn(int index);
    void _onScrollRest(int index);
    void _movePages(double offset);
    void _blendSky();
    [[nodiscard]] bool _ownsSky() const;
    void _updateArrows();
    [[nodiscard]] double _now() const;

    MenuContext _context;
    vulo::ViewportRef _viewport;
    vulo::LayerRef _scrollingLayer;
    vulo::LayerRef _staticLayer;
    /// What it holds keeps its look through a transition.
    vulo::LayerRef _staticNoFadeLayer;
    UiItem _leftArrow;
    UiItem _rightArrow;
    LevelScroll _scroll;

    int _itemCount = 1;
    int _lastScrollIndex = 1;
    double _offset = 0;
    double _lastOffset = 0;
    /// In pages a second.
    double _scrollingSpeed = 0;
    std::optional<Tap> _tap;
};

}  // namespace tovrick
