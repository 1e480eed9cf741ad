/*
 * Walks a scene as a frame does and counts the draw calls, to check which props are merged,
 * skipped or reached. Each test fills the layers inherited from Stage, then drawCalls() performs a
 * walk, during which the props' onDraw callbacks run. What the callbacks record can therefore be
 * checked only afterwards.
 */
#include "engine/render/frame_buffer.h"
#include "engine/stage.h"
#include "support/matchers.h"

namespace vulo::test {
namespace {

using testing::ElementsAre;

constexpr Rect SQUARE = Rect::fromSize(10);

/// There is no GL context here, so any GL call would be lost or crash.
struct FrameWalk : testing::Test, Stage {
    FrameWalk() : Stage(false) {}
};

TEST_F(FrameWalk, QuadsOfOneStateShareACallAcrossDecksAndLayers) {
    for (int i = 0; i < 50; ++i) addRect(SQUARE, {i / 50.0, 0, 0});
    addRect(SQUARE, RED, addLayer());
    EXPECT_EQ(drawCalls(), 1);

    // The mesh lands in the first layer, between its quads and the quad of the second layer, so
    // quads, mesh and quad make 3 calls.
    addMesh(meshOf(rectangle(SQUARE, 0, RED)), layer);
    EXPECT_EQ(drawCalls(), 3) << "nothing moves past a mesh";
    EXPECT_EQ(renderer->stats().gpuObjects, 0);
}

// Squares reach 5 each way, so one at 104 starts at 99 and is seen, while one at 106 starts at 101
// and is not. Red with alpha 0 still adds light and has to be drawn. Only the hidden prop misses
// its onDraw.
TEST_F(FrameWalk, WhatCannotBeSeenIsSkippedButStillReached) {
    const struct {
        const char* name;
        std::function<void(Prop&)> change;
        int drawCalls;
        bool reached;
    } cases[] = {
        {"partly in view", [](Prop& prop) { prop.setLoc(104, 0); }, 1, true},
        {"larger than the view", [](Prop& prop) { prop.setScl(100, 100); }, 1, true},
        {"glowing without alpha", [](Prop& prop) { prop.setColor(RED.withA(0)); }, 1, true},
        {"beside the view", [](Prop& prop) { prop.setLoc(106, 0); }, 0, true},
        {"below the view", [](Prop& prop) { prop.setLoc(0, -56); }, 0, true},
        {"faded out", [](Prop& prop) { prop.setColor(Color::transparent); }, 0, true},
        {"culled", [](Prop& prop) { prop.setRenderState({.cull = Cull::All}); }, 0, true},
        {"hidden", [](Prop& prop) { prop.setVisible(false); }, 0, false},
    };
    for (const auto& [name, change, expectedCalls, expectedReach] : cases) {
        for (const bool isMesh : {false, true}) {
            SCOPED_TRACE(fmt::format("{} {}", isMesh ? "mesh" : "quad", name));
            layer->clear();
            const PropRef prop =
                isMesh ? addMesh(meshOf(rectangle(SQUARE, 0, RED)), layer) : addRect(SQUARE, RED);
            if (isMesh) prop->setBounds({-5, -5, 0}, {5, 5, 0});
            bool reached = false;
            prop->onDraw = [&] { reached = true; };
            change(*prop);
            EXPECT_EQ(drawCalls(), expectedCalls);
            EXPECT_EQ(reached, expectedReach);
        }
    }
}

// Callbacks here empty the lists being walked, and the last one destroys its own closure. Both
// buffers must still report and word must still be readable, so the walk has to hold on to what it
// is calling.
TEST_F(FrameWalk, CallbacksMayFailOrTearTheSceneDown) {
    std::vector<std::string> calls;
    for (int i = 0; i < 2; ++i) {
        offscreen.push_back(std::make_shared<FrameBuffer>(PixelSize{4, 4}, make<Layer>("buffer", viewport)));
        offscreen.back()->onRendered = [&] {
            offscreen.clear();
            calls.emplace_back("rendered");
        };
    }
    addRect(SQUARE, RED)->onDraw = [] { throw tovrick::Error("broken"); };
    Prop& last = *addRect(SQUARE, RED);
    last.onDraw = [&, word = std::string("drawn")] {
        last.onDraw = nullptr;
        layer->clear();
        layers.clear();
        calls.push_back(word);
    };

    EXPECT_EQ(drawCalls(), 1);
    EXPECT_EQ(drawCalls(), 0);
    EXPECT_THAT(calls, ElementsAre("rendered", "rendered", "drawn"));
    EXPECT_THAT(errors, ElementsAre("broken"));
}

}  // namespace
}  // namespace vulo::test
