/*
 * Runs a Sky inside a test app and checks its fades, the drift of its clouds, its repainting and
 * the picture it gives. The helper hands the sky's layers to the director and updates the sky from
 * the director's loop, so advancing the app's frames is what moves the fades and the clouds. The
 * picture tests turn on rasterising and read pixels back.
 */
#include "sky/sky.h"

#include "engine/render/frame_buffer.h"
#include "engine/scene/layer.h"
#include "engine/scene/prop.h"
#include "support/allocations.h"
#include "support/matchers.h"
#include "support/test_app.h"

namespace tovrick::test {
namespace {

/// A sky on screen that is updated in every frame, as under a menu.
struct ShownSky {
    explicit ShownSky(const SkySettings& settings = {}, AppOptions options = {}) : app(std::move(options)) {
        Director& director = app.framework.director;
        director.setPermanentBottomLayers({sky.getBackgroundLayer(), sky.getCloudLayer()});
        // The callback holds on to this object, so a ShownSky must stay where it was built.
        director.registerLoopFunction([this](double dt) { sky.update(dt); });
        // The settings must be in place before the clouds are created from them, and both before
        // the loop starts.
        sky.setSkySettings(settings);
        sky.recreateClouds(false);
        director.start();
    }

    [[nodiscard]] std::span<const vulo::PropRef> clouds() const { return sky.getCloudLayer()->props(); }

