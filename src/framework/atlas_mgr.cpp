/*
 * Serves the named frames of packed atlases as slots of quad decks. AtlasMgr parses a description
 * on the first request for a path and shares the deck from then on; an AtlasDeck gives each
 * grabbed frame a slot with texture corners and a rectangle in units. The cache entry stays null
 * until parsing and texture loading succeed, so a request that threw can be repeated.
 */
#include "framework/atlas_mgr.h"

#include "core/error.h"
#include "core/files.h"
#include "core/log.h"
#include "framework/resource_mgr.h"

namespace tovrick {
namespace {

// For an image of 200 by 100 pixels, Height gives 100 both ways, so it becomes 2 units wide and 1
// tall, while Unit gives (200, 100) and makes it 1 by 1.
V2 pixelsPerUnit(const std::variant<ScaleRef, double>& scaleRef, V2 size) {
    const auto both = [](double pixels) { return V2{pixels, pixels}; };
    if (const auto* pixels = std::get_if<double>(&scaleRef)) return both(*pixels);
    switch (std::get<ScaleRef>(scaleRef)) {
        case ScaleRef::Unit: return size;
        case ScaleRef::Height: return both(size.y);
        case ScaleRef::Width: return both(size.x);
        case ScaleRef::Max1: return both(std::max(size.x, size.y));
        case ScaleRef::Raw: break;
    }
    return both(1);
}

}  // namespace

AtlasDeck::AtlasDeck(std::string path, AtlasDescription description)
    : QuadDeck(SLOT_COUNT), _path(std::move(path)), _description(std::move(description)) {}

const AtlasFrame& AtlasDeck::_frame(std::string_view name) const {
    const auto frame = _description.frames.find(name);
    if (frame == _description.frames.end()) throw Error("No frame with name '{}' found in atlas", name);
    return frame->second;
}

Tile AtlasDeck::grabTileIndex(std::string_view frameName, const TileOptions& options) {
    const AtlasFrame& frame = _frame(frameName);
    if (_tileCount == SLOT_COUNT) {
        trace10(frameName);
        throw Error("Allocation in atlas '{}' exceeded limit {}", _path, SLOT_COUNT);
    }
    // Anchor -1 becomes 0 and anchor 0 half the size: with size (200, 100) and anchor (0, -1), the
    // origin is pixel (100, 0), the middle of the bottom edge.
    const V2 origin = frame.size * (options.anchor + 1) / 2;
    // The count is raised before it is used, so slots run from 1 to SLOT_COUNT.
    const Tile tile{++_tileCount, (frame.rect - origin) / pixelsPerUnit(options.scaleRef, frame.size)};
    setUvQuad(tile.slot, getUVQuadForFrame(frameName, options).corners());
    setRect(tile.slot, tile.rect);
    return tile;
}

std::vector<Tile> AtlasDeck::indexAllTiles(const TileOptions& options) {
    std::vector<Tile> tiles;
    for (const auto& [name, frame] : _description.frames) tiles.push_back(grabTileIndex(name, options));
    return tiles;
}

AtlasQuad AtlasDeck::getUVQuadForFrame(std::string_view frameName, const TileOptions& options) const {
    AtlasQuad quad = _frame(frameName).quad;
    // Padding comes before the flips, so the shares refer to the edges of the unflipped picture.
    quad.pad(options.padUV);
    if (options.flipHorizontal) quad.flipHorizontal();
    if (options.flipVertical) quad.flipVertical();
    return quad;
}

AtlasDeckRef AtlasMgr::getQuadDeck(std::string_view path, bool skipTexture) {
    AtlasDeckRef& deck = _decks[std::string(path)];
    if (deck) return deck;

    const std::string file = _resources.getResolutionResolvedImagePath(path);
    AtlasDescription description = AtlasDescription::parse(readFile(file), file);
    // Keeps the slash, as in "ui/" from "ui/a.script". Without one, npos + 1 wraps to 0 and the
    // folder is empty.
    const std::string folder(path.substr(0, path.rfind('/') + 1));
    vulo::TextureRef texture = skipTexture ? nullptr : _resources.getTexture(folder + description.texture);

    deck = std::make_shared<AtlasDeck>(std::string(path), std::move(description));
    deck->setTexture(std::move(texture));
    return deck;
}

}  // namespace tovrick
