/*
 * Checks 2D drawing pixel by pixel: order, tints, scissors, textures, multisampling, batching and
 * the life of GPU objects. The tests change props, layers or the viewport of the first layer
 * between frames, and `picture()` renders anew each time, so they also show that nothing stale
 * survives. With the default viewport a unit is one pixel, the origin is the middle of the window
 * at (100, 50), and y points up. Frame buffers wait in `offscreen`, apart from the `layers` that
 * make up the window.
 */
#include "engine/render/frame_buffer.h"
#include "engine/scene/scissor.h"
#include "engine/stage.h"
#include "support/matchers.h"

namespace vulo::test {
namespace {

using testing::ElementsAre;
using tovrick::test::Near;

constexpr Rect EVERYTHING = Rect::fromSize(1000);

// Allows one and a half steps of an eight-bit channel, enough for rounding in a blend.
auto Shows(const Color& color) {
    return Near(color, 1.5 / 255);
}

/// Red, green, blue and white quarters, clockwise from the top left.
TextureRef quarters() {
    constexpr int SIDE = 8;
    constexpr Color COLORS[2][2] = {{RED, GREEN}, {Color::white, BLUE}};
    Image image{.size = {SIDE, SIDE}};
    for (int i = 0; i < SIDE * SIDE; ++i) {
        // Multiplying before the second division halves each axis: i = 37 is row 4, column 5,
        // which gives COLORS[1][1], blue.
        const Rgba8 pixel = toRgba8(COLORS[i / SIDE * 2 / SIDE][i % SIDE * 2 / SIDE]);
        image.pixels.insert(image.pixels.end(), pixel.begin(), pixel.end());
    }
    return std::make_shared<Texture>(std::move(image));
}

struct Drawing : testing::Test, Stage {
    Drawing() : Stage(true) {}

