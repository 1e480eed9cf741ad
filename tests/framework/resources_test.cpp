/*
 * Follows a device's window size and density to the picture on the screen: a preferred resolution,
 * the folder that a path resolves to, the atlas description read there, and the slots that its
 * frames get in a deck. The atlas tests share a fixture that writes a small sheet and its
 * description into a temporary folder, where the managers find them by short names. Log lines are
 * checked beside results, since fallbacks show there.
 */
#include "engine/scene/layer.h"
#include "engine/scene/prop.h"
#include "framework/annotated_shader.h"
#include "support/matchers.h"
#include "support/test_app.h"

namespace tovrick::test {
namespace {

TEST(WindowMgr, TallScreensAreLetterboxedAndDensityChoosesTheArt) {
    // The main atlas is drawn for "normal" and "ultrahigh" alone, so a screen that prefers "high"
    // takes the finer sheet.
    const struct {
        std::optional<vulo::PixelSize> window;
        std::optional<double> dpi;
        V2 area;
        std::string preferred;
        std::string atlasFolder;
    } cases[] = {
        {{}, {}, {960, 540}, "normal", "normal"},
        {{{1024, 768}}, 132, {1024, 624}, "normal", "normal"},
        {{{1920, 1080}}, 400, {1920, 1080}, "high", "ultrahigh"},
        {{{2048, 1536}}, 264, {2048, 1248}, "ultrahigh", "ultrahigh"},
        {{{3840, 2160}}, {}, {3840, 2160}, "ultrahigh", "ultrahigh"},
        {{{1000, 800}}, {}, {1000, 564}, "normal", "normal"},
        // The game area is never taller than the window.
        {{{2560, 1080}}, {}, {2560, 1080}, "high", "ultrahigh"},
        {{{1000, 563}}, {}, {1000, 563}, "normal", "normal"},
    };
    for (const auto& [window, dpi, area, preferred, atlasFolder] : cases) {
        SCOPED_TRACE(area.x);
        // Made anew before the app, so that it catches what the start logs and holds no fallback
        // line from an earlier case.
        const CapturedLog log;
        vulo::DeviceFacts facts = desktop();
        facts.resolution = window;
        facts.screenDpi = dpi;
        TestApp app({.facts = facts});
        EXPECT_EQ(app.framework.window.getPixelSize(), area);
        // The slashes on both sides keep 'high' from passing for 'ultrahigh'.
        EXPECT_THAT(app.framework.resources.getResolutionResolvedImagePath(AtlasMgr::MAIN_ATLAS),
                    testing::HasSubstr("/images/" + atlasFolder + "/"));
        EXPECT_THAT(log.lines, HasLine("Using default resolution '" + preferred + "' for pixels per ref: "));
        const auto fallBack = HasLine("Using higher resolution 'ultrahigh' for path main-atlas.script");
        if (preferred == atlasFolder) {
            EXPECT_THAT(log.lines, testing::Not(fallBack));
        } else {
            EXPECT_THAT(log.lines, fallBack);
        }
    }
}

// Writes the worst candidate first and each better one after it, so every lookup has to prefer the
// newcomer to files that are still there.
TEST(ResourceMgr, FallsBackUpwardThenDownwardThenToTheRoot) {
    const TempDir folder;
    const CapturedLog log;
    ResourceMgr resources(folder.path(), 10);
    const auto resolved = [&] { return resources.getResolutionResolvedImagePath("a.png"); };

    EXPECT_THAT(resolved, Fails("Path not found at any resolution: a.png"));
    for (const char* better :
         {"images/a.png", "images/normal/a.png", "images/ultrahigh/a.png", "images/high/a.png"}) {
        const std::string path = folder.write(better, "");
        EXPECT_EQ(resolved(), path);
    }
    // The list is exact: the failed lookup adds no line, and neither does the last one, which
    // finds the file in the preferred 'high' folder.
    EXPECT_THAT(log.lines, testing::ElementsAre("Using default resolution 'high' for pixels per ref: 10",
                                                "Using resolution independent file for path a.png",
                                                "Using lower resolution 'normal' for path a.png",
                                                "Using higher resolution 'ultrahigh' for path a.png"));
}

TEST(AnnotatedShader, NumbersUniformsAndSamplersTogetherUpToItsReserve) {
    AnnotatedShader shader({}, {});
    shader.reserveUniforms(2);
    // A sampler takes one of the two reserved places, so 'opacity' gets index 2 and nothing is
    // left for 'more'.
    shader.declareUniformSampler("sampler", 1);
    shader.declareUniform("opacity", vulo::Uniform::Float);
    EXPECT_THAT([&] { shader.declareUniform("more", vulo::Uniform::Float); },
                Fails("Shader uniform count at 2 and reserve count at 2 cannot add another uniform"));
    EXPECT_EQ(shader.getUniformIndex("opacity"), 2);
    EXPECT_EQ(shader.getUniformIndex("more"), std::nullopt);

    AnnotatedShader again({}, {});
    again.reserveUniforms(2);
    again.declareUniform("tint", vulo::Uniform::Color);
    EXPECT_EQ(again.declareUniform("tint", vulo::Uniform::Color), 2) << "a second declaration is another";
    EXPECT_THAT([&] { again.declareUniform("opacity", vulo::Uniform::Float); },
                Fails("Shader uniform count at 2 and reserve count at 2 cannot add another uniform"));
}

// The picture has red, green, blue and white quarters, clockwise from its top left. The left half of
// the texture holds it upright, and the right half turned clockwise.
constexpr const char* DESCRIPTION = R"(-- made by hand
return { texture = 'sheet.png', frames = {
    { name = "upright", spriteColorRect = { x = 0, y = 0, width = 32, height = 32 },
      uvRect = { u0 = 0, v0 = 0, u1 = 0.5, v1 = 1 }, spriteSourceSize = { width = 32, height = 32 },
      spriteTrimmed = false, textureRotated = false },
    { name = "rotated", spriteColorRect = { x = 0, y = 0, width = 32, height = 32 },
      uvRect = { u0 = 0.5, v0 = 0, u1 = 1, v1 = 1 }, spriteSourceSize = { width = 32, height = 32 },
      spriteTrimmed = false, textureRotated = true },
    { name = "trimmed", spriteColorRect = { x = 0, y = 32, width = 32, height = 32 },
      uvRect = { u0 = 0, v0 = 0, u1 = 0.5, v1 = 1 }, spriteSourceSize = { width = 128, height = 64 },
      spriteTrimmed = true, textureRotated = false, },
} })";

constexpr Color RED{1, 0, 0};
constexpr Color GREEN{0, 1, 0};
constexpr Color BLUE{0, 0, 1};
constexpr Color WHITE = Color::white;

struct AtlasTest : testing::Test {
    AtlasTest() {
        constexpr Color cells[2][4] = {{RED, GREEN, WHITE, RED}, {WHITE, BLUE, BLUE, GREEN}};
        vulo::Image sheet{.size = {64, 32}};
        for (int i = 0; i < 64 * 32; ++i) {
            // Cells are 16 pixels square. Pixel 1072 lies in row 16, column 48, which gives
            // cells[1][3], green.
            const Color& c = cells[i / 64 / 16][i % 64 / 16];
            for (const double channel : {c.r, c.g, c.b, c.a})
                sheet.pixels.push_back(std::uint8_t(channel * 255));
        }
        folder.write("images/normal/art/sheet.script", DESCRIPTION);
        sheet.savePng(folder / "images/normal/art/sheet.png");
    }

