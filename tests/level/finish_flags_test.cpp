/*
 * Checks where finish flags stand and how they share a layer with other props. The flags are built
 * from a level's index by refreshFromIndex, shown through setLayer and moved by update, which
 * reads the finish items' places anew. The tests look at the layer's props directly, telling poles
 * from cloths by their lack of a texture.
 */
#include "level/finish_flags.h"

#include "engine/scene/layer.h"
#include "engine/scene/prop.h"
#include "framework/camera.h"
#include "level/level_json.h"
#include "support/level_sketch.h"
#include "support/matchers.h"
#include "support/test_app.h"

namespace tovrick::test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

constexpr GridLocation ROAD{Hand::Right, 0};

/// A road with a flag at each end.
LevelIndex twoFlags() {
    return LevelJson::parseText(
               LevelSketch().ways(ROAD, {{0, 0}, {4, 0}}).finish(ROAD, {0, 0}).finish(ROAD, {4, 0}).text())
        .index;
}

// The fourth column of a glm matrix holds the translation, which is where the prop's own origin
// ends up.
V3 worldLoc(const vulo::PropRef& prop) {
    const glm::vec4 origin = prop->worldMatrix()[3];
    return {origin.x, origin.y, origin.z};
}

struct Flags : testing::Test {
    TestApp app;
    vulo::LayerRef layer = app.framework.window.create3dLayer(
        "flags", std::make_shared<Camera>(app.engine.scheduler(), app.framework.input));
    LevelIndex index = twoFlags();
    FinishFlags flags{app.framework};
};

TEST_F(Flags, StandAtTheFarCornerOfTheirItemsWhereverTheseAreAtTheUpdate) {
    flags.refreshFromIndex(index);
    flags.setLayer(layer);
    // The pole of each flag stands on the flag's base.
    const auto poles = [&] {
        std::vector<V3> locs;
        for (const vulo::PropRef& prop : layer->props()) {
            if (prop->textures().empty()) locs.push_back(worldLoc(prop));
        }
        return locs;
    };
    // Each pole is 0.15 further along both horizontal axes than its item: (4, 0) on the road is
    // (4, 0, 0) in the world and gives (4.15, 0.15, 0).
    EXPECT_THAT(poles(), ElementsAre(Near(V3{0.15, 0.15, 0}, 1e-6), Near(V3{4.15, 0.15, 0}, 1e-6)));

    // The finish item points to a const node, so the node is looked up by its id in the index to
    // move it.
    Node& last = index.nodes.at(std::get<const Node*>(index.finishItems[1])->id);
    last.loc = V2{3, 1.5};
    flags.update(0.01);
    EXPECT_THAT(poles(), ElementsAre(Near(V3{0.15, 0.15, 0}, 1e-6), Near(V3{3.15, 0.15, 1.5}, 1e-6)));
}

TEST_F(Flags, GoIntoTheirLayerOnceAndLeaveItForTheNextOnes) {
    flags.refreshFromIndex(index);
    flags.setLayer(layer);
    const std::vector<vulo::PropRef> first(layer->props().begin(), layer->props().end());
    ASSERT_EQ(first.size(), 4U) << "a cloth and a pole each";

    const auto other = std::make_shared<vulo::Prop>(app.engine.scheduler());
    layer->insertProp(other);
    flags.setLayer(layer);
    std::vector<vulo::PropRef> drawn = first;
    drawn.push_back(other);
    EXPECT_THAT(layer->props(), ElementsAreArray(drawn)) << "the flags keep their place";

    const LevelIndex oneFlag =
        LevelJson::parseText(LevelSketch().ways(ROAD, {{0, 0}, {2, 0}}).finish(ROAD, {2, 0}).text()).index;
    // The layer is not set again: the refresh itself takes out the four old props and adds two,
    // which now come after the other one.
    flags.refreshFromIndex(oneFlag);
    ASSERT_EQ(layer->props().size(), 3U);
    EXPECT_EQ(layer->props()[0], other);
    for (const vulo::PropRef& prop : first)
        EXPECT_THAT(layer->props(), testing::Not(testing::Contains(prop)));
}

}  // namespace
}  // namespace tovrick::test
