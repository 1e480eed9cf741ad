/*
 * Checks factory-built items by what they do in a running app: where they take taps, how they
 * shrink under a press, how large their texts come out and which props they put into a layer.
 * Stage gives one item a layer of its own and passes clicks on to it, so the tests of buttons and
 * text sizes can show an item by itself. The logo and the info box go straight into a layer, where
 * their props are read without running a frame for them.
 */
#include "engine/scene/layer.h"
#include "engine/scene/text_box.h"
#include "ui_rig.h"

namespace tovrick::test {
namespace {

using testing::ElementsAre;

/// A scene of one item, which takes clicks.
class Stage : public Scene {
public:
    Stage(Framework& framework, const UiItem& item) : Scene({}), _input(framework.input) {
        item.insertProps(*addLayer(framework.window.create2dLayer("stage")));
    }

    void handleTouchOrMouseLeft(InputEvent& event) override { _input.invokePropClickScene(*this, event); }

private:
    InputMgr& _input;
};

// The text's box runs from -15 to 15 and the icon from 15 to 25, both 10 high. The taps land above them.
TEST(TextWithIcon, TakesTapsAllOverItsClickArea) {
    // With no size, the area is the content from -15 to 25, widened by 2 on each side. A size of
    // 60 is centred on the content's middle, 5, which gives -25 to 35. A zero offset centres it on
    // the text's middle instead, for -30 to 30. A pivot of -0.1 moves the area of the second case
    // to the right by 0.1 * 60 = 6, for -19 to 41.
    const struct {
        std::optional<V2> size;
        std::optional<V2> offset;
        V2 pivot;
        double left;
        double right;
    } cases[] = {
        {.left = -17, .right = 27},
        {.size = V2{60, 24}, .left = -25, .right = 35},
        {.size = V2{60, 24}, .offset = V2{}, .left = -30, .right = 30},
        {.size = V2{60, 24}, .pivot = {-0.1, 0}, .left = -19, .right = 41},
    };
    UiRig rig;
    for (const auto& [size, offset, pivot, left, right] : cases) {
        // The left edge differs from case to case, so it is enough to name the one that fails.
        SCOPED_TRACE(left);
        const UiItem button = rig.items.createTextWithIcon("Go", Icon::PlayArrow,
                                                           {.textWidth = 30,
                                                            .fontSize = 9,
                                                            .iconSize = 10,
                                                            .clickSize = size,
                                                            .clickOffset = offset,
                                                            .clickPivot = pivot});
        Stage stage(rig.framework, button);
        rig.director.pushScene(stage);
        // One unit to either side of each edge: for -17 and 27, the taps at -18 and 28 must miss
        // and those at -16 and 26 must hit.
        for (const double x : {left - 1, left + 1, right - 1, right + 1}) {
            button.setClick(rig.note("click"));
            rig.app.tap({x, 6.5});
            EXPECT_EQ(rig.takeCalls(), x > left && x < right ? "click" : "") << x;
        }
        // The stage ends with this pass of the loop, so it is taken off before the next case
        // pushes its own.
        rig.director.popScene(stage);
    }
}

TEST(TextWithIcon, StandsAndShrinksAboutTheMiddleOfItsText) {
    UiRig rig;
    const UiItem button =
        rig.items.createTextWithIcon("Go", Icon::PlayArrow, {.textWidth = 30, .fontSize = 9, .iconSize = 10});
    button.setLoc(20, -10);
    Stage stage(rig.framework, button);
    rig.director.pushScene(stage);
    const auto width = [&] { return findTexts(rig.app).at(0).bounds.width(); };
    const V2 middle = placeOfText(rig.app, "Go");
    // The bounds of the letters need not sit exactly in the middle of their box, hence the 0.3.
    // Below, the same letters are compared with themselves, which allows a far smaller tolerance.
    EXPECT_THAT(middle, Near(V2{20, -10}, 0.3));
    const double rest = width();

    // On the icon, which is pulled towards the text.
    rig.app.movePointer({35, -10});
    rig.app.setLeftButton(true);
    rig.app.frames();
    // The whole item runs from 5 to 45, with its middle at 25. Shrinking about that point would
    // move the text's middle from 20 to 20.1, far more than the 1e-3 allowed.
    EXPECT_THAT(placeOfText(rig.app, "Go"), Near(middle, 1e-3));
    EXPECT_NEAR(width(), 0.98 * rest, 1e-3);
    rig.app.setLeftButton(false);
    rig.app.frames();
    EXPECT_NEAR(width(), rest, 1e-3);
}

// Each text is wider than its box, and is still drawn at its font size. A heading's box is as wide as the
// screen.
TEST(Texts, KeepTheirSizeHoweverLongTheyAre) {
    UiRig rig;
    const double screenWidth = rig.framework.window.getRefWidth();
    const std::string text = "Much, much too long for its box";
    const struct {
        std::string_view builder;
        TextItem item;
        double boxWidth;
        double fontSize;
    } cases[] = {
        {"heading", rig.items.createHeading(15, 25), screenWidth, 15},
        {"outlined text", rig.items.createOutlinedText({20, 10}, 9), 20, 9},
        {"stripe", rig.items.createStripe({.width = 30, .height = 8, .fontSize = 6}), 30, 6},
        {"slide-in heading", rig.items.createSlideinHeading(30), 30, 9},
    };
    for (const auto& [builder, item, boxWidth, fontSize] : cases) {
        SCOPED_TRACE(builder);
        item.setString(text);
        Stage stage(rig.framework, item);
        rig.director.pushScene(stage);
        rig.app.frames();
        const Rect shown = findTexts(rig.app).at(0).bounds;
        // A text that was shrunk to fit its box would come out lower than its font size.
        EXPECT_NEAR(shown.height(), fontSize, 0.01 * fontSize);
        // Makes sure that the text really is too long for the box; if it fitted, the check of its
        // height would prove nothing.
        EXPECT_GT(shown.width(), boxWidth);
        rig.director.popScene(stage);
    }
}

TEST(Logo, DrawsTheRunnerIconInBlackAloneBetweenTheBarsAndTheName) {
    UiRig rig;
    const UiItem logo = rig.items.createLogo();
    const vulo::LayerRef layer = rig.framework.window.create2dLayer("logo");
    logo.insertProps(*layer);
    const vulo::UvQuad runner =
        rig.items.createTimeClassIconProp(TimeClass::Class1, Color::black)->quads().quads[0].uv;

    std::vector<vulo::PropRef> art;
    std::vector<std::string> texts;
    for (const vulo::PropRef& prop : layer->props()) {
        if (const auto* text = dynamic_cast<const vulo::TextBox*>(prop.get())) {
            texts.push_back(text->string());
        } else {
            // Props are drawn in the layer's order, so art that came after a text could cover the
            // name.
            EXPECT_TRUE(texts.empty()) << "art over the name";
            art.push_back(prop);
        }
    }
    std::vector<Color> colors;
    for (const vulo::PropRef& prop : art) colors.push_back(prop->color());
    const Color bar{0.7, 0.7, 0.7, 0.7};
    // The order counts as well as the number. A failure ends the test here, since art[2] is read
    // next.
    ASSERT_THAT(colors, ElementsAre(Near(bar), Near(bar), Near(Color::black)));
    EXPECT_EQ(art[2]->quads().quads[0].uv, runner);
    EXPECT_THAT(art[2]->modelToWorld({0, 0, 0}), Near(V3{22, 33, 0}));
    EXPECT_THAT(texts, ElementsAre("Tovrick", "Tovrick", "Tovrick"));
}

TEST(InfoModal, IsABandAsWideAsTheScreenWithATextBoxOfTheSameSize) {
    UiRig rig;
    const InfoModal box = rig.items.createInfoModal();
    const vulo::LayerRef layer = rig.framework.window.create2dLayer("info");
    box.insertProps(*layer);
    box.show("Jump at the top of a ramp.");

    const V2 band{rig.framework.window.getRefWidth(), 15};
    std::vector<V2> sizes;
    for (const vulo::PropRef& prop : layer->props()) {
        const std::optional<Rect> rect = prop->hitRect();
        ASSERT_TRUE(rect);
        // Both corners go through the prop's transform, so the sizes are compared as they stand in
        // the layer and not in the prop's own units.
        const V3 low = prop->modelToWorld({rect->dnL().x, rect->dnL().y, 0});
        const V3 high = prop->modelToWorld({rect->upR().x, rect->upR().y, 0});
        sizes.push_back({high.x - low.x, high.y - low.y});
    }
    EXPECT_THAT(sizes, ElementsAre(Near(band, 1e-4), Near(band, 1e-4)));
}

}  // namespace
}  // namespace tovrick::test
