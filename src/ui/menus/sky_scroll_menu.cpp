#include "ui/menus/sky_scroll_menu.h"

#include "engine/scene/layer.h"
#include "engine/scene/viewport.h"
#include "framework/framework.h"
#include "sky/sky.h"
#include "sky/sky_settings_json.h"
#include "ui/kit/item_factory.h"

namespace tovrick {
namespace {

/// Within this many pages of a page, the sky is that page's alone.
constexpr double PURE_SKY_RANGE = 0.3;
/// In pages a second. Faster pages show no arrows, and a tap on them only catches them.
constexpr double ARROW_SPEED_LIMIT = 0.1;
constexpr double CLICK_SPEED_LIMIT = 0.3;

}  // namespace

SkyScrollMenu::SkyScrollMenu(MenuContext context)
    : Scene({.fullscreen = true}),
      _context(std::move(context)),
      _viewport(_context.framework.window.createViewport()),
      _scrollingLayer(
          addFadeLayer(_context.framework.window.create2dLayer("sky-scroll-scrolling", _viewport))),
      _staticLayer(addFadeLayer(_context.framework.window.create2dLayer("sky-scroll-static"))),
      _staticNoFadeLayer(addLayer(_context.framework.window.create2dLayer("sky-scroll-static-nofade"))),
      _leftArrow(_context.items.createScrollArrow(Side::Left)),
      _rightArrow(_context.items.createScrollArrow(Side::Right)),
      _scroll({.getOffset = [this] { return _offset; },
               .setOffset =
                   [this](double offset) {
                       _movePages(offset);
                       _blendSky();
                   },
               .setScrollIndex = [this](int index) { _onScrollRest(index); }}) {
    setTransform(_context.items.createNode());
    _leftArrow.setClick([this] { _scroll.arrowScroll(-1, _now()); });
    _rightArrow.setClick([this] { _scroll.arrowScroll(1, _now()); });
    _addFixedItem(_leftArrow);
    _addFixedItem(_rightArrow);
    _updateArrows();
}

void SkyScrollMenu::setItemCount(int count) {
    _itemCount = std::max(count, 1);
    _updateArrows();
}

vulo::Layer& SkyScrollMenu::getScrollingLayer() const {
    return *_scrollingLayer;
}

void SkyScrollMenu::addPage(int index, const UiItem& page) {
    page.node()->setParent(_getBaseNodeForIndex(index));
    page.insertProps(*_scrollingLayer);
}

vulo::NodeRef SkyScrollMenu::_getBaseNodeForIndex(int index) const {
    return _context.items.createNode({_context.framework.window.getRefWidth() * (index - 1), 0}, transform());
}

void SkyScrollMenu::addUpArrow(std::string_view caption, const std::function<void()>& onClick) {
    const UiItem arrow = _context.items.createUpMenuArrow(caption);
    arrow.setClick(onClick);
    _addFixedItem(arrow);
}

void SkyScrollMenu::_addFixedItem(const UiItem& item) {
    item.node()->setParent(transform());
    item.insertProps(*_staticLayer);
}

void SkyScrollMenu::update(double dt) {
    _context.sky.update(dt);
    _scroll.update(_now(), _itemCount);
    _scrollingSpeed = std::abs(_offset - _lastOffset) / Director::getTargetDt();
    _lastOffset = _offset;
    _updateArrows();
}

// Releases are dropped during transitions, and go to a panel once it is up: a drag that is still
// followed here has lost its release, and would otherwise make the next one jump.
void SkyScrollMenu::onFocus() {
    _tap.reset();
    _scroll.abandonDrag(_now(), _itemCount);
}

// The pages stop where they are, and are put on the nearest page: the menu would otherwise come back
// between two pages, with no arrows and the sky of one of them.
void SkyScrollMenu::onUnfocus() {
    _scroll.cancelAnimation();
    _restOn(int(math::round(_offset)) + 1);
}

void SkyScrollMenu::handleTouchOrMouseLeft(InputEvent& event) {
    if (event.eventType == InputEvent::Type::Down) _tap = {.scrollingSpeedOnDown = _scrollingSpeed};
    _feedScroll(event);
    // A finger that went down before another opened a panel still comes here.
    if (_tap && _context.framework.director.getTopScene() == this) _offerClick(event, *_tap);
    if (event.eventType == InputEvent::Type::Up) _tap.reset();
}

void SkyScrollMenu::handleMouseMove(InputEvent& event) {
    if (event.leftDown) _feedScroll(event);
}

void SkyScrollMenu::_feedScroll(const InputEvent& event) {
    if (event.hasMoved) _tap.reset();
    const double x = _staticLayer->windowToWorld(event.loc).x;
    _scroll.touch(event, -x / _context.framework.window.getRefWidth(), _now(), _itemCount);
}

void SkyScrollMenu::_offerClick(InputEvent& event, Tap tap) {
    InputMgr& input = _context.framework.input;
    for (const vulo::LayerRef& layer : {_context.settingsButtonLayer, _staticNoFadeLayer, _staticLayer}) {
        if (input.invokePropClickLayer(layer, event)) return;
    }
    if (tap.scrollingSpeedOnDown < CLICK_SPEED_LIMIT) input.invokePropClickLayer(_scrollingLayer, event);
}

// The shell turns to the next level's page after a skip, and that page may be hidden.
void SkyScrollMenu::_restOn(int index) {
    _lastScrollIndex = std::clamp(index, 1, _itemCount);
    _lastOffset = _lastScrollIndex - 1;
    _scrollingSpeed = 0;
    _movePages(_lastOffset);
}

void SkyScrollMenu::_onScrollRest(int index) {
    const bool isNewPage = index != _lastScrollIndex;
    _restOn(index);
    if (isNewPage && _ownsSky()) _context.sky.recreateClouds(/*fade=*/true);
}

void SkyScrollMenu::_movePages(double offset) {
    _offset = offset;
    _viewport->offset = {-2 * offset, 0};
    _updateArrows();
}

void SkyScrollMenu::_blendSky() {
    if (!_ownsSky()) return;
    const double offset = math::clamp(_offset, 0, _itemCount - 1);
    const int lower = int(offset);
    const double factor = math::interpolationFactor(offset - lower, PURE_SKY_RANGE, 1 - PURE_SKY_RANGE);
    if (factor == 0 || factor == 1)
        return _context.sky.setSkySettings(getSkySettingsForIndex(lower + int(factor) + 1));

    _context.sky.setSkySettings(
        SkySettingsJson::fade(getSkySettingsForIndex(lower + 1), getSkySettingsForIndex(lower + 2), factor));
}

/// Pages may still be moving when the menu leaves, and the sky is fading to the next screen's by then.
bool SkyScrollMenu::_ownsSky() const {
    const Scene* top = _context.framework.director.getTopScene();
    return top == this || (top && !top->isFullscreen());
}

void SkyScrollMenu::_updateArrows() {
    // A tap that wobbles moves the pages by a hair, and must still find its arrow.
    if (_tap) return;
    const bool isAtRest = math::almostInt(_offset) && _scrollingSpeed < ARROW_SPEED_LIMIT;
    const int index = int(math::round(_offset)) + 1;
    _leftArrow.setVisible(isAtRest && index > 1);
    _rightArrow.setVisible(isAtRest && index < _itemCount);
}

double SkyScrollMenu::_now() const {
    return _context.framework.engine.deviceTime();
}

}  // namespace tovrick
