/*
 * Takes stock of the resource folder: the fixture first lists its files in a set, then loads them
 * through the engine's and the game's own loaders, striking off each path as it is claimed. A
 * claim for a path that is not in the set fails, so claiming a file twice is reported as well as a
 * missing one. One test runs the loaders in turn, on an app that rasterises, and expects the set
 * to be empty at the end.
 */
#include <filesystem>
#include <set>

#include "engine/audio/mixer.h"
#include "engine/render/font.h"
#include "engine/render/mesh.h"
#include "engine/scene/layer.h"
#include "engine/scene/prop.h"
#include "level/level_mgr.h"
#include "level/level_shaders.h"
#include "progress/replay_mgr.h"
#include "runner/bone_system.h"
#include "runner/music.h"
#include "runner/run_marker_gl.h"
#include "runner/runner_gl.h"
#include "runner/sound.h"
#include "sky/background_shader.h"
#include "sky/cloud_shader.h"
#include "support/matchers.h"
#include "support/test_app.h"

namespace tovrick::test {
namespace {

// Separated by blanks for split, and without the ".png" that the lookup adds. There are 37 names,
// which is also the frame count that loadMainAtlas expects, so a new frame changes both.
constexpr std::string_view MAIN_FRAMES =
    "9-corner back-to-chapter-menu-arrow ball browse-icon class1-icon class1-icon-outline class2-icon "
    "class2-icon-outline class3-icon class3-icon-outline control-arrow dot earn-checked earn-unchecked "
    "finish-flag icon level-lock pausebutton play-arrow restartbutton scroll-arrow-left scroll-arrow-right "
    "settings-onoff-bg settings-onoff-off settings-onoff-on settingsbutton skip-icon small-corner status-bar "
    "status-bar-content status-bar-narrow status-bar-narrow-content stripe-end-left stripe-end-right "
    "tutorial-icon vulo-logo white";

/// In pixels of the "high" sheet.
constexpr std::pair<int, V2> CLOUD_SIZES[] = {
    {4, {478, 276}},  {5, {445, 243}},  {6, {441, 238}},  {7, {477, 306}},
    {9, {230, 137}},  {10, {230, 137}}, {11, {350, 252}}, {12, {460, 270}},
    {14, {300, 200}}, {15, {259, 159}}, {16, {230, 137}},
};

/// Every loader claims the files that it reads. What is left at the end is dead weight, or misnamed.
class ShippedResources : public testing::Test {
protected:
    ShippedResources() {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            // Cuts off the root, leaving paths such as "images/icon.png". The root has to end in a
            // separator, because claim joins the two again without adding one.
            if (!entry.is_directory()) unclaimed.insert(entry.path().string().substr(root.size()));
        }
        // Errors that reach the engine's handler fail the test without stopping it, so one run can
        // report several.
        app.engine.setErrorHandler([](const Error& error) { ADD_FAILURE() << error.what(); });
    }

    /// Gives the whole path.
    std::string claim(const std::string& file) {
        // erase gives the number of entries removed: 1 for a file still on the list, 0 for one
        // that is absent or already claimed. The path is returned in either case, so the caller
        // goes on.
        EXPECT_EQ(unclaimed.erase(file), 1U) << file << " is missing";
        return root + file;
    }

    // Claims the script only. The image that it names as its texture is left for the caller to
    // claim.
    AtlasDescription claimAtlas(const std::string& folder, const std::string& name) {
        const std::string path = claim(folder + name + ".script");
        AtlasDescription atlas = AtlasDescription::parse(readFile(path), path);
        EXPECT_EQ(atlas.texture, name + ".png");
        return atlas;
    }

