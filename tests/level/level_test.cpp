/*
 * Draws a small level in front of a white backdrop and judges it by single pixels, prop counts and
 * draw calls. load() builds the level from info and gives it the two layers, draw() runs frames
 * and keeps a screenshot, and seenAt() projects a world point into that picture. A test has to
 * draw again after a change to the level, the light or the camera before it reads a colour.
 * Changes to info and to the user settings come before load(), which builds the level anew.
 */
#include "level/level.h"

#include "engine/scene/layer.h"
#include "engine/scene/prop.h"
#include "framework/camera.h"
#include "level/level_mgr.h"
#include "physics/physics.h"
#include "sky/sky.h"
#include "support/level_sketch.h"
#include "support/matchers.h"
#include "support/test_app.h"

namespace tovrick::test {
namespace {

constexpr GridLocation ROAD{Hand::Right, 0};
constexpr V3 CUBE{2, 0, 0};
constexpr V3 FLAG{4.15, 0.15, 0};

/// A red road through a blue cube to a flag, and a stretch far behind the camera.
LevelSketch shortRoad() {
    return LevelSketch()
        .ways(ROAD, {{0, 0}, {2, 0}, {4, 0}}, 2)
        .intersection(4, 0, 0, 4)
        .ways({Hand::Left, -80}, {{-45, -1}, {-40, -1}})
        .finish(ROAD, {4, 0});
}

double brightness(const Color& color) {
    return (color.r + color.g + color.b) / 3;
}

/// The level alone, in front of white.
class LevelOnScreen : public testing::Test {
protected:
    LevelOnScreen() {
        // LevelMgr needs an index to read, but an empty one will do: the level's own document
        // comes with info.
        folder.write("levels/index.json", "[]");
        const vulo::LayerRef backdrop = app.framework.window.create2dLayer("backdrop");
        const auto white = std::make_shared<vulo::Prop>(app.engine.scheduler());
        white->setQuad(std::make_shared<vulo::QuadDeck>(1), 1);
        white->setScl(1000, 1000);
        backdrop->insertProp(white);
        // The backdrop is listed first so that the level is drawn over it.
        app.engine.renderTable() = {backdrop, ways, flags};
        camera->resetToPosition(CUBE);
    }

    Level& load() {
        // emplace() destroys a level from an earlier load() before it builds the next, so a test
        // may load twice.
        level.emplace(app.framework, sky, physics, LevelMgr(folder.path()), info);
        level->setLayers(ways, flags);
        level->updateMesh();
        level->reset();
        return *level;
    }

    void draw() {
        app.frames();
        picture = app.engine.screenshot();
    }

    // Reads the last picture but projects with the camera as it is now, so the two must belong
    // together.
    [[nodiscard]] Color seenAt(V3 point) const {
        const V2 pixel = ways->worldToWindow(point);
        return picture.at(int(pixel.x), int(pixel.y));
    }

    /// The darkest pixel just above the road's far edge.
    [[nodiscard]] double outlineBrightness() const {
        // The far top edge of the road at x = 1. The outline shows just beyond it, so the search
        // goes up the screen by as much as three pixels.
        const V2 edge = ways->worldToWindow({1, 0.15, 0.15});
        double darkest = 1;
        for (int up = 0; up < 4; ++up)
            darkest = std::min(darkest, brightness(picture.at(int(edge.x), int(edge.y) - up)));
        return darkest;
    }

