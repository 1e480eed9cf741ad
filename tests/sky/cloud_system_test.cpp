/*
 * Steps a CloudSystem in sixtieths of a second and compares its clouds with the props that show
 * them. The fixture builds a field for given settings without a fade, and the tests then let time
 * pass and look at positions, alphas and the summed cost. Between frames a cloud is recognised by
 * its prop, which holds only as long as the prop has not passed to another cloud.
 */
#include "sky/cloud_system.h"

#include <map>

#include "engine/scene/layer.h"
#include "engine/scene/prop.h"
#include "framework/camera.h"
#include "support/matchers.h"
#include "support/test_app.h"

namespace tovrick::test {
namespace {

/// How far from either end of its channel a cloud has nothing of its fades left: a little more than it
/// travels in a fade.
double beyondTheFades(const Cloud& cloud, double wind) {
    // Only the x part of the direction counts, as the callers compare the result with positions
    // along the channel.
    return 1.1 * Cloud::EDGE_FADE_SECONDS * wind * cloud.speedRatio * cloud.dir.x;
}

class Clouds : public testing::Test {
protected:
    void prewarm(const SkySettings::Cloud& settings) {
        // The settings go in first, so that the field is rebuilt from them.
        system.setSkySettings({.cloud = settings});
        system.recreateClouds(false);
    }

    void run(double seconds) {
        // A part of a frame counts as a whole one: run(0.01) makes one update, since 0 is below
        // 0.6 and 1 is not.
        for (int frame = 0; frame < seconds * 60; ++frame) system.update(1.0 / 60);
    }

    template <class Measure>
    [[nodiscard]] double total(Measure measure) const {
        double sum = 0;
        // std::invoke accepts a pointer to a member as well as a lambda, so total(&Cloud::cost)
        // sums a field directly.
        for (const Cloud& cloud : system.clouds()) sum += std::invoke(measure, cloud);
        return sum;
    }

