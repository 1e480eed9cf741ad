#include "ui/kit/popup_background.h"

#include "engine/scene/layer.h"
#include "engine/scene/prop.h"
#include "ui_rig.h"

namespace tovrick::test {
namespace {

/// Where a corner of the tile's quad samples its frame, in shares of the frame from its top left.
V2 shareOfFrame(V2 uv, const vulo::UvQuad& frame) {
    return (uv - frame[0]) / (frame[2] - frame[0]);
}

// A panel of 100 by 72 has an inner area of 80 by 52 whose top edge runs along y = 0.
TEST(PopupBackground, NineTilesMeetEdgeToEdgeAndSampleTheirFramesInsetAsDrawn) {
    const struct {
        std::string_view frame;
        Rect rect;
        /// Of the tile's top left and bottom right corner on screen.
        V2 topLeftUv;
        V2 bottomRightUv;
    } cases[] = {
        // The corners: upper left and right, lower left and right. Insets come before the flips.
        {"9-corner.png", {-50, 0, -40, 10}, {0.99, 0.01}, {0.01, 0.99}},
        {"9-corner.png", {40, 0, 50, 10}, {0.1, 0.01}, {0.99, 0.99}},
        {"9-corner.png", {-50, -62, -40, -52}, {0.99, 0.99}, {0.01, 0.01}},
        {"9-corner.png", {40, -62, 50, -52}, {0.1, 0.99}, {0.99, 0.01}},
        // The edges: top, bottom, left, right; then the inner area.
        {"white.png", {-40, 0, 40, 10}, {0.1, 0.01}, {0.99, 0.99}},
        {"white.png", {-40, -62, 40, -52}, {0.1, 0.01}, {0.99, 0.99}},
        {"white.png", {-50, -52, -40, 0}, {0.01, 0.01}, {0.99, 0.99}},
        {"white.png", {40, -52, 50, 0}, {0.1, 0.01}, {0.99, 0.99}},
        {"white.png", {-40, -52, 40, 0}, {0.1, 0.01}, {0.99, 0.99}},
    };
    UiRig rig;
    const AtlasDeckRef deck = rig.framework.atlases.getQuadDeck(AtlasMgr::MAIN_ATLAS);
    const vulo::LayerRef layer = rig.framework.window.create2dLayer("panel");
    PopupBackground(rig.items, {100, 72}).insertProps(*layer);

    const std::span<const vulo::PropRef> tiles = layer->props();
    ASSERT_EQ(tiles.size(), std::size(cases));
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const auto& [frame, rect, topLeftUv, bottomRightUv] = cases[i];
        SCOPED_TRACE(fmt::format("tile {}", i + 1));
        const vulo::Prop& tile = *tiles[i];
        const vulo::Quad& quad = tile.quads().quads.front();
        const V3 low = tile.modelToWorld({quad.rect.x1, quad.rect.y1, 0});
        const V3 high = tile.modelToWorld({quad.rect.x2, quad.rect.y2, 0});
        EXPECT_THAT((V2{low.x, low.y}), Near(rect.dnL(), 1e-9));
        EXPECT_THAT((V2{high.x, high.y}), Near(rect.upR(), 1e-9));

        const vulo::UvQuad whole = deck->getUVQuadForFrame(frame).corners();
        EXPECT_THAT(shareOfFrame(quad.uv[0], whole), Near(topLeftUv, 1e-6));
        EXPECT_THAT(shareOfFrame(quad.uv[2], whole), Near(bottomRightUv, 1e-6));
        EXPECT_EQ(tile.color(), Settings::menu::backgroundColorTransparentPremulti);
    }
}

}  // namespace
}  // namespace tovrick::test