    FrameBufferRef addBuffer(PixelSize size, PixelFormat format = PixelFormat::Rgba) {
        const V2 extent{double(size.width), double(size.height)};
        // Area and scale are both the buffer's size, so a unit is one buffer pixel and the origin
        // is its middle.
        const auto whole = std::make_shared<Viewport>(Viewport{Rect::fromV2s({}, extent), extent});
        return offscreen.emplace_back(
            std::make_shared<FrameBuffer>(size, make<Layer>("buffer", whole), format));
    }
};

TEST_F(Drawing, PropsGoByPriorityThenInsertionAndLayersInTheirOrder) {
    addRect({-10, -10, 10, 10}, RED)->setPriority(1);
    addRect({-40, -10, 40, 10}, GREEN);
    // Depth has no say in a layer without a camera: blue still covers green, which was inserted
    // earlier.
    addRect({-20, -10, 20, 10}, BLUE)->setLoc(0, 0, -1000);
    // Priority counts within a layer only, so -1 does not put white below the first layer.
    addRect({-2, -10, 2, 10}, Color::white, addLayer())->setPriority(-1);

    const Image image = picture();
    EXPECT_EQ(image.at(100, 50), Color::white);
    EXPECT_EQ(image.at(105, 50), RED);
    EXPECT_EQ(image.at(115, 50), BLUE);
    EXPECT_EQ(image.at(130, 50), GREEN);
}

TEST_F(Drawing, TintsMultiplyDownAndBlendAsPremultiplied) {
    addRect(EVERYTHING, BLUE);
    const LayerRef tinted = addLayer();
    const NodeRef parent = make<Node>();
    const PropRef prop = addRect(EVERYTHING, {0.8, 1, 0, 1}, tinted);
    prop->setParent(parent);
    parent->setColor({0.5, 1, 1, 0.5});
    tinted->setColor({1, 0.2, 1, 0.5});
    // Prop, parent and layer multiply to {0.4, 0.2, 0, 0.25}. The colour counts as already
    // multiplied by its alpha, so it is added as it is to 0.75 of the blue.
    EXPECT_THAT(picture().at(0, 0), Shows({0.4, 0.2, 0.75}));

    prop->setRenderState({.blend = Blend::Replace});
    EXPECT_THAT(picture().at(0, 0), Shows({0.4, 0.2, 0}));

    parent->setVisible(false);
    EXPECT_EQ(picture().at(0, 0), BLUE);
}

TEST_F(Drawing, TheBarsAreBlackAndNothingOfTheLastFrameStays) {
    const PropRef sky = addRect(EVERYTHING, BLUE);
    sky->setRenderState({.blend = Blend::Replace});
    EXPECT_EQ(extentOf(picture(), BLUE), (Rect{0, 0, 200, 100}));

    // A Rect holds two corners, not a corner and a size: the picture keeps rows 10 to 79, and the
    // bars are 10 and 20 pixels high.
    viewport->area = {0, 10, 200, 80};
    const Image letterboxed = picture();
    EXPECT_EQ(extentOf(letterboxed, BLUE), (Rect{0, 10, 200, 80}));
    EXPECT_EQ(letterboxed.at(100, 9), Color::black);
    EXPECT_EQ(letterboxed.at(100, 80), Color::black);

    // The sky shrinks from 1000 to 100 units. The columns beside it were blue in the last frame,
    // so they show whether the frame is cleared.
    sky->setScl(0.1, 1);
    EXPECT_EQ(extentOf(picture(), BLUE), (Rect{50, 10, 150, 80}));
    // Even a frame with nothing to draw has to wipe the previous one.
    layers.clear();
    EXPECT_EQ(extentOf(picture(), BLUE), Rect{});
}

TEST_F(Drawing, ScissorsOnNodesScrollButTheLayersOwnDoesNot) {
    const ScissorRef scissor = make<Scissor>(Rect{0, 0, 20, 10});
    const NodeRef holder = make<Node>();
    scissor->setParent(holder);
    holder->setLoc(10, 20);
    addRect(EVERYTHING, GREEN);
    addRect(EVERYTHING, RED)->setScissor(scissor);
    // In pixels this is columns 10 to 125 and rows 10 to 60. It also trims the red prop, whose own
    // scissor would reach column 130.
    layer->setScissor({-90, -10, 25, 40});

    const Image still = picture();
    EXPECT_EQ(extentOf(still, GREEN), (Rect{10, 10, 125, 60}));
    EXPECT_EQ(extentOf(still, RED), (Rect{110, 20, 125, 30}));

    // Offsets count in halves of the viewport's scale: -0.5 moves the contents 50 pixels left. The
    // red scissor hangs on a node and goes along, from 110 to 60, while the layer's stays put in
    // the window.
    viewport->offset.x = -0.5;
    const Image scrolled = picture();
    EXPECT_EQ(extentOf(scrolled, GREEN), (Rect{10, 10, 125, 60}));
    EXPECT_EQ(extentOf(scrolled, RED), (Rect{60, 20, 80, 30}));
}

TEST_F(Drawing, NeighbouringScissorsMeetWithoutGapOrOverlap) {
    // Every seam lies on half a pixel, in units that floats cannot hold exactly.
    constexpr double PIXEL = 1 / 5.4;
    viewport->scale = V2{200, 100} * PIXEL;
    // 25 scissors of 7 pixels reach from 12.5 to 187.5, so columns 13 to 186 must each be covered
    // exactly once. A gap would read 0 and an overlap 0.4 + 0.6 * 0.4 = 0.64.
    for (int segment = -12; segment <= 12; ++segment) {
        const ScissorRef scissor = make<Scissor>(Rect::fromSize(7 * PIXEL));
        scissor->setLoc(segment * 7 * PIXEL, 0);
        addRect(EVERYTHING, Color::white.withAMultiplied(0.4))->setScissor(scissor);
    }
    const Image image = picture();
    for (int x = 13; x < 187; ++x) ASSERT_THAT(image.at(x, 50), Shows({0.4, 0.4, 0.4})) << x;
}

TEST_F(Drawing, TexturesStandUprightOnQuadsAndThroughFrameBuffers) {
    const FrameBufferRef buffer = addBuffer({64, 32});
    const PropRef source = addRect(Rect::fromSize(64, 32), Color::white, buffer->layer());
    source->setTextures({quarters()});
    // Drawing into a buffer must not reverse which side is the front, or this quad would be
    // culled.
    source->setRenderState({.cull = Cull::Back});
    const PropRef corner = addRect(EVERYTHING, Color::grey, buffer->layer());
    // The top left 4 by 4 pixels of the buffer. Stretched to 100 by 100 on screen they cover about
    // 6 by 12 pixels, which is where (101, 1) looks.
    corner->setScissor(make<Scissor>(Rect{-32, 12, -28, 16}));

    addRect({-100, -50, 0, 50}, Color::white)->setTextures({quarters()});
    addRect({0, -50, 100, 50}, Color::white)->setTextures({buffer});
    render();
    // The buffer is not drawn again for the second picture, so it has to keep its contents between
    // frames.
    offscreen.clear();

    const Image image = picture();
    for (const int left : {0, 100}) {
        EXPECT_THAT(image.at(left + 25, 25), Shows(RED));
        EXPECT_THAT(image.at(left + 75, 25), Shows(GREEN));
        EXPECT_THAT(image.at(left + 75, 75), Shows(BLUE));
        EXPECT_THAT(image.at(left + 25, 75), Shows(Color::white));
    }
    EXPECT_THAT(image.at(101, 1), Shows(Color::grey));
}

TEST_F(Drawing, AShrunkenTextureShowsItsAverage) {
    const PropRef prop = addRect({0, 0, 1, 1}, Color::white);
    prop->setTextures({quarters()});
    // All 64 texels fall on one pixel. Each channel is full in two of the four quarters, hence
    // 0.5; sampling a single texel would show a plain colour.
    EXPECT_THAT(picture().at(100, 49), Shows({0.5, 0.5, 0.5}));
}

TEST_F(Drawing, AQuadsOwnShaderGetsItsTexturesAndUniforms) {
    // A quad's corners reach its shader already in clip space, so `position` is passed on without
    // a matrix. The source leaves out the listed attribute "color" and the uniform "unused", and
    // neither may be an error.
    const auto shader = std::make_shared<Shader>(
        ShaderSource{"mixer",
                     "#version 300 es\n in vec4 position; in vec2 uv; out vec2 at;"
                     "void main() { gl_Position = position; at = uv; }",
                     "#version 300 es\n precision highp float; in vec2 at; out vec4 result;"
                     "uniform sampler2D second; uniform vec4 glow; uniform float share;"
                     "void main() { result = texture(second, at) * share + glow; }"},
        std::vector<std::string>{"position", "uv", "color"});
    shader->addSampler("second", 2);
    shader->addUniform("unused", Uniform::Float);
    shader->setColor(shader->addUniform("glow", Uniform::Color), {0, 0, 0.2, 0});
    const int share = shader->addUniform("share", Uniform::Float);

    const PropRef prop = addRect(Rect::fromSize(100), Color::white);
    prop->setShader(shader);
    // Samplers count textures from 1: slot 2 is the second entry, and the empty first one does no
    // harm.
    prop->setTextures({nullptr, quarters()});
    for (const double value : {0.4, 1.0}) {
        shader->setFloat(share, value);
        EXPECT_THAT(picture().at(60, 10), Shows({value, 0, 0.2}));
    }
}

TEST_F(Drawing, AStretchedGradientHasNoBandsAndClampsBeyondItsEdge) {
    // Four eight-bit steps over the whole height.
    const FrameBufferRef buffer = addBuffer({4, 16}, PixelFormat::Gradient);
    const auto level = [](double share) { return (100 + 4 * share) / 255; };
    for (int row = 0; row < 16; ++row) {
        addRect({-2, 7.0 - row, 2, 8.0 - row}, {level((row + 0.5) / 16), 0, 0}, buffer->layer());
    }
    // Green has no red in it. The quad's u runs from 0.5 to 2, so a texture that repeated would
    // bring this column in at u = 1 and pull the averages down.
    addRect({-2, -8, -1, 8}, GREEN, buffer->layer());
    const auto deck = std::make_shared<QuadDeck>(1);
    deck->setTexture(buffer);
    deck->setRect(1, Rect::fromSize(200, 100));
    deck->setUvQuad(1, {{{0.5, 0}, {2, 0}, {2, 1}, {0.5, 1}}});
    addRect({}, Color::white)->setQuad(deck, 1);

    const Image image = picture();
    // Half a texel at either end, 100 / 32 or about 3 rows, is clamped flat and left out.
    // Averaging a row lets neighbouring pixels differ by a step, while plain rounding would miss
    // the level by up to half a step, far more than the 0.2 allowed.
    for (int y = 4; y < 96; ++y) {
        double sum = 0;
        for (int x = 0; x < 200; ++x) sum += image.at(x, y).r;
        ASSERT_NEAR(sum / 200, level((y + 0.5) / 100), 0.2 / 255) << y;
    }
}

TEST_F(Drawing, MeshesAndSlantedQuadsAreMultisampledBetweenWhatLiesBelowAndAbove) {
    addRect({-100, 0, 100, 50}, BLUE);
    // The right edge halves column 110, and the top edge covers a quarter of row 39, hence the
    // shares of red 0.5 and 0.25.
    const PropRef shape = addMesh(meshOf(rectangle({0, 0, 10.5, 10.25}, 0, RED)), layer);
    addRect({0, 0, 2, 2}, GREEN);
    const Image image = picture();
    EXPECT_THAT(image.at(110, 45), Shows({0.5, 0, 0.5}));
    EXPECT_THAT(image.at(105, 39), Shows({0.25, 0, 0.75}));
    EXPECT_EQ(extentOf(image, BLUE), (Rect{0, 0, 200, 50}));
    EXPECT_EQ(extentOf(image, GREEN), (Rect{100, 48, 102, 50}));

    layer->removeProp(shape);
    // Turned by 45 degrees, the lower edge runs through pixel (110, 39) from corner to corner.
    addRect({0, 0, 40, 40}, RED)->setRot({0, 0, 45});
    EXPECT_THAT(picture().at(110, 39), Shows({0.5, 0, 0.5}));
}

TEST_F(Drawing, WhatIsMultisampledBlendsLikeTheRestInAWindowOfAnySize) {
    addRect(Rect::fromSize(200), BLUE);
    const PropRef lower = addRect(Rect::fromSize(40), {0.5, 0, 0, 0.5});
    const PropRef upper = addRect(Rect::fromSize(40), {0, 0.5, 0, 0.5});
    const struct {
        Blend blend;
        Color seen;
    } cases[] = {{Blend::Premultiplied, {0.25, 0.5, 0.25}}, {Blend::Replace, {0, 0.5, 0}}};
    // Returning to the first size checks that buffers fitted to the smaller window do not linger.
    // The picture stays 200 wide throughout, so (190, 5) can be read even when the window is 120
    // wide.
    for (const PixelSize window : {WINDOW, PixelSize{120, 90}, WINDOW}) {
        renderer->setWindowSize(window);
        // Only the slanted pair is multisampled, yet both angles must give the same blend: {0.5,
        // 0, 0.5} after the lower square, then {0.25, 0.5, 0.25}.
        for (const double angle : {0, 30}) {
            for (const PropRef& prop : {lower, upper}) prop->setRot({0, 0, angle});
            for (const auto& [blend, seen] : cases) {
                SCOPED_TRACE(testing::Message() << window.width << " wide, at " << angle);
                upper->setRenderState({.blend = blend});
                const Image image = picture();
                EXPECT_THAT(image.at(100, 50), Near(seen, 0.01));
                EXPECT_EQ(image.at(190, 5), BLUE);
            }
        }
    }
}

TEST_F(Drawing, BatchingNeverChangesWhatLiesOnTop) {
    const TextureRef other = std::make_shared<Texture>(Image{.size = {1, 1}, .channels = 1, .pixels = {255}});
    for (const double x : {-60, -20, 20}) {
        addRect({x, -10, x + 30, 10}, RED);
        addRect({x + 10, -10, x + 30, 10}, GREEN)->setTextures({other});
        addRect({x + 20, -10, x + 30, 10}, BLUE);
    }
    // The three groups do not touch, so nine quads can go as all reds, all greens, all blues.
    // Fewer calls are impossible, as blue lies on green of another texture, which lies on red.
    EXPECT_EQ(drawCalls(), 3);
    const Image image = picture();
    for (const int x : {40, 80, 120}) {
        EXPECT_THAT((std::array{image.at(x + 5, 50), image.at(x + 15, 50), image.at(x + 25, 50)}),
                    ElementsAre(RED, GREEN, BLUE));
    }
}

TEST_F(Drawing, GpuObjectsGoWithTheirResources) {
    addRect(EVERYTHING, RED)->setRot({0, 0, 45});
    render();
    // A slanted quad has been drawn by now, so whatever multisampling needs is in this count and
    // not among the 6 below.
    const int before = renderer->stats().gpuObjects;

    addMesh(meshOf(rectangle(EVERYTHING, 0, GREEN)), addLayer());
    addRect(EVERYTHING, BLUE, addBuffer({4, 4})->layer())->setTextures({quarters()});
    render();
    EXPECT_EQ(renderer->stats().gpuObjects - before, 6);

    // The layer and the buffer hold the last references to the mesh, the texture and their props,
    // so dropping both must bring the count back.
    layers.pop_back();
    offscreen.clear();
    render();
    EXPECT_EQ(renderer->stats().gpuObjects, before);
}

TEST(DrawingResources, OutliveTheirRendererButLeaveTheirPixelsWithIt) {
    const TextureRef texture = quarters();
    const MeshRef mesh = meshOf(rectangle(EVERYTHING, 0, GREEN));
    {
        Stage first(true);
        first.addRect(EVERYTHING, RED)->setTextures({texture});
        first.addMesh(mesh, first.layer);
        // Rendering ties the texture to the first renderer. The mesh can be drawn again by a
        // second one, but the texture's pixels stayed behind, so using it there has to fail with
        // an error instead of showing something wrong.
        first.render();
    }
    Stage second(true);
    second.addMesh(mesh, second.layer);
    EXPECT_EQ(second.picture().at(0, 0), GREEN);
    second.addRect(EVERYTHING, RED)->setTextures({texture});
    EXPECT_THAT([&] { second.render(); }, tovrick::test::Fails("one renderer only"));
}

}  // namespace
}  // namespace vulo::test