    // The order of these members matters. Each is built from those above it, and the level goes
    // before the layers, physics, sky and app that it was given.
    TempDir folder;
    TestApp app{{.rasterise = true}};
    Sky sky{app.framework};
    Physics physics;
    std::shared_ptr<Camera> camera = std::make_shared<Camera>(app.engine.scheduler(), app.framework.input);
    vulo::LayerRef ways = app.framework.window.create3dLayer("ways", camera);
    vulo::LayerRef flags = app.framework.window.create3dLayer("flags", camera);
    LevelInfo info{.json = shortRoad().text()};
    std::optional<Level> level;
    vulo::Image picture;
};

TEST_F(LevelOnScreen, TheThreeFacesDifferUnderAnyLight) {
    load();
    for (const double angle : {0, 20, 65, 90, 130, 180, 270}) {
        SCOPED_TRACE(angle);
        level->setSkySettings({.lightAngle = angle});
        draw();
        const double top = brightness(seenAt(CUBE + V3{0, 0, 0.15}));
        const double roadTop = brightness(seenAt({1, 0, 0.15}));
        const double roadEnd = brightness(seenAt({-0.15, 0, 0}));
        const double roadSide = brightness(seenAt({1, -0.15, 0}));
        // The margin of 0.1 is on a scale from 0 to 1. The top has to be the brightest face, while
        // the end and the side need only differ from each other, whichever is lighter.
        EXPECT_GT(top, brightness(seenAt(CUBE + V3{0, -0.15, 0})) + 0.1);
        EXPECT_GT(roadTop, std::max(roadEnd, roadSide) + 0.1);
        EXPECT_GT(std::abs(roadEnd - roadSide), 0.1);
        EXPECT_EQ(sky.getSkySettings()->lightAngle, angle);
    }
}

TEST_F(LevelOnScreen, LowGraphicsLeavesOutTheOutlines) {
    load();
    draw();
    EXPECT_LT(outlineBrightness(), 0.3);
    const std::size_t withOutlines = ways->props().size();

    app.framework.userSettings.set(UserSetting::LowGraphicsOn, true);
    load();
    draw();
    EXPECT_GT(outlineBrightness(), 0.6);
    // Each stretch has one prop for itself and one for its outline, so half of them remain.
    EXPECT_EQ(ways->props().size(), withOutlines / 2);
    EXPECT_EQ(flags->props().size(), 2U) << "the first level's flag is gone";
}

TEST_F(LevelOnScreen, LegsOutOfViewAreNotDrawn) {
    load();
    app.frames(2);
    // The figure has to be read before the layer is cleared. The draw calls that vanish with the
    // layer are those its props had caused.
    const int withLevel = app.engine.renderStats().drawCalls;
    const int props = int(ways->props().size());
    ways->clear();
    app.frames();
    EXPECT_EQ(withLevel - app.engine.renderStats().drawCalls, props - 2) << "the far stretch and its outline";
}

TEST_F(LevelOnScreen, AFadeLeavesNothingAndNeverShowsTheHull) {
    load();
    draw();
    const V3 roadTop{1, 0, 0.15};
    const Color solid = seenAt(roadTop);
    level->fade(1, 0, 0.2);
    for (int frame = 0; frame < 14; ++frame) {
        draw();
        // The outline's dark hull lies behind the faces. If it showed through while they fade,
        // this pixel would dip below its solid brightness before it turned white.
        EXPECT_GT(brightness(seenAt(roadTop)), brightness(solid) - 0.06) << frame;
    }
    // The 14 frames outlast the 0.2 seconds of the fade, so nothing but the white backdrop may be
    // left.
    EXPECT_THAT(picture.pixels, testing::Each(255));

    level->reset();
    draw();
    EXPECT_EQ(seenAt(roadTop), solid);
}

TEST_F(LevelOnScreen, ALaterFadeEndsTheOneStillRunning) {
    load();
    draw();
    const V3 roadTop{1, 0, 0.15};
    const Color solid = seenAt(roadTop);
    level->fade(1, 0, 5);
    level->fade(0, 1, 0.1);
    // Half of the slow fade's 5 seconds. Were it still running, the road would be half gone here.
    app.wait(2.5);
    draw();
    EXPECT_EQ(seenAt(roadTop), solid) << "the slow fade-out no longer dims the level";
}

TEST_F(LevelOnScreen, TheFlagWavesAndTakesTheColourOfTheFinish) {
    // The middle of the white square at the top of the pole.
    const V3 square = FLAG + V3{-0.04, 0.06, 1.3};
    camera->resetToPosition(FLAG + V3{2, 2, -1});
    load().update(0);
    draw();
    const vulo::Image before = picture;
    const Color white = seenAt(square);
    level->update(0.25);
    draw();
    EXPECT_NE(picture.pixels, before.pixels);

    const struct {
        TimeClass timeClass;
        Color color;
    } cases[] = {
        {TimeClass::None, Color::green}, {TimeClass::Class2, Color::yellow}, {TimeClass::Class3, Color::red}};
    for (const auto& [timeClass, color] : cases) {
        // Brings the flag back to white, so that each case starts again at a mix of 0.
        level->reset();
        level->setFinished(timeClass);
        // As shares of the brightest channel, since the folds change the light.
        const auto hue = [](const Color& c) { return V3{c.r, c.g, c.b} / std::max({c.r, c.g, c.b}); };
        // Each round ends with an update of 0.1 seconds, so the colour arrives after 0.2 seconds.
        // The second 1.0 checks that it then stays.
        for (const double mix : {0.0, 0.5, 1.0, 1.0}) {
            draw();
            EXPECT_THAT(hue(seenAt(square)), Near(hue(Color::interpolate(Color::white, color, mix)), 0.06))
                << mix;
            level->update(0.1);
        }
    }
    // The hues say nothing about brightness, so a dark grey square would pass as white without
    // this.
    EXPECT_GT(brightness(white), 0.6);
}

TEST_F(LevelOnScreen, TheCataloguesDeathHeightComesBeforeTheLowestNode) {
    EXPECT_EQ(load().getZMin(), -1);
    // Higher than the lowest node, which shows that the catalogue's value replaces -1 and is not
    // just compared with it.
    info.details.deathZ = 3.5;
    EXPECT_EQ(load().getZMin(), 3.5);
}

}  // namespace
}  // namespace tovrick::test