    // Members are made in this order and destroyed in reverse, so the folder is there for the
    // manager that takes its path, and that manager for the atlases.
    TempDir folder;
    ResourceMgr resources{folder.path(), 1};
    AtlasMgr atlases{resources};
};

TEST_F(AtlasTest, EveryFrameIsDrawnAsItsSourceLooks) {
    // Quarters run clockwise from the top left. Padding of 0.6 on the left leaves only the right
    // column in view, green over blue, and the vertical flip makes that blue over green.
    const struct {
        const char* frame;
        TileOptions options;
        // Where the centre of the frame's packed part is drawn. For 'trimmed' it lies at (-48, 16)
        // from the middle of the 128 by 64 source; divided by 64 and scaled by 40, that is (-30,
        // 10).
        V2 middle;
        std::array<Color, 4> quarters;
    } cases[] = {
        {"upright", {}, {}, {RED, GREEN, BLUE, WHITE}},
        {"rotated", {}, {}, {RED, GREEN, BLUE, WHITE}},
        {"rotated", {.flipHorizontal = true}, {}, {GREEN, RED, WHITE, BLUE}},
        {"rotated", {.padUV = {0.6, 0, 0, 0}, .flipVertical = true}, {}, {BLUE, BLUE, GREEN, GREEN}},
        {"upright", {.padUV = {0, 0.6, 0, 0}}, {}, {RED, GREEN, GREEN, RED}},
        {"trimmed", {}, {-30, 10}, {RED, GREEN, BLUE, WHITE}},
    };
    TestApp app({.facts = desktop({320, 180}), .rasterise = true});
    const AtlasDeckRef deck = atlases.getQuadDeck("art/sheet.script");
    const auto layer = app.framework.window.create2dLayer("test");
    const auto prop = app.engine.make<vulo::Prop>();
    prop->setScl(40, 40);
    layer->insertProp(prop);
    app.framework.director.setPermanentTopLayers({layer});

    for (const auto& [frame, options, middle, quarters] : cases) {
        SCOPED_TRACE(fmt::format("{} in slot {}", frame, deck->getTileCount() + 1));
        prop->setQuad(deck, deck->grabTileIndex(frame, options).slot);
        app.frames();
        // Five units out from the middle stays inside one quarter even for 'trimmed', which is
        // drawn only 20 units wide.
        const V2 corners[] = {{-5, 5}, {5, 5}, {5, -5}, {-5, -5}};
        for (int i = 0; i < 4; ++i) EXPECT_THAT(app.colorAt(middle + corners[i]), Near(quarters[i], 0.02));
    }
    // Relies on 'trimmed' being the last case, since the prop still shows it.
    EXPECT_EQ(app.colorAt({}), Color::black) << "the trimmed part of a frame stays empty";
}

TEST_F(AtlasTest, RectanglesFollowAnchorAndScale) {
    // The source is 128 by 64 with the packed part at x 0 to 32 and y 32 to 64, so a centred
    // origin gives (-64, 0, -32, 32). Unit divides each axis by its own side, Max1 divides both by
    // 128, and a plain number divides both by itself: -64 / 16 = -4.
    const struct {
        TileOptions options;
        Rect rect;
    } cases[] = {
        {{.scaleRef = ScaleRef::Raw}, {-64, 0, -32, 32}},
        {{.anchor = {-1, 1}, .scaleRef = ScaleRef::Raw}, {0, -32, 32, 0}},
        {{.scaleRef = ScaleRef::Unit}, {-0.5, 0, -0.25, 0.5}},
        {{.scaleRef = ScaleRef::Max1}, {-0.5, 0, -0.25, 0.25}},
        {{.scaleRef = 16.0}, {-4, 0, -2, 2}},
    };
    const AtlasDeckRef deck = atlases.getQuadDeck("art/sheet.script");
    // Exact comparison works because every divisor is a power of two.
    for (const auto& [options, rect] : cases) EXPECT_EQ(deck->grabTileIndex("trimmed", options).rect, rect);
}

TEST_F(AtlasTest, ADeckIsSharedAndItsSlotsRunOut) {
    const CapturedLog log;
    const AtlasDeckRef deck = atlases.getQuadDeck("art/sheet.script", /*skipTexture=*/true);
    EXPECT_EQ(atlases.getQuadDeck("art/sheet.script"), deck);
    // The first request settled that there is no texture; the second, which did not skip it, gets
    // the same deck as it is.
    EXPECT_EQ(deck->texture(), nullptr);
    // A failed grab uses no slot, which is why the count below starts at 1.
    EXPECT_THAT([&] { deck->grabTileIndex("x"); }, Fails("No frame with name 'x' found in atlas"));

    for (int slot = 1; slot <= 256; ++slot) ASSERT_EQ(deck->grabTileIndex("upright").slot, slot);
    EXPECT_THAT([&] { deck->grabTileIndex("upright"); },
                Fails("Allocation in atlas 'art/sheet.script' exceeded limit 256"));
    EXPECT_THAT(log.lines, HasLine("atlas_mgr.cpp("));
}

TEST_F(AtlasTest, AMalformedDescriptionIsNamed) {
    const std::string sound = DESCRIPTION;
    // Swaps the first match only, and the piece must occur, or replace throws for a position past
    // the end.
    const auto with = [&](const std::string& piece, const char* instead) {
        return std::string(sound).replace(sound.find(piece), piece.size(), instead);
    };
    // In turn: nothing, a text cut short, something after the end, nesting that a recursive reader
    // could overflow its stack on, a call where a string belongs, a missing field and a source
    // without width.
    for (const std::string& text :
         {std::string(), sound.substr(0, 200), sound + "x", "return " + std::string(100000, '{'),
          with("'sheet.png'", "open('x')"), with("uvRect", "uv"), with("width = 128", "width = 0")}) {
        const std::string path = folder.write("images/normal/bad.script", text);
        EXPECT_THAT([&] { atlases.getQuadDeck("bad.script"); }, Fails(path));
    }
}

TEST_F(AtlasTest, AFrameTrimmedToNothingIsAnEmptyTileOfItsSource) {
    std::string text = DESCRIPTION;
    const std::string packed = "x = 0, y = 32, width = 32, height = 32";
    text.replace(text.find(packed), packed.size(), "x = 0, y = 32, width = 0, height = 0");
    folder.write("images/normal/empty.script", text);
    const AtlasDeckRef deck = atlases.getQuadDeck("empty.script", /*skipTexture=*/true);
    // The empty tile keeps its place, 0 - 64 and 32 - 32, with both corners equal.
    EXPECT_EQ(deck->grabTileIndex("trimmed", {.scaleRef = ScaleRef::Raw}).rect, Rect(-64, 0, -64, 0));
}

}  // namespace
}  // namespace tovrick::test