    CapturedLog log;
    TestApp app;
    Sky sky{app.framework};
};

SkySettings litFrom(double lightAngle) {
    return {.lightAngle = lightAngle};
}

TEST(Sky, FadeRunsFromTheShownLookToTheTarget) {
    ShownSky shown(litFrom(0));
    shown.sky.fadeToSkySettings(litFrom(100), 1);
    // The fade starts from the current look, so nothing has changed until the first frame.
    EXPECT_EQ(shown.sky.getSkySettings(), litFrom(0));
    shown.app.frames(30);
    EXPECT_NEAR(shown.sky.getSkySettings()->lightAngle, 50, 2);
    shown.app.wait(0.6);
    EXPECT_EQ(shown.sky.getSkySettings(), litFrom(100));
}

TEST(Sky, ALaterChangeEndsARunningFade) {
    ShownSky shown(litFrom(0));
    shown.sky.fadeToSkySettings(litFrom(100), 0.6);
    shown.app.frames(5);
    shown.sky.setSkySettings(litFrom(200));
    // Waits beyond the planned end of the fade, so that one still running would have overwritten
    // the 200.
    shown.app.wait(1);
    EXPECT_EQ(shown.sky.getSkySettings(), litFrom(200));

    shown.sky.fadeToSkySettings(litFrom(100), 0.6);
    // Shorter than the fade it replaces: if the first went on, it would finish last and leave 100.
    shown.sky.fadeToSkySettings(litFrom(30), 0.1);
    shown.app.wait(1);
    EXPECT_EQ(shown.sky.getSkySettings(), litFrom(30));
}

TEST(Sky, FadeExchangesTheCloudsOnlyForAClearlyDifferentField) {
    // The default scale is 200 to 400. Moving either bound by 99 keeps the clouds, and moving it
    // by 100 exchanges them. For the spawn delay the step lies between 249 and 250. The first case
    // also changes speed and opacity, which does not bring on an exchange.
    const struct {
        SkySettings::Cloud target;
        bool exchanges;
    } cases[] = {
        {{.spawnDelay = 249, .speed = 30, .scale = {299, 499}, .opacity = 0.5}, false},
        {{.spawnDelay = 250}, true},
        {{.scale = {100, 400}}, true},
        {{.scale = {200, 500}}, true},
    };
    ShownSky shown;
    for (const auto& [target, exchanges] : cases) {
        shown.sky.setSkySettings({});
        const std::size_t before = shown.clouds().size();
        shown.sky.fadeToSkySettings({.cloud = target}, 0.2);
        // In an exchange the old clouds stay while they fade, so the new ones raise the count at
        // once.
        EXPECT_EQ(shown.clouds().size() > before, exchanges) << target.spawnDelay << " " << target.scale.min;
    }
}

TEST(Sky, CloudsStopAndStartWithTheLatestSpeedFade) {
    ShownSky shown;
    // How far the first cloud travels in six frames, a tenth of a second.
    const auto driftOf = [&] {
        const vulo::PropRef cloud = shown.clouds()[0];
        const V3 before = cloud->loc();
        shown.app.frames(6);
        return (cloud->loc() - before).len();
    };
    shown.sky.fadeSpeed(1, 0, 0.1);
    shown.app.wait(0.2);
    EXPECT_EQ(driftOf(), 0);

    shown.sky.fadeSpeed(1, 0, 1);
    // Replaces the longer fade at once. Had that one kept running, it would have brought the speed
    // back to 0 within the wait.
    shown.sky.fadeSpeed(0, 1, 0.1);
    shown.app.wait(1.1);
    EXPECT_NEAR(driftOf(), 1, 0.15);
}

TEST(Sky, RepaintsItsTwoBuffersOnlyWhenTheLookChanges) {
    const struct {
        int windowHeight;
        int bufferHeight;
    } cases[] = {{480, 128}, {1024, 256}, {1080, 512}};
    // The heights fit a quarter of the window's, rounded up to a power of two: 480 gives 120 and
    // so 128, 1024 gives exactly 256, and 1080 gives 270 and so 512.
    for (const auto& [windowHeight, bufferHeight] : cases) {
        ShownSky shown({}, {.facts = desktop({1280, windowHeight})});
        const auto& queued = shown.app.engine.offscreenList();
        shown.sky.setSkySettings(litFrom(10));
        ASSERT_EQ(queued.size(), 2U);
        EXPECT_EQ(queued[0]->size(), (vulo::PixelSize{64, bufferHeight}));

        // The frames empty the queue, so anything in it afterwards would come from the second
        // call, which sets the same look again.
        shown.app.frames(3);
        shown.sky.setSkySettings(litFrom(10));
        EXPECT_TRUE(queued.empty());
    }
}

TEST(Sky, SteadyFramesAllocateNothingWhileCloudsComeAndGo) {
    ShownSky shown({.cloud = {.spawnDelay = 60, .speed = 600}});
    // Lets the field settle first, so that storage that grows early on is not counted.
    shown.app.wait(10);
    const AllocationCounter allocations;
    // The wind crosses the longest channel twice in this time.
    shown.app.frames(250);
    EXPECT_EQ(allocations.count(), 0);
    EXPECT_GT(shown.clouds().size(), 20U);
}

TEST(SkyPicture, GradientPassesItsStopsFromTheTopDownWithoutBands) {
    const SkySettings::Gradient gradient{Color::blue, Color::pink, Color::orange, Color::black, 0.25, 0.6};
    // Clouds with no opacity leave the bare gradient to be measured.
    ShownSky shown({.skyGradient = gradient, .cloud = {.opacity = 0}}, {.rasterise = true});
    shown.app.frames();
    // The view runs from 50 at the top to -50 at the bottom, so the stop at 0.25 lies at y = 25
    // and the one at 0.6 at y = -10.
    EXPECT_THAT(shown.app.colorAt({-80, 49.9}), Near(Color::blue, 0.02));
    EXPECT_THAT(shown.app.colorAt({0, 25}), Near(Color::pink, 0.02));
    EXPECT_THAT(shown.app.colorAt({40, -10}), Near(Color::orange, 0.02));
    EXPECT_THAT(shown.app.colorAt({80, -49.9}), Near(Color::black, 0.02));

    // Over a ramp of only eight steps, the mean of a row must never jump by a whole one.
    shown.sky.setSkySettings(
        {.skyGradient = {Color::fromHex("101010"), Color::fromHex("181818")}, .cloud = {.opacity = 0}});
    shown.app.frames();
    const vulo::Image picture = shown.app.engine.screenshot();
    double previous = 0x10;
    for (int y = 0; y < picture.size.height; ++y) {
        double mean = 0;
        for (int x = 0; x < picture.size.width; ++x) mean += picture.at(x, y).g * 255 / picture.size.width;
        // std::exchange gives the mean of the row above and stores this one for the next. The ramp
        // runs from 16 to 24, and a row may differ from its neighbour by 0.35 of a step at most.
        ASSERT_NEAR(mean, std::exchange(previous, mean), 0.35) << "row " << y;
    }
    EXPECT_NEAR(previous, 0x18, 0.35);
}

TEST(SkyPicture, CloudsAreBrighterOnTheSideOfTheLightAndTakeItsColours) {
    SkySettings settings{
        .skyGradient = {Color::black, Color::black},
        .cloud = {.specularColor = Color::black, .diffuseColor = {1, 0, 0}, .ambientColor = {0, 0, 0.5}}};
    ShownSky shown(settings, {.rasterise = true});
    // Stops the wind, so that the pictures compared below show the clouds in the same places.
    shown.sky.fadeSpeed(0, 0, 0);

    // The blue ambient light shows the shapes, so its slope tells which way a place faces.
    const auto sideOfTheRed = [&](double lightAngle) {
        settings.lightAngle = lightAngle;
        shown.sky.setSkySettings(settings);
        shown.app.frames();
        const vulo::Image picture = shown.app.engine.screenshot();
        V2 lit;
        // The margin of 4 keeps the neighbours read below inside the picture.
        for (int y = 4; y < picture.size.height - 4; y += 2) {
            for (int x = 4; x < picture.size.width - 4; x += 2) {
                // Blue falls off towards the edge of a cloud, so the difference points outward: at
                // a right edge, 0.5 on the left and 0 on the right give +0.5. Rows count
                // downwards, so y takes the lower row minus the upper.
                const V2 outward{picture.at(x - 4, y).b - picture.at(x + 4, y).b,
                                 picture.at(x, y + 4).b - picture.at(x, y - 4).b};
                lit += outward * picture.at(x, y).r;
            }
        }
        return lit;
    };
    for (const double angle : {0.0, 90.0}) {
        // Subtracting the picture lit from the opposite side cancels what the shapes of the clouds
        // add under either light.
        const V2 brighterSide = sideOfTheRed(angle) - sideOfTheRed(angle + 180);
        EXPECT_NEAR(brighterSide.angle() * math::r2d, angle, 25);
    }
}

}  // namespace
}  // namespace tovrick::test