    /// The density takes the atlas from `atlasFolder`, and claims it there when that is its own.
    void loadMainAtlas(const std::string& density, const std::string& atlasFolder, ResourceMgr& resources) {
        const std::string folder = "images/" + atlasFolder + "/";
        // The "high" density shares the atlas of "ultrahigh", so its pass skips this block. If
        // both passes claimed the files, the second claim would fail.
        if (atlasFolder == density) {
            EXPECT_EQ(claimAtlas(folder, "main-atlas").frames.size(), 37U);
            claim(folder + "main-atlas.png");
        }
        EXPECT_EQ(resources.getResolutionResolvedImagePath("main-atlas.png"),
                  root + folder + "main-atlas.png");
        const AtlasDeckRef deck = AtlasMgr(resources).getQuadDeck(AtlasMgr::MAIN_ATLAS);
        for (const std::string_view name : split(MAIN_FRAMES)) {
            EXPECT_GT(deck->grabTileIndex(std::string(name) + ".png").rect.width(), 0) << name;
        }
    }

    void loadClouds(const std::string& density, ResourceMgr& resources, int zoom) {
        const std::string folder = "images/" + density + "/clouds/";
        const AtlasDescription colors = claimAtlas(folder, "clouds");
        const AtlasDescription normals = claimAtlas(folder, "clouds-nm");
        EXPECT_EQ(colors.frames.size(), std::size(CLOUD_SIZES));
        for (const auto& [number, size] : CLOUD_SIZES) {
            const AtlasFrame& frame = colors.frames.at(fmt::format("cloud{}.png", number));
            // At zoom 1 the tolerance is 0, so sizes must match exactly. At zoom 2 it is 1.5
            // pixels: cloud 4 should be about 956 by 552.
            EXPECT_THAT(frame.rect.size(), Near(size * zoom, 1.5 * (zoom - 1))) << number;
            // The normals must have the very corners of the colours, or the two would not line up
            // on one cloud.
            EXPECT_EQ(normals.frames.at(fmt::format("cloud{}-nm.png", number)).quad.corners(),
                      frame.quad.corners());
        }
        for (const std::string sheet : {"clouds.png", "clouds-nm.png"}) {
            claim(folder + sheet);
            EXPECT_EQ(resources.getTexture("clouds/" + sheet)->size(),
                      (vulo::PixelSize{1024 * zoom, 1024 * zoom}));
        }
    }

    void loadFonts(const std::string& density, ResourceMgr& resources) {
        for (const std::string name :
             {"regular/base", "regular/wider", "italic/base", "italic/wider", "italic/widest"}) {
            claim(fmt::format("fonts/{}/{}.fnt", density, name));
            claim(fmt::format("fonts/{}/{}.png", density, name));
            const vulo::FontRef font = resources.getBmFont(name + ".fnt");
            // The glyph given for a character outside the checked range serves as the replacement.
            // A printable character that shares its place in the texture counts as missing, except
            // "?", which may itself be the replacement. The space needs an advance, but no width.
            const vulo::Glyph& standIn = font->glyph(U'\u4E00');
            for (char c = ' '; c <= '~'; ++c) {
                const vulo::Glyph& glyph = font->glyph(c);
                EXPECT_TRUE(glyph.advance > 0 && (c == ' ' || glyph.quad.rect.width() > 0) &&
                            (c == '?' || glyph.quad.uv != standIn.quad.uv))
                    << name << " lacks '" << c << "'";
            }
        }
    }

    /// The game asks for 17 effects and 6 pieces by name, so with that many files none is spare.
    void loadAudio() {
        const Sound sound(app.framework);
        const Music music(app.framework);
        int count = 0;
        // Walks a copy, because claim erases from the set, and that would invalidate the iterator
        // of the loop.
        for (const std::string& file : std::set(unclaimed)) {
            if (!file.starts_with("sound/")) continue;
            EXPECT_TRUE(app.engine.mixer().load(claim(file)));
            ++count;
        }
        EXPECT_EQ(count, 17 + 6);
    }

    void loadFigure() {
        const BoneSystem figure(app.engine.scheduler(), root + "animation");
        for (const std::string_view name : split("bones stand run slide slidebrake jump doublejump")) {
            claim(fmt::format("animation/{}.json", name));
        }
    }

