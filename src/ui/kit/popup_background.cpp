#include "ui/kit/popup_background.h"

#include "engine/engine.h"
#include "engine/scene/prop.h"
#include "engine/scene/scissor.h"
#include "ui/kit/item_factory.h"

namespace tovrick {
namespace {

constexpr double TILE = PopupBackground::getTileSize();
constexpr Color PANEL_COLOR = Settings::menu::backgroundColorTransparentPremulti;

using Column = PopupBackground::Column;
using Row = PopupBackground::Row;

/// What a piece is stretched to along one axis: one tile, or the inner area's width or height.
enum class Span { Tile, InnerWidth, InnerHeight };

struct Piece {
    std::string_view frame;
    Column column;
    Row row;
    V2 anchor;
    Span spanX;
    Span spanY;
    bool flipHorizontal = false;
    bool flipVertical = false;
};

/// The corners are one drawing of the upper right corner and its flips; the edges and the inner area are
/// white. A piece hangs beside its location by its anchor, so that the nine meet without overlapping,
/// which the translucent colour would show.
constexpr Piece PIECES[] = {
    {"9-corner.png", Column::Left, Row::Up, {1, -1}, Span::Tile, Span::Tile, true, false},
    {"9-corner.png", Column::Right, Row::Up, {-1, -1}, Span::Tile, Span::Tile},
    {"9-corner.png", Column::Left, Row::Down, {1, 1}, Span::Tile, Span::Tile, true, true},
    {"9-corner.png", Column::Right, Row::Down, {-1, 1}, Span::Tile, Span::Tile, false, true},
    {"white.png", Column::Center, Row::Up, {0, -1}, Span::InnerWidth, Span::Tile},
    {"white.png", Column::Center, Row::Down, {0, 1}, Span::InnerWidth, Span::Tile},
    {"white.png", Column::Left, Row::Up, {1, 1}, Span::Tile, Span::InnerHeight},
    {"white.png", Column::Right, Row::Up, {-1, 1}, Span::Tile, Span::InnerHeight},
    {"white.png", Column::Center, Row::Up, {0, 1}, Span::InnerWidth, Span::InnerHeight},
};

/// Shares of the frame left out, before any flip. The pieces of the middle and right-hand columns leave
/// out more at their low-x side.
constexpr Rect insetsOf(Column column) {
    return {column == Column::Left ? 0.01 : 0.1, 0.01, 0.01, 0.01};
}

}  // namespace

PopupBackground::PopupBackground(ItemFactory& items, V2 size) : UiItem(items.createNode()), _size(size) {
    const V2 inner = size - 2 * TILE;
    const auto measure = [&](Span span) {
        switch (span) {
            case Span::InnerWidth: return inner.x;
            case Span::InnerHeight: return inner.y;
            case Span::Tile: break;
        }
        return TILE;
    };
    for (const Piece& piece : PIECES) {
        const vulo::PropRef tile = items.createImage(piece.frame, 1, PANEL_COLOR,
                                                     {.anchor = piece.anchor,
                                                      .padUV = insetsOf(piece.column),
                                                      .flipHorizontal = piece.flipHorizontal,
                                                      .flipVertical = piece.flipVertical});
        tile->setScl(measure(piece.spanX), measure(piece.spanY));
        tile->setLoc(getLoc(piece.column, piece.row));
        add(tile);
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
