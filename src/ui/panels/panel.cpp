/*
 * Gives panels their input handling and their list of entries. Items join through addContent,
 * which ties them to the position node and the layer, so moving that node moves them together.
 * Entries are also remembered, so that they can be cleared and rebuilt; adding one does not place
 * it, and a layout call must follow.
 */
#include "ui/panels/panel.h"

#include "engine/scene/node.h"
#include "framework/framework.h"

namespace tovrick {
namespace {

/// Takes a copy, since the callback may prime the panel anew.
void call(std::function<void()> callback) {
    if (callback) callback();
}

}  // namespace

Panel::Panel(Framework& framework, ItemFactory& items, std::string_view layerName, double width)
    : Scene({.modal = true}),
      _framework(framework),
      _items(items),
      _width(width),
      _layer(addFadeLayer(framework.window.create2dLayer(layerName))),
      _positionNode(items.createNode()) {}

void Panel::handleTouchOrMouseLeft(InputEvent& event) {
    // A touch that has moved counts as a drag, not a tap.
    if (!event.hasMoved) _framework.input.invokePropClickScene(*this, event);
}

void Panel::handleKeyDown(InputEvent& event) {
    if (_framework.input.isKey(event, Key::Enter)) call(_callbacks.enter);
    if (_framework.input.isKey(event, Key::Esc)) call(_callbacks.esc);
}

void Panel::requestClose() const {
    // Popped or replaced, it stays stacked until the transition ends, but is no longer where that leads.
    if (_framework.director.getTopScene() == this) call(_callbacks.close);
}

void Panel::addContent(const UiItem& item) const {
    item.node()->setParent(_positionNode);
    item.insertProps(*_layer);
}

Stripe Panel::createPanelStripe(double top, StripeOptions options) const {
    options.width = _width;
    options.flat = true;
    Stripe stripe = _items.createStripe(options);
    // A stripe is placed by its middle: a top of -18.5 and a height of 10.5 give -23.75.
    stripe.setLoc(0, top - options.height / 2);
    return stripe;
}

void Panel::clearMenuItems() {
    // Once the list is cleared, nothing here could take these props off the layer, so they must go
    // first.
    for (const UiItem& item : _menuItems) item.removeProps(*_layer);
    _menuItems.clear();
}

void Panel::addMenuItem(const UiItem& item) {
    addContent(_menuItems.emplace_back(item));
}

void Panel::addMenuTextItem(std::string_view text, const std::function<void()>& onClick) {
    const UiItem entry = _items.createMenuText(_width, text);
    entry.setClick(onClick);
    addMenuItem(entry);
}

void Panel::placeMenuItems(V2 first, double step) const {
    for (std::size_t i = 0; i < _menuItems.size(); ++i)
        _menuItems[i].setLoc(first.x, first.y - double(i) * step);
}

}  // namespace tovrick
