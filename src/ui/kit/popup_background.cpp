#include "ui/kit/popup_background.h"

#include "engine/engine.h"
#include "engine/scene/prop.h"
#include "engine/scene/scissor.h"
#include "ui/kit/item_factory.h"

namespace tovrick {
namespace {

constexpr double TILE = PopupBackground::getTileSize();
constexpr Color PANEL_COLOR = Settings::menu::backgroundColorTransparentPremulti;

}  // namespace

PopupBackground::PopupBackground(ItemFactory& items, V2 size) : UiItem(items.createNode()), _size(size) {
    for (const Row row : {Row::Up, Row::Down}) {
        for (const Column column : {Column::Left, Column::Right}) {
            const bool isLeft = column == Column::Left;
            const bool isLower = row == Row::Down;
            const vulo::PropRef corner =
                items.createImage("9-corner.png", TILE, PANEL_COLOR,
                                  {.anchor = {isLeft ? 1.0 : -1.0, isLower ? 1.0 : -1.0},
                                   .padUV = {0.01, 0.01, 0.01, 0.01},
                                   .flipHorizontal = isLeft,
                                   .flipVertical = isLower});
            corner->setLoc(getLoc(column, row));
            add(corner);
        }
    }
    // The pieces are translucent, so they must meet without overlapping.
    const Rect inner = Rect::fromV2s(getLoc(Column::Left, Row::Down), getLoc(Column::Right, Row::Up));
    const auto [left, bottom, right, top] = inner;
    for (const Rect& piece :
         {Rect{left, top, right, top + TILE}, Rect{left, bottom - TILE, right, bottom},
          Rect{left - TILE, bottom, left, top}, Rect{right, bottom, right + TILE, top}, inner}) {
        add(items.createBasicRectRaw(piece, PANEL_COLOR));
    }
}

V2 PopupBackground::getLoc(Column column, Row row) const {
    return (_size / 2 - TILE) * V2{double(column), double(row)};
}

vulo::ScissorRef PopupBackground::createCaptionScissorRect(vulo::Engine& engine) const {
    auto scissor = engine.make<vulo::Scissor>(Rect{-100, TILE, 100, 100});
    scissor->setParent(node());
    return scissor;
}

}  // namespace tovrick
