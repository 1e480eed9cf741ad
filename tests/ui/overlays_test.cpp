/*
 * Checks the two overlays that lie over a level: the one that waits for a touch to start, and the
 * help. The fixture shows a play scene that notes each tap it gets, and the tests push an overlay
 * on top, so the notes tell whether a tap was kept or fell through. The overlay is primed with a
 * level before its texts are read, and priming it again while it is shown must change it in place.
 */
#include <set>

#include <glm/geometric.hpp>

#include "engine/scene/layer.h"
#include "engine/scene/text_box.h"
#include "ui/overlays/touch_to_start_menu.h"
#include "ui/overlays/tutorial_menu.h"
#include "ui_rig.h"

namespace tovrick::test {
namespace {

using testing::ElementsAre;

struct Overlays : testing::Test, UiRig {
    Overlays() { show(play); }

    /// How large the text's box is drawn along x, y and z, with all that it hangs on.
    V3 worldScaleOfText(std::string_view text) const {
        for (const vulo::PropRef& prop : overlay.fadeLayers().front()->props()) {
            const auto* box = dynamic_cast<const vulo::TextBox*>(prop.get());
            if (!box || box->string() != text) continue;
            // The lengths of the first three columns are the scale along each axis. They include
            // the scale of the parents and do not change with rotation.
            const glm::mat4& world = box->worldMatrix();
            return {glm::length(glm::vec3(world[0])), glm::length(glm::vec3(world[1])),
                    glm::length(glm::vec3(world[2]))};
        }
        throw Error("No '{}' on the overlay", text);
    }

    // The text has to be on the screen when this is called.
    double widthOf(std::string_view text) {
        const std::vector<ShownText> texts = findTexts(app);
        return std::ranges::find(texts, text, &ShownText::text)->bounds.width();
    }

    struct Play : Scene {
        explicit Play(std::function<void()> onTap) : Scene({.fullscreen = true}), onTap(std::move(onTap)) {}
        void handleTouchOrMouseLeft(InputEvent& event) override {
            // Counts the release and not the press, so that one tap notes one start.
            if (!event.down) onTap();
        }
        std::function<void()> onTap;
    } play{note("start")};
    TouchToStartMenu overlay{framework, items};
    // Has both an explanation and a replay to learn from, and Show Help is offered for it.
    const LevelInfo taught{.name = "Leap",
                           .details = {.explanation = "Jump!", .tutorialReplay = TutorialReplay{}}};
};

TEST_F(Overlays, OnlyShowHelpKeepsATapFromThePlayScene) {
    overlay.prime({.showTutorial = note("help")}, taught, false);
    director.pushScene(overlay);
    EXPECT_THAT(shownTexts(app), ElementsAre("Leap", "Jump!", "Start Run", "Show Help"));
    const V2 help = placeOfText(app, "Show Help");
    // Show Help reaches well above its caption, so a tap 15 higher still belongs to it.
    app.tap(help + V2{0, 15});
    tapText(app, "Start Run");
    EXPECT_EQ(takeCalls(), "help start");

    overlay.prime({.showTutorial = note("help")}, LevelInfo{}, false);
    EXPECT_THAT(shownTexts(app), ElementsAre("Unnamed level", "Start Run"));
    // The same place as before, but without the button the tap falls through to the play scene.
    app.tap(help);
    EXPECT_EQ(takeCalls(), "start");
}

TEST_F(Overlays, ShowHelpBuzzesWhenAskedToAndShrinksWhilePressed) {
    director.pushScene(overlay);
    overlay.prime({}, taught, false);
    const double rest = widthOf("Show Help");
    // Collects the distinct widths seen, in percent of the width at rest. A set is sorted, so the
    // expected values go from small to large.
    const auto percentages = [&](int frames) {
        std::set<double> seen;
        for (int i = 0; i < frames; ++i) {
            app.frames();
            seen.insert(math::round(100 * widthOf("Show Help") / rest));
        }
        return seen;
    };

    overlay.prime({}, taught, true);
    // At 60 frames a second, 84 frames are the 1.4 s of one whole buzz. Another 29 reach 0.48 s
    // into the next, where its first pulse is, so this also proves that it repeats.
    EXPECT_THAT(percentages(84), ElementsAre(100, 103));
    EXPECT_THAT(percentages(29), ElementsAre(100, 103));
    overlay.prime({}, taught, false);
    EXPECT_THAT(percentages(84), ElementsAre(100));

    app.movePointer(placeOfText(app, "Show Help"));
    app.setLeftButton(true);
    EXPECT_THAT(percentages(2), ElementsAre(98));
    // The button is still held down, but the pointer has left it, so it grows back.
    app.movePointer({0, 0});
    EXPECT_THAT(percentages(2), ElementsAre(100));
}

TEST_F(Overlays, ShowHelpBuzzesInEveryDirectionOnTheActionClock) {
    director.pushScene(overlay);
    overlay.prime({}, taught, false);
    app.frames();
    const V3 rest = worldScaleOfText("Show Help");
    const auto growth = [&] {
        const V3 now = worldScaleOfText("Show Help");
        return V3{now.x / rest.x, now.y / rest.y, now.z / rest.z};
    };

    overlay.prime({}, taught, true);
    // Frames this long are more than the longest step that scenes are updated with.
    const struct {
        double frameTime, scale;
    } frames[] = {{0.46, 1.03}, {0.5, 1.03}, {0.5, 1}, {0.4, 1.03}};
    // The times reached are 0.46, 0.96, 1.46 and 1.86 s. The first two fall into the first and the
    // last pulse. With a length of 1.4 s the others are 0.06 s into the second round, at rest, and
    // 0.46 s into it, in a pulse again.
    double time = 0;
    for (const auto& [frameTime, scale] : frames) {
        SCOPED_TRACE(time += frameTime);
        app.host.setFrameTime(frameTime);
        app.frames();
        EXPECT_THAT(growth(), Near(V3{scale, scale, scale}, 1e-5));
    }
    overlay.prime({}, taught, false);
    // No frame has run since the prime, so the prime itself must put the size back.
    EXPECT_THAT(growth(), Near(V3{1, 1, 1}, 1e-5));
    app.frames(3);
    EXPECT_THAT(growth(), Near(V3{1, 1, 1}, 1e-5));
}

TEST_F(Overlays, BothShowTheExplanationAsItIsWritten) {
    TutorialMenu help(framework, items);
    director.pushScene(overlay);
    director.pushScene(help);
    for (const std::string explanation :
         {"Jump. Then turn.", "Jump.\nThen turn.",
          "Press up to jump over the gap. Press it once more in the air to jump higher still, and then once "
          "more to see that nothing breaks this text where it was not broken."}) {
        const LevelInfo level{.details = {.explanation = explanation}};
        overlay.prime({}, level, /*tutorialBlink=*/false);
        help.prime(level, {});
        app.frames();
        // Both scenes are on the stack, so the text must be found twice, with no line break added
        // or taken away.
        EXPECT_THAT(shownTexts(app), testing::Contains(explanation).Times(2));
    }
}

TEST_F(Overlays, HelpHasTheExplanationAndAPauseButton) {
    TutorialMenu help(framework, items);
    help.prime(taught, {.pause = note("pause")});
    director.pushScene(help);
    EXPECT_THAT(shownTexts(app), ElementsAre("Jump!", "Help"));
    // The origin is the centre of the screen, so half its size is the top right corner, and the
    // button lies 7.5 in from both edges.
    app.tap(framework.window.getRefSize() / 2 - 7.5);
    EXPECT_EQ(takeCalls(), "pause");
}

}  // namespace
}  // namespace tovrick::test
