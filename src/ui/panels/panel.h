#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "framework/scene.h"
#include "ui/kit/item_factory.h"

namespace tovrick {

struct PanelCallbacks {
    std::function<void()> close;
    /// The keys.
    std::function<void()> enter;
    std::function<void()> esc;
};

/// What popups and slide-ins share: a modal scene with a list of entries, all on one position node.
class Panel : public Scene {
public:
    [[nodiscard]] double getWidth() const { return _width; }

    void handleTouchOrMouseLeft(InputEvent& event) override;
    void handleKeyDown(InputEvent& event) override;

protected:
    Panel(Framework& framework, ItemFactory& items, std::string_view layerName, double width);

    void setCallbacks(PanelCallbacks callbacks) { _callbacks = std::move(callbacks); }
    /// Asks the owner to close the panel, unless it is on its way out already.
    void requestClose() const;

    /// Hangs a finished item on the position node, over what is there.
    void addContent(const UiItem& item) const;
    /// A flat stripe across the panel, whose upper edge is at `top`. It is not added yet.
    [[nodiscard]] Stripe createPanelStripe(double top, StripeOptions options) const;

    void clearMenuItems();
    /// The panel's layout gives it its place.
    void addMenuItem(const UiItem& item);
    void addMenuTextItem(std::string_view text, const std::function<void()>& onClick);
    /// Stacks the entries downward from `first`.
    void placeMenuItems(V2 first, double step) const;
    [[nodiscard]] std::size_t menuItemCount() const { return _menuItems.size(); }

    [[nodiscard]] Framework& framework() const { return _framework; }
    [[nodiscard]] ItemFactory& items() const { return _items; }
    [[nodiscard]] vulo::Layer& getLayer() const { return *_layer; }
    [[nodiscard]] const vulo::NodeRef& getPositionNode() const { return _positionNode; }

private:
    Framework& _framework;
    ItemFactory& _items;
    double _width;
    vulo::LayerRef _layer;
    vulo::NodeRef _positionNode;
    std::vector<UiItem> _menuItems;
    PanelCallbacks _callbacks;
};

}  // namespace tovrick