    CapturedLog log;
    TestApp app;
    // Declared ahead of the system, whose constructor takes it.
    vulo::LayerRef layer =
        app.framework.window.create3dLayer("clouds", app.engine.make<Camera>(app.framework.input));
    CloudSystem system{app.framework, app.engine.make<vulo::Node>(), layer};
};

TEST_F(Clouds, CostIsTheAreaAsSeenFromTheEye) {
    const Tile largest{1, Rect::fromSize(V2{478, 276} / 512)};
    for (const auto& [channel, cost] : {std::pair(0, 2249), std::pair(5, 575)}) {
        double mean = 0;
        for (int i = 0; i < 1000; ++i) {
            // Clouds are created with random values, so the cost is averaged over 1000 of them.
            // The mean may be off by 2 percent, which is about 45 for a cost of 2249.
            mean +=
                Cloud::create(CLOUD_CHANNELS[channel], largest, {300, 300}, app.framework.random).cost / 1000;
        }
        EXPECT_NEAR(mean, cost, cost * 0.02);
    }
}

TEST_F(Clouds, ANewFieldFillsTheViewFarthestFirst) {
    std::array<std::array<int, 3>, 3> inCell{};
    for (int field = 0; field < 40; ++field) {
        prewarm({});
        ASSERT_EQ(layer->props().size(), system.clouds().size());
        const auto distance = [](const vulo::PropRef& prop) { return prop->loc().len(); };
        EXPECT_GT(distance(layer->props().front()), distance(layer->props().back()));
        for (const vulo::PropRef& prop : layer->props()) {
            // Dividing by the window size gives 0 to 1 across the view, and times 3 gives a cell
            // of a three by three grid: a prop at half the width is in column 1. Props outside the
            // view are not counted.
            const V2 cell = layer->worldToWindow(prop->loc()) / app.framework.window.getPixelSize() * 3;
            if (cell.x >= 0 && cell.x < 3 && cell.y >= 0 && cell.y < 3) ++inCell[int(cell.x)][int(cell.y)];
        }
    }
    // Taken over all 40 fields, so a single field may well leave a cell empty.
    EXPECT_THAT(inCell, testing::Each(testing::Each(testing::Ge(10))));
}

TEST_F(Clouds, EachCloudFormsAndDissolvesByDegreesAndTheFieldKeepsItsDensity) {
    constexpr double wind = 120;
    prewarm({.speed = wind});
    // A prop that goes back has been handed to another cloud.
    // Either fade takes this much of a cloud's alpha a frame, at the most.
    constexpr double frameStep = 1 / (60 * Cloud::EDGE_FADE_SECONDS) + 1e-9;
    // What a prop showed in one frame, kept to compare with the next.
    struct Seen {
        double x;
        double alpha;
    };
    std::map<vulo::PropRef, Seen> before;
    for (const Cloud& cloud : system.clouds()) before[cloud.prop] = {cloud.localLoc.x, cloud.alpha};

    int formed = 0;
    int dissolved = 0;
    double meanCount = 0;
    constexpr int frames = 3000;
    for (int frame = 0; frame < frames; ++frame) {
        SCOPED_TRACE(frame);
        system.update(1.0 / 60);
        std::map<vulo::PropRef, Seen> now;
        for (const Cloud& cloud : system.clouds()) {
            const double a = cloud.alpha;
            ASSERT_LE(a, cloud.targetOpacity);
            // A cloud without alpha must have its prop hidden, and then its colour does not
            // matter. A visible one has its alpha in all four channels.
            ASSERT_EQ(cloud.prop->isShown(), a > 0);
            if (a > 0) {
                ASSERT_EQ(cloud.prop->color(), (Color{a, a, a, a}));
            }
            // In this middle stretch neither fade may have any effect left.
            if (std::abs(cloud.localLoc.x) < cloud.channel.halfLength - beyondTheFades(cloud, wind)) {
                ASSERT_EQ(a, cloud.targetOpacity);
            }
            now[cloud.prop] = {cloud.localLoc.x, a};
        }
        for (const auto& [prop, seen] : now) {
            const auto last = before.find(prop);
            // Clouds drift towards positive x, so a prop that is new or has jumped back, say from
            // 500 to -500, carries a fresh cloud. That one may show no more than a single step of
            // alpha, while the others may change by no more than a step.
            if (last == before.end() || last->second.x > seen.x) {
                ASSERT_LE(seen.alpha, frameStep) << "appeared at " << seen.x;
                ++formed;
            } else {
                ASSERT_NEAR(seen.alpha, last->second.alpha, frameStep) << "at " << seen.x;
            }
        }
        // The same comparison the other way round: a cloud that is gone now must have been almost
        // invisible in the frame before.
        for (const auto& [prop, seen] : before) {
            const auto next = now.find(prop);
            if (next == now.end() || next->second.x < seen.x) {
                ASSERT_LE(seen.alpha, frameStep) << "vanished at " << seen.x;
                ++dissolved;
            }
        }
        // Only after both comparisons, since this empties the new map into the old.
        before = std::move(now);
        meanCount += double(system.clouds().size()) / frames;
    }
    EXPECT_GT(formed, 50);
    EXPECT_GT(dissolved, 50);
    // The channels are 5625 long together, with a cloud in every two spawn delays.
    EXPECT_NEAR(meanCount, 5625.0 / 300, 1.5);
}

TEST_F(Clouds, ACloudThatStopsBeforeItsEndKeepsItsAlphaUntilItMovesOn) {
    prewarm({.speed = 60});
    // Picks clouds past the middle of their channel that are clearly between hidden and full. As
    // clouds come in at the other end, these are on their way out.
    const auto dissolving = [&] {
        std::map<vulo::PropRef, double> alphas;
        for (const Cloud& cloud : system.clouds()) {
            const bool nearTheEnd = cloud.localLoc.x > 0;
            if (nearTheEnd && cloud.alpha > 0.1 && cloud.alpha < cloud.targetOpacity - 0.1) {
                alphas[cloud.prop] = cloud.alpha;
            }
        }
        return alphas;
    };
    // Waits at most 600 frames for three such clouds. The check after it makes sure that the rest
    // of the test has something to compare.
    for (int frame = 0; frame < 600 && dissolving().size() < 3; ++frame) system.update(1.0 / 60);
    ASSERT_GE(dissolving().size(), 3U);
    const std::map<vulo::PropRef, double> stopped = dissolving();

    system.setSpeedMultiplier(0);
    run(5);
    // Exact equality after five seconds at a standstill shows that this fade follows the position,
    // not the clock.
    EXPECT_EQ(dissolving(), stopped);

    system.setSpeedMultiplier(0.5);
    system.update(1.0 / 60);
    for (const auto& [prop, alpha] : dissolving()) {
        // Moving on may bring further clouds into the fade, and for those there is no earlier
        // alpha.
        if (stopped.contains(prop)) {
            EXPECT_LT(alpha, stopped.at(prop));
        }
    }
}

TEST_F(Clouds, StoppedCloudsPileUpOnlyToTheBudgetInSightAtTheStartsOfTheirChannels) {
    const auto expectAllAtTheStarts = [&] {
        ASSERT_FALSE(system.clouds().empty());
        for (const Cloud& cloud : system.clouds()) {
            EXPECT_EQ(cloud.localLoc.x, -cloud.channel.halfLength);
            EXPECT_TRUE(cloud.prop->isShown());
            const double a = cloud.targetOpacity;
            EXPECT_EQ(cloud.prop->color(), (Color{a, a, a, a}));
        }
    };
    // Set before the field is built, so that it is built at a standstill too.
    system.setSpeedMultiplier(0);
    prewarm({.speed = 300});
    expectAllAtTheStarts();
    run(30);
    // The summed cost has to come within 1000 of the limit of 70000, and must not pass it.
    EXPECT_THAT(total(&Cloud::cost), testing::AllOf(testing::Gt(69000), testing::Le(70000)));
    // Those that came since have faded in where they stand, or are fading in still.
    for (const Cloud& cloud : system.clouds()) {
        EXPECT_EQ(cloud.localLoc.x, -cloud.channel.halfLength);
        EXPECT_GT(cloud.alpha, 0);
    }
    std::vector<vulo::PropRef> before;
    for (const Cloud& cloud : system.clouds()) before.push_back(cloud.prop);
    run(1);
    for (const Cloud& cloud : system.clouds()) {
        // Clouds that came during the extra second may still be fading in, so only those seen
        // before it must be at full opacity.
        if (std::ranges::find(before, cloud.prop) != before.end()) {
            EXPECT_EQ(cloud.alpha, cloud.targetOpacity);
        }
    }
}

TEST_F(Clouds, LowGraphicsFadesToAThinnerFieldAtOnce) {
    prewarm({.spawnDelay = 20});
    // Makes sure that the field starts well above the 10000 allowed at the end, so that the drop
    // means something.
    ASSERT_GT(total(&Cloud::cost), 30000);
    // Stored before the event is triggered, so that a listener that reads the setting finds the
    // new value.
    app.framework.userSettings.set(UserSetting::LowGraphicsOn, true);
    app.framework.events.lowGraphicsOnSet.trigger(true);
    run(1.5);
    EXPECT_THAT(total(&Cloud::cost), testing::AllOf(testing::Gt(0), testing::Le(10000)));
}

TEST_F(Clouds, AFadedRecreateShowsTheNewFieldAsTheOldOneGoes) {
    // Reads what the prop shows rather than the cloud's own alpha, and counts a hidden prop as 0.
    const auto shown = [](const Cloud& cloud) { return cloud.prop->isShown() ? cloud.prop->color().a : 0; };
    const auto oldOpacity = [&](const Cloud& cloud) { return cloud.fadeOut ? shown(cloud) : 0; };
    const auto newOpacity = [&](const Cloud& cloud) { return cloud.fadeOut ? 0 : shown(cloud); };
    prewarm({});
    const double before = total(newOpacity);
    system.recreateClouds(true);
    // The recreate itself changes nothing on screen: the old clouds are only marked to fade out.
    EXPECT_EQ(total(oldOpacity), before);
    run(0.2);
    // The old field is about half gone after 0.2 seconds, and the new one is still hidden. It has
    // begun to show by 0.6 seconds.
    EXPECT_NEAR(total(oldOpacity), before / 2, before / 8);
    EXPECT_EQ(total(newOpacity), 0);
    run(0.4);
    EXPECT_GT(total(newOpacity), 0);
    for (const Cloud& cloud : system.clouds()) {
        const double a = cloud.alpha;
        if (a > 0) {
            EXPECT_EQ(cloud.prop->color(), (Color{a, a, a, a}));
        }
    }

    // Clouds that have not shown yet go in the next frame.
    system.recreateClouds(true);
    run(0.01);
    for (const Cloud& cloud : system.clouds()) EXPECT_TRUE(!cloud.fadeOut || cloud.alpha > 0);
    run(2);
    EXPECT_EQ(total(&Cloud::fadeOut), 0);
    // Away from the ends of their channels, where they come and go by their own fades.
    for (const Cloud& cloud : system.clouds()) {
        if (std::abs(cloud.localLoc.x) <
            cloud.channel.halfLength - beyondTheFades(cloud, SkySettings::Cloud{}.speed)) {
            EXPECT_EQ(cloud.alpha, cloud.targetOpacity);
        }
    }
    // Clouds that have faded out must take their props with them.
    EXPECT_EQ(layer->props().size(), system.clouds().size());
}

}  // namespace
}  // namespace tovrick::test
