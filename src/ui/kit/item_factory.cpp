// The factory's images and rectangles. Its texts, buttons and bars have a file each.
#include "ui/kit/item_factory.h"

#include "engine/scene/prop.h"
#include "framework/framework.h"

namespace tovrick {
namespace {

/// Only the inside of the white frame is sampled, so that rectangles have hard edges.
constexpr TileOptions SOLID = {.scaleRef = ScaleRef::Unit, .padUV = {0.2, 0.2, 0.2, 0.2}};

constexpr double DOT_SIZE = 2.5;
constexpr double LOCK_SIZE = 16.56;
constexpr double MOVIE_BORDER_WIDTH = 2.5;

// An icon without a case of its own ends up with the skip picture. With no default label,
// compilers can still warn when a new icon is not handled.
std::string_view frameOf(Icon icon) {
    switch (icon) {
        case Icon::PlayArrow: return "play-arrow.png";
        case Icon::Browse: return "browse-icon.png";
        case Icon::Tutorial: return "tutorial-icon.png";
        case Icon::Skip: break;
    }
    return "skip-icon.png";
}

}  // namespace

ItemFactory::ItemFactory(Framework& framework)
    : _framework(framework),
      _window(framework.window),
      _deck(framework.atlases.getQuadDeck(AtlasMgr::MAIN_ATLAS)) {}

vulo::NodeRef ItemFactory::createNode(V2 loc, vulo::NodeRef parent) const {
    auto node = _framework.engine.make<vulo::Node>();
    node->setLoc(loc);
    node->setParent(std::move(parent));
    return node;
}

// Claims a deck slot once for each pair of frame and options, and gives every caller a new prop on
// it. Colour, scale and place therefore belong to the one prop, while the slot is shared.
vulo::PropRef ItemFactory::getAtlasProp(std::string_view frameName, const TileOptions& options) {
    const auto [first, last] = _slots.equal_range(frameName);
    auto claimed =
        std::find_if(first, last, [&](const auto& entry) { return entry.second.options == options; });
    // One frame can have several entries, one for each set of options. The end of its range may be
    // another frame's entry, so it is only compared and never read.
    if (claimed == last) {
        claimed =
            _slots.emplace(frameName, ClaimedSlot{options, _deck->grabTileIndex(frameName, options).slot});
    }
    auto prop = _framework.engine.make<vulo::Prop>();
    prop->setQuad(_deck, claimed->second.slot);
    return prop;
}

vulo::PropRef ItemFactory::createImage(std::string_view frameName, double scale, const Color& color,
                                       const TileOptions& options) {
    vulo::PropRef prop = getAtlasProp(frameName, options);
    prop->setScl(scale, scale);
    prop->setColor(color);
    return prop;
}

vulo::PropRef ItemFactory::_createIcon(Icon icon, double size, const Color& color) {
    return createImage(frameOf(icon), size, color);
}

vulo::PropRef ItemFactory::createBasicRect(double width, double height, const Color& color) {
    return createBasicRectRaw(Rect::fromSize(width, height), color);
}

vulo::PropRef ItemFactory::createBasicRectRaw(const Rect& rect, const Color& color) {
    vulo::PropRef prop = getAtlasProp("white.png", SOLID);
    // The tile is one unit in size and sits around the prop's location, so the middle of the
    // rectangle places it and the scale is its size: corners (10, 20) and (30, 60) give location
    // (20, 40) and scale 20 by 40.
    prop->setLoc((rect.dnL() + rect.upR()) / 2);
    prop->setScl(rect.width(), rect.height());
    prop->setColor(color);
    return prop;
}

// With both faces culled nothing is drawn, but the prop keeps its location and size like any other
// rectangle.
vulo::PropRef ItemFactory::createInvisibleRect(double width, double height) {
    vulo::PropRef prop = createBasicRect(width, height, Color::black);
    prop->setRenderState({.cull = vulo::Cull::All});
    return prop;
}

vulo::PropRef ItemFactory::getDot() {
    return createImage("dot.png", DOT_SIZE, Settings::menu::greyedOutColorPremulti);
}

vulo::PropRef ItemFactory::createLock() {
    return createImage("level-lock.png", LOCK_SIZE, Settings::menu::backgroundColor,
                       {.scaleRef = ScaleRef::Max1});
}

vulo::PropRef ItemFactory::createVuloLogoProp() {
    return getAtlasProp("vulo-logo.png");
}

// The width is snapped to whole pixels first, and the same snapped value goes into the result, so
// that it agrees with the bars as drawn.
MovieBorder ItemFactory::createMovieBorder() {
    const double width = _window.snapToPixel(MOVIE_BORDER_WIDTH);
    const auto [left, bottom, right, top] = _window.getRefRect();
    MovieBorder border{createGroup(), width};
    // The side bars stop one width short of the top and bottom ones, so no corner is covered
    // twice, which would show with a translucent colour. In an area of 480 by 320 with width 2.5,
    // the left bar runs from 2.5 to 317.5 in height, and the top bar spans all 480 above it.
    for (const Rect& bar : {Rect{left, bottom + width, left + width, top - width},
                            Rect{right - width, bottom + width, right, top - width},
                            Rect{left, top - width, right, top}, Rect{left, bottom, right, bottom + width}}) {
        border.add(createBasicRectRaw(bar, Settings::menu::movieBorderColor));
    }
    return border;
}

}  // namespace tovrick
