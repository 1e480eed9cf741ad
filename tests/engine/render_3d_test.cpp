/*
 * Draws walls through a perspective camera and checks the picture against pixels worked out by
 * hand. The tests fill the fixture's `world` layer, render a frame with `picture()` or `render()`,
 * and look for plain colours. World y points up while image rows count downwards from the top, so
 * a wall from y 0 to 2 at distance 10 covers rows 40 to 50.
 */
#include "engine/stage.h"
#include "support/matchers.h"

namespace vulo::test {
namespace {

using tovrick::test::Fails;

constexpr RenderState SOLID{.depthTest = true, .depthWrite = true};

/// The camera looks down -z from the origin. At a distance of 10 a unit is 5 pixels.
struct Drawing3d : testing::Test, Stage {
    // At 90 degrees half the view's height equals the distance, which leaves 50 / distance pixels
    // to a unit.
    Drawing3d() : Stage(true) { camera->setFieldOfView(90); }

    PropRef addWall(const Rect& rect, double z, const Color& color, const LayerRef& into = {}) {
        PropRef prop = addMesh(meshOf(rectangle(rect, z, color)), into ? into : world);
        prop->setRenderState(SOLID);
        return prop;
    }

    CameraRef camera = make<Camera>();
    LayerRef world = addLayer(camera);
};

TEST_F(Drawing3d, TheFieldOfViewIsVerticalAndReachesTheFurthestClouds) {
    // 700 by 350 units at distance 700 shrink to 50 by 25 pixels; a nearer far plane would cut
    // them off.
    addWall(Rect{0, 0, 1, 0.5} * 700, -700, GREEN);
    addWall({-4, -10, 0, 2}, -10, RED);
    addWall(Rect::fromSize(100), 10, BLUE);
    const Image image = picture();
    EXPECT_EQ(extentOf(image, GREEN), (Rect{100, 25, 150, 50}));
    EXPECT_EQ(extentOf(image, RED), (Rect{80, 40, 100, 100}));
    EXPECT_EQ(extentOf(image, BLUE), Rect{});
}

TEST_F(Drawing3d, ATurnedCameraSeesTheTopAndTheTwoNearSidesOfACube) {
    // The pivot is the point that lands on `loc`, so the camera circles the cube's centre at a
    // distance of 6, wherever `loc` is.
    camera->setPiv({0, 0, -6});
    camera->setRot({55, 0, -45});
    camera->setLoc(10, 20, 30);
    const struct {
        V3 turn;
        Color color;
    } faces[] = {{{0, 0, 0}, RED},           {{0, -90, 0}, GREEN},
                 {{90, 0, 0}, BLUE},         {{180, 0, 0}, Color::white},
                 {{0, 90, 0}, Color::white}, {{-90, 0, 0}, Color::white}};
    for (const auto& [turn, color] : faces) {
        const PropRef face = addWall(Rect::fromSize(3), 1.5, color);
        face->setRot(turn);
        face->setLoc(camera->loc());
        // This replaces SOLID and with it the writing of depth, so only culling can remove the
        // three white faces that point away.
        face->setRenderState({.cull = Cull::Back});
    }
    const Image image = picture();
    EXPECT_EQ(image.at(100, 42), RED);
    EXPECT_EQ(image.at(90, 55), GREEN);
    EXPECT_EQ(image.at(110, 55), BLUE);
    EXPECT_EQ(extentOf(image, Color::white), Rect{});
}

TEST_F(Drawing3d, DepthIsFineSharedBetween3dLayersAndFreshInEachFrame) {
    const PropRef nearest = addWall({-40, 0, 40, 40}, -40, RED);
    addWall(Rect::fromSize(80), -40.02, GREEN, addLayer(camera));
    const PropRef glass = addWall({-40, -40, 0, 40}, -40.01, BLUE, layers.back());
    glass->setRenderState({.depthTest = true});
    // White lies 0.005 behind the glass but is drawn after it. It shows because the glass left no
    // depth, while red, 0.015 nearer, still hides it.
    addWall({-40, -40, -20, 40}, -40.015, Color::white, layers.back());
    addRect({40, 40, 50, 50}, Color::grey, addLayer())->setRenderState(SOLID);

    const Image image = picture();
    EXPECT_EQ(image.at(60, 25), RED);
    EXPECT_EQ(image.at(125, 75), GREEN);
    EXPECT_EQ(image.at(90, 75), BLUE);
    EXPECT_EQ(image.at(60, 75), Color::white) << "what writes no depth hides nothing";
    EXPECT_EQ(image.at(145, 5), Color::grey);

    // Green lies 0.02 behind where red was, so red's depth from the previous frame would hide it
    // here.
    nearest->setVisible(false);
    EXPECT_EQ(picture().at(125, 25), GREEN);
}

TEST_F(Drawing3d, BillboardsKeepPlaceAndScaleButFaceTheCamera) {
    camera->setPiv({0, 0, -10});
    camera->setRot({55, 0, -45});
    const NodeRef parent = make<Node>();
    parent->setRot({10, 170, 30});
    parent->setScl(-2, 2, 2);
    const PropRef sprite = addRect({0, 0, 1, 1}, RED, world);
    sprite->setParent(parent);
    // Only the sizes of the scales count: 3 * 2 by 1 * 2 units make 30 by 10 pixels, and the
    // parent's -2 neither mirrors the sprite nor turns its back to the camera.
    sprite->setScl(3, 1);
    sprite->setBillboard(true);
    sprite->setRenderState({.cull = Cull::Back});
    EXPECT_EQ(extentOf(picture(), RED), (Rect{100, 40, 130, 50}));
}

TEST_F(Drawing3d, MovingTheLayerShiftsNearAndFarAlike) {
    addWall({0, 0, 2, 2}, -10, RED);
    addWall({-20, -20, 0, 0}, -100, GREEN);
    addWall({24, 0, 26, 2}, -10, BLUE)->setBounds({24, 0, -10}, {26, 2, -10});
    // The shift is in window pixels, 30 left and 5 up, whatever the distance. Blue starts at
    // columns 220 to 230, outside the window, so a visibility check on its bounds must include the
    // shift.
    world->setLoc(-30, 5);
    const Image image = picture();
    EXPECT_EQ(extentOf(image, RED), (Rect{70, 35, 80, 45}));
    EXPECT_EQ(extentOf(image, GREEN), (Rect{60, 45, 70, 55}));
    EXPECT_EQ(extentOf(image, BLUE), (Rect{190, 35, 200, 45})) << "it has come into view";
}

TEST_F(Drawing3d, AMeshShowsWhatWasAppendedAndAssigned) {
    const MeshRef mesh = meshOf({});
    addMesh(mesh, world);
    for (int i = 0; i < 5; ++i) {
        mesh->append<FlatVertex>(rectangle({2.0 * i, 0, 2.0 * i + 2, 2}, -10, RED));
        EXPECT_EQ(extentOf(picture(), RED), (Rect{100, 40, 110.0 + 10 * i, 50}));
    }
    // Six vertices replace thirty, and then six others replace those, each time after the mesh has
    // already been drawn.
    mesh->assign(rectangle({-2, 0, 0, 2}, -10, RED));
    EXPECT_EQ(extentOf(picture(), RED), (Rect{90, 40, 100, 50}));
    mesh->assign(rectangle({-4, 0, -2, 2}, -10, RED));
    EXPECT_EQ(extentOf(picture(), RED), (Rect{80, 40, 90, 50}));

    EXPECT_THAT([&] { mesh->assign(VertexBuffer<Float3>(3)); }, Fails("does not fit"));
}

TEST_F(Drawing3d, TheRendererFillsInTheMatrices) {
    // The first two matrices cancel out. `toClip` already contains the prop's own step of 1, so
    // `model` makes it 2, or 10 pixels, and `bones[1]` lifts by 4, or 20 pixels.
    const ShaderRef shader = flatShader("uniform mat4 toClip, fromClip, model, bones[2];",
                                        "toClip * fromClip * toClip * model * bones[1] * position");
    shader->addUniform("toClip", Uniform::WorldViewProj);
    shader->addUniform("fromClip", Uniform::WorldViewProjInverse);
    shader->addUniform("model", Uniform::World);
    shader->addUniform("bones", Uniform::WorldMatrixArray);
    const NodeRef bone = make<Node>();
    bone->setLoc(0, 4);
    const PropRef prop = addWall({0, 0, 2, 2}, -10, RED);
    prop->setShader(shader);
    prop->setSkinningTransforms({make<Node>(), bone, make<Node>()});
    prop->setLoc(1, 0);
    EXPECT_EQ(extentOf(picture(), RED), (Rect{110, 20, 120, 30}));
}

TEST_F(Drawing3d, ShaderErrorsNameTheShader) {
    const PropRef prop = addWall({0, 0, 2, 2}, -10, RED);
    const auto draw = [&] { render(); };
    prop->setShader(flatShader("", "nonsense"));
    EXPECT_THAT(draw, Fails("Shader 'flat': its vertex stage does not compile"));

    // A function that is declared but never defined compiles and fails only at linking.
    prop->setShader(flatShader("vec4 missing();", "missing()"));
    EXPECT_THAT(draw, Fails("Shader 'flat' does not link"));

    prop->setShader(flatShader("uniform vec3 lift;", "position + lift.xyzz"));
    // Registering a vec3 as a Color is accepted here; the mismatch comes out when the shader is
    // first drawn with.
    const int lift = prop->shader()->addUniform("lift", Uniform::Color);
    EXPECT_THAT(draw, Fails("Shader 'flat': uniform 'lift' has another type"));
    EXPECT_THAT([&] { prop->shader()->setFloat(lift, 1); }, Fails("Shader 'flat': uniform 'lift'"));
    EXPECT_THAT([&] { prop->shader()->setFloat(2, 1); }, Fails("Shader 'flat' has no uniform 2"));
}

}  // namespace
}  // namespace vulo::test