    /// A shader is compiled, and its uniforms are checked, when it first draws.
    template <class... Shaders>
    void loadShaders() {
        const vulo::LayerRef layer = app.framework.window.create2dLayer("shaders");
        for (const vulo::ShaderRef& shader :
             {vulo::ShaderRef(app.framework.resources.getShader<Shaders>())...}) {
            claim("shaders/" + shader->source().name + ".vsh");
            claim("shaders/" + shader->source().name + ".fsh");
            using Vertex = std::array<float, 16>;
            // One mesh serves all the shaders: sixteen attributes of one float each, with three
            // zeroed vertices. It is there only to bring about a draw, and no pixel of it is
            // examined.
            const vulo::MeshRef mesh =
                std::make_shared<vulo::Mesh>(std::vector(Vertex().size(), vulo::Attribute::Float1));
            mesh->append<Vertex>(std::vector<Vertex>(3));
            const vulo::PropRef prop = app.engine.make<vulo::Prop>();
            prop->setMesh(mesh);
            prop->setShader(shader);
            layer->insertProp(prop);
        }
        // Puts this layer alone in the render table, so that the draw calls counted below are
        // those of the props made here, one for each shader.
        app.engine.renderTable() = {layer};
        app.frames();
        EXPECT_EQ(app.engine.renderStats().drawCalls, int(sizeof...(Shaders)));
    }

    void loadLevels() {
        claim("levels/index.json");
        const LevelMgr levels(root);
        // The levels named by the index decide which level files and tutorial replays get claimed,
        // so a level file that the index leaves out stays in the set and fails the test.
        levels.withEveryLevelInfo([&](const LevelInfo& level) {
            SCOPED_TRACE(level.id);
            claim(fmt::format("levels/{}.json", level.id));
            EXPECT_TRUE(levels.loadLevel(level).index.startNode);
            // The replay is optional. When there is one, it must have been recorded on this same
            // level, and its start frame must lie inside the recording: with 100 frames, 99 is the
            // last that passes.
            if (const auto& help = level.details.tutorialReplay) {
                claim("tutorial-replays/" + help->name + ".json");
                const Replay replay = ReplayMgr::replayFromFile(levels.getTutorialReplayPath(*help));
                EXPECT_EQ(replay.metadata().levelId, level.id);
                EXPECT_LT(help->startFrame, int(replay.frames().size()));
            }
        });
    }

    CapturedLog log;
    TestApp app{{.facts = desktop({320, 180}), .rasterise = true}};
    // Read from the app, so it must be declared after it. Both this and the set are ready before
    // the constructor's body fills the set.
    const std::string root = app.framework.resources.getResourcePath();
    std::set<std::string> unclaimed;
};

TEST_F(ShippedResources, EveryFileLoadsAndNoneIsSpare) {
    // An empty cloud zoom means that the density has no cloud sheets. Any that were put in its
    // folder would stay unclaimed and fail the last check.
    const struct {
        std::string density;
        double pixelsPerRef;
        std::optional<int> cloudZoom;
        std::string atlasFolder;
    } densities[] = {
        {"normal", 5.4, {}, "normal"}, {"high", 10.8, 1, "ultrahigh"}, {"ultrahigh", 21.6, 2, "ultrahigh"}};
    for (const auto& [density, pixelsPerRef, cloudZoom, atlasFolder] : densities) {
        SCOPED_TRACE(density);
        ResourceMgr resources(root, pixelsPerRef);
        loadMainAtlas(density, atlasFolder, resources);
        loadFonts(density, resources);
        if (cloudZoom) loadClouds(density, resources, *cloudZoom);
    }
    EXPECT_GT(vulo::Image::load(claim("images/icon.png")).size.width, 0);
    loadAudio();
    loadFigure();
    loadShaders<BackgroundShader, CloudShader, LevelWayGL, LevelWayOutlineGL, FinishFlagClothShader,
                FinishFlagPoleShader, RunMarkerGL, RunnerGL>();
    loadLevels();
    // These are for people to read.
    for (const std::string name : {"roboto", "musescore-general-soundfont"})
        claim("notices/" + name + ".txt");

    // Has to come after all the claims. On failure the matcher prints the paths that are left.
    EXPECT_THAT(unclaimed, testing::IsEmpty());
}

}  // namespace
}  // namespace tovrick::test
