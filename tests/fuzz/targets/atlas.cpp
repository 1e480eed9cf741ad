/*
 * Feeds atlas descriptions to the parser and places every frame of an accepted one, which must
 * give a tile of finite size.
 */
#include "framework/atlas_mgr.h"
#include "fuzz/fuzz_target.h"

namespace tovrick::fuzz {
namespace {

struct AtlasTarget : FuzzTarget {
    bool tryFile(std::string_view contents) override {
        const auto atlas = unlessRefused([&] { return AtlasDescription::parse(contents, "atlas"); });
        if (!atlas) return false;

        for (const auto& [name, frame] : atlas->frames) {
            // A deck per frame, so that a file with many frames does not run out of slots.
            AtlasDeck deck("atlas", {.frames = {{name, frame}}});
            const Tile tile = deck.grabTileIndex(name, {.scaleRef = ScaleRef::Max1});
            require(std::isfinite(tile.rect.size().lenSq()), "every tile has a finite size");
        }
        return true;
    }
};

}  // namespace

FuzzTargetRef atlasTarget() {
    return std::make_unique<AtlasTarget>();
}

}  // namespace tovrick::fuzz
