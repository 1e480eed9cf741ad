/*
 * Tests nodes, seeks, prop order and hit testing without rasterising anything. Places are checked
 * through `modelToWorld()`, which has to notice changes anywhere above a node. Seeks move on only
 * when a test calls `scheduler.update()`, so time is exact. Hits start from window pixels and pass
 * through the viewport and the layer to each prop's bounds.
 */
#include "engine/stage.h"
#include "support/matchers.h"

namespace vulo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using tovrick::test::Fails;
using tovrick::test::Near;

struct SceneGraph : testing::Test, Stage {
    SceneGraph() : Stage(false) {}

    // Takes window pixels; the hits come back topmost first.
    [[nodiscard]] std::vector<PropRef> at(double x, double y) const {
        std::vector<PropRef> found;
        layer->propsAt({x, y}, found);
        return found;
    }

    NodeRef node = make<Node>();
};

TEST_F(SceneGraph, ANodeIsScaledAndTurnedAboutItsPivotAndThenPlaced) {
    node->setPiv({0, 0, -6});
    node->setRot({55, 0, -45});
    node->setLoc(0, 0, 1);
    // The origin lies 6 above the pivot. The turn about x comes first and leaves 6 * cos 55 =
    // 3.441 of height, the turn about z then swings the rest round, and `loc` adds 1.
    EXPECT_THAT(node->modelToWorld({}), Near(V3{-3.475, -3.475, 4.441}, 1e-3));

    node->setPiv({1, 0, 0});
    node->setScl(2, 3);
    node->setRot({0, 0, 90});
    // Less the pivot the point is (1, 1), scaled (2, 3), turned (-3, 2), and then `loc` adds the 1
    // in z.
    EXPECT_THAT(node->modelToWorld({2, 1, 0}), Near(V3{-3, 2, 1}, 1e-5));
}

TEST_F(SceneGraph, WorldPlacesFollowEveryChangeAbove) {
    const NodeRef parent = make<Node>();
    const NodeRef root = make<Node>();
    node->setParent(parent);
    parent->setParent(root);
    node->setLoc(1, 0);
    EXPECT_EQ(node->modelToWorld({}), (V3{1, 0, 0}));

    root->setScl(10, 10);
    // Asking the parent first refreshes it. The node must still see that its own cached place is
    // out of date.
    EXPECT_EQ(parent->modelToWorld({1, 1, 0}), (V3{10, 10, 0}));
    EXPECT_EQ(node->modelToWorld({}), (V3{10, 0, 0})) << "though its parent was brought up to date first";

    const NodeRef other = make<Node>();
    other->setLoc(0, 5);
    parent->setParent(other);
    EXPECT_EQ(node->modelToWorld({}), (V3{1, 5, 0}));
    node->setParent(nullptr);
    EXPECT_EQ(node->modelToWorld({}), (V3{1, 0, 0}));

    // `other` is already above `parent`, so this would close a loop.
    EXPECT_THAT([&] { other->setParent(parent); }, Fails("inherit from itself"));
}

TEST_F(SceneGraph, SeeksEaseToTheirTargets) {
    node->setLoc(10, 0);
    const Action move = node->seekLoc({20, 0, 0}, 1, Ease::Linear);
    node->seekRot({0, 0, 90}, 1, Ease::Flat);
    node->seekColor(Color::transparent, 0.5, Ease::Linear);

    scheduler.update(0.25);
    EXPECT_EQ(node->modelToWorld({}), (V3{12.5, 0, 0}));
    // Ease::Flat stays at the start value until the seek ends.
    EXPECT_EQ(node->rot(), V3{});
    EXPECT_EQ(node->color(), (Color{0.5, 0.5, 0.5, 0.5}));

    // This overshoots the end by 0.25 seconds; values must stop at their targets.
    scheduler.update(1);
    EXPECT_THAT(node->modelToWorld({1, 0, 0}), Near(V3{20, 1, 0}, 1e-5));
    EXPECT_FALSE(move.isActive());
}

