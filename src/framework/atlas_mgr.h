#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "framework/atlas_description.h"

namespace tovrick {

class ResourceMgr;

/// Which measure of a frame's source image becomes one unit.
enum class ScaleRef {
    Unit,  ///< Both its width and its height.
    Height,
    Width,
    Max1,  ///< The larger of the two.
    Raw,   ///< A pixel.
};

struct TileOptions {
    /// The point of the image, from -1 to 1 both ways, that lies at the origin.
    V2 anchor;
    /// Or a number of pixels to the unit.
    std::variant<ScaleRef, double> scaleRef = ScaleRef::Height;
    /// Shares to leave out at the edges, so that a piece which butts against another has no soft rim.
    Rect padUV;
    bool flipHorizontal = false;
    bool flipVertical = false;

    friend bool operator==(const TileOptions&, const TileOptions&) = default;
};

struct Tile {
    int slot = 0;
    Rect rect;
};

/// The quad deck of one atlas. Slots are claimed for good, so whoever needs one often keeps it.
class AtlasDeck : public vulo::QuadDeck {
public:
    static constexpr int SLOT_COUNT = 256;

    AtlasDeck(std::string path, AtlasDescription description);

    Tile grabTileIndex(std::string_view frameName, const TileOptions& options = {});
    /// A slot for every frame, in the order of their names.
    std::vector<Tile> indexAllTiles(const TileOptions& options = {});
    /// Claims no slot.
    [[nodiscard]] AtlasQuad getUVQuadForFrame(std::string_view frameName,
                                              const TileOptions& options = {}) const;
    /// Null on a deck that was made without one, until its user sets it.
    [[nodiscard]] const vulo::TextureRef& getTexture() const { return texture(); }
    [[nodiscard]] int getTileCount() const { return _tileCount; }

private:
    [[nodiscard]] const AtlasFrame& _frame(std::string_view name) const;

    std::string _path;
    AtlasDescription _description;
    int _tileCount = 0;
};

using AtlasDeckRef = std::shared_ptr<AtlasDeck>;

/// Serves one deck for every atlas.
class AtlasMgr {
public:
    /// Every image of the interface, and the runner's and the flag's.
    static constexpr std::string_view MAIN_ATLAS = "main-atlas.script";

    explicit AtlasMgr(ResourceMgr& resources) : _resources(resources) {}

    /// `path` is below the images folder. Whether a texture is loaded is up to the first call.
    AtlasDeckRef getQuadDeck(std::string_view path, bool skipTexture = false);

private:
    ResourceMgr& _resources;
    std::map<std::string, AtlasDeckRef, std::less<>> _decks;
};

}  // namespace tovrick
