#include "ui/panels/popup_base.h"

#include "engine/scene/prop.h"
#include "framework/window_mgr.h"

namespace tovrick {
namespace {

constexpr double TILE = PopupBackground::TILE_SIZE;
constexpr Color PANEL_COLOR = Settings::menu::backgroundColorTransparentPremulti;

constexpr double ENTRY_X = 12;
constexpr double ENTRY_STEP = 11;

}  // namespace

PopupBackground::PopupBackground(ItemFactory& items, V2 size) : UiItem(items.createNode()) {
    const Rect inner{TILE - size.x / 2, 2 * TILE - size.y, size.x / 2 - TILE, 0};
    for (const V2 outward : {V2{-1, 1}, V2{1, 1}, V2{-1, -1}, V2{1, -1}}) {
        const vulo::PropRef corner = items.createImage("9-corner.png", TILE, PANEL_COLOR,
                                                       {.anchor = -outward,
                                                        .padUV = {0.01, 0.01, 0.01, 0.01},
                                                        .flipHorizontal = outward.x < 0,
                                                        .flipVertical = outward.y < 0});
        corner->setLoc(outward.x < 0 ? inner.x1 : inner.x2, outward.y < 0 ? inner.y1 : inner.y2);
        add(corner);
    }
    // The pieces are translucent, so they must meet without overlapping.
    for (const Rect& piece : {Rect{inner.x1, inner.y2, inner.x2, inner.y2 + TILE},
                              Rect{inner.x1, inner.y1 - TILE, inner.x2, inner.y1},
                              Rect{inner.x1 - TILE, inner.y1, inner.x2 + TILE, inner.y2}}) {
        add(items.createBasicRect(piece, PANEL_COLOR));
    }
}

PopupBase::PopupBase(Framework& framework, ItemFactory& items, std::string_view heading, V2 size)
    : Panel(framework, items, "popup-base-main", size.x) {
    setTransform(items.createNode());
    getPositionNode()->setParent(transform());
    getPositionNode()->setLoc(0, TILE + (WindowMgr::getRefHeight() - size.y) / 2);
    addContent(PopupBackground(items, size));

    const TextItem caption = items.createPopupHeading(size.x);
    caption.setString(heading);
    caption.setLoc(0, TILE);
    addContent(caption);
}

void PopupBase::layoutMenuItems(V2 itemOffset) const {
    placeMenuItems(itemOffset + V2{ENTRY_X, 0}, ENTRY_STEP);
}

}  // namespace tovrick