TEST_F(SceneGraph, ALaterSetOrSeekReplacesARunningSeekOfThatPropertyOnly) {
    const Action first = node->seekLoc({100, 0, 0}, 1, Ease::Linear);
    node->seekColor(Color::black, 1);
    scheduler.update(0.5);

    node->seekLoc({0, 0, 0}, 1, Ease::Linear);
    EXPECT_FALSE(first.isActive());
    scheduler.update(0.5);
    // The second seek starts from where the first was stopped, at 50, and is halfway to 0.
    EXPECT_EQ(node->loc().x, 25);
    EXPECT_EQ(node->color(), Color::black);

    node->setLoc(7, 0);
    node->seekColor(RED, 1);
    // With no duration the colour is set at once, and the seek to red must not overwrite it later.
    node->seekColor(GREEN, 0);
    EXPECT_EQ(node->color(), GREEN);
    scheduler.update(1);
    EXPECT_EQ(node->loc().x, 7);
    EXPECT_EQ(node->color(), GREEN);
}

TEST_F(SceneGraph, ANodeMayDieDuringItsSeekOrInItsStopCallback) {
    const Action fade = node->seekColor(RED, 1);
    node = make<Node>();
    EXPECT_FALSE(fade.isActive());

    node->seekLoc({1, 0, 0}, 1).onStop([this] { node.reset(); });
    // Replacing the first seek runs its callback, which drops the last reference to the node while
    // the node's own `seekLoc` is still at work.
    node->seekLoc({2, 0, 0}, 1);
    EXPECT_EQ(node, nullptr);
    scheduler.update(1);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(SceneGraph, PropsKeepTheirOrderOfInsertionThroughChangesOfPriority) {
    const PropRef a = addRect({}, RED);
    const PropRef b = addRect({}, RED);
    const PropRef c = addRect({}, RED);
    const auto order = [&] { return std::vector(layer->props().begin(), layer->props().end()); };

    a->setPriority(1);
    c->setPriority(-1);
    EXPECT_THAT(order(), ElementsAre(c, b, a));

    a->setPriority(0);
    c->setPriority(0);
    // Inserting a prop that is already there leaves its place alone; only removing it first sends
    // it to the end.
    layer->insertProp(a);
    EXPECT_THAT(order(), ElementsAre(a, b, c));

    layer->removeProp(a);
    layer->removeProp(a);
    layer->insertProp(a);
    EXPECT_THAT(order(), ElementsAre(b, c, a));
}

TEST_F(SceneGraph, HitsComeTopFirstAndIgnoreLooks) {
    const PropRef urgent = addRect(Rect::fromSize(20), RED);
    const PropRef clear = addRect(Rect::fromSize(20), Color::transparent);
    const PropRef culled = addRect(Rect::fromSize(10), RED);
    urgent->setPriority(1000);
    culled->setRenderState({.cull = Cull::All});
    // A prop without a quad or mesh has nothing to hit.
    layer->insertProp(make<Prop>());

    EXPECT_THAT(at(100, 50), ElementsAre(urgent, culled, clear));
    EXPECT_THAT(at(108, 50), ElementsAre(urgent, clear));
    EXPECT_THAT(at(111, 50), IsEmpty());
}

TEST_F(SceneGraph, HitsUseTransformedBounds) {
    const PropRef bar = addRect({0, -1, 10, 1}, RED);
    bar->setParent(node);
    bar->setRot({0, 0, 45});
    node->setScl(-2, 2);
    EXPECT_THAT(at(88, 38), ElementsAre(bar));
    // The pixel is (6, 0.5) in the parent's space, inside the upright box around the bar but
    // almost 4 units off its axis, so hits must be tested in the bar's own space.
    EXPECT_THAT(at(88, 49), IsEmpty()) << "beside the slanted bar";

    bar->setBounds({-20, -20, 0}, {20, 20, 0});
    EXPECT_THAT(at(88, 49), ElementsAre(bar));

    // A scale of zero cannot be inverted, so there is no way back into the prop's space.
    node->setScl(0, 0);
    EXPECT_THAT(at(100, 50), IsEmpty());
}

TEST_F(SceneGraph, HitsGoThroughLetterboxAndScrolling) {
    *viewport = {.area = {0, 25, 200, 75}, .scale = {400, 100}, .offset = {-2, 0}};
    addRect(Rect::fromSize(400, 100), RED);
    const PropRef secondPage = addRect({590, 40, 600, 50}, RED);

    EXPECT_THAT(layer->windowToWorld({200, 25}), Near(V2{600, 50}));
    EXPECT_THAT(layer->worldToWindow({400, -50, 0}), Near(V2{100, 75}, 1e-4));
    EXPECT_THAT(at(198, 27), ElementsAre(secondPage));
}

}  // namespace
}  // namespace vulo::test
