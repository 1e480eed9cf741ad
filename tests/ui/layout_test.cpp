/*
 * Guards the layout of the screens: texts stay inside the screen and off each other, drawing stays
 * cheap, and building screens again takes no new atlas slots. The tour shows one screen after
 * another and calls back at each, and findTexts then gives the texts on it with their places.
 * Because the tour shows sample names and explanations, two tests measure those of the shipped
 * levels separately.
 */
#include "engine/scene/layer.h"
#include "engine/scene/text_box.h"
#include "screen_tour.h"
#include "support/allocations.h"
#include "ui/overlays/touch_to_start_menu.h"
#include "ui/overlays/tutorial_menu.h"

namespace tovrick::test {
namespace {

/// Lines are higher than their letters, so neighbours may share a sliver.
bool overlap(const Rect& a, const Rect& b) {
    constexpr double SLIVER = 0.5;
    // Any shared width counts, but the shared height must be more than the sliver. Lines from 0 to
    // 10 and from 9.6 to 20 share 0.4 and pass; from 0 to 10 and from 9 to 20 they share 1 and
    // overlap.
    return std::min(a.x2, b.x2) > std::max(a.x1, b.x1) &&
           std::min(a.y2, b.y2) - std::max(a.y1, b.y1) > SLIVER;
}

TEST(Layout, NoTextIsClippedOrOverlappedFromFourToThreeToUltrawide) {
    for (const vulo::DeviceFacts& facts : {phone({1024, 768}), desktop({1280, 720}), desktop({2560, 1080})}) {
        UiRig rig(
            {.facts = facts,
             .info = {
                 .version = "10.20.30", .gameAddress = "tovrick.example", .engineAddress = "vulo.example"}});
        const Rect screen = rig.framework.window.getRefRect();
        tourScreens(rig, [&](std::string_view name) {
            SCOPED_TRACE(fmt::format("{} at {}", name, facts.resolution->width));
            const std::vector<ShownText> texts = findTexts(rig.app);
            // The splash alone is expected to have no texts. On another screen, an empty list
            // would let the loops below pass with nothing checked.
            EXPECT_EQ(texts.empty(), name == "splash");
            for (auto text = texts.begin(); text != texts.end(); ++text) {
                EXPECT_TRUE(screen.contains(text->bounds.dnL()) && screen.contains(text->bounds.upR()))
                    << text->text;
                // Stops short of the text itself, so each pair is compared once.
                for (auto other = texts.begin(); other != text; ++other) {
                    EXPECT_FALSE(overlap(text->bounds, other->bounds))
                        << text->text << " over " << other->text;
                }
            }
        });
    }
}

// Texts keep their size, so the tour above stands for the shipped levels only while none of their names is
// wider than the one that it shows, in the faces of the level pages, the stripes and the panels.
TEST(Layout, NoShippedLevelIsNamedWiderThanTheScreensAreToldWith) {
    UiRig rig;
    const auto width = [&](Typeface typeface, const std::string& text) {
        // The box is made very wide to leave the line room to run out. The font size does not
        // matter much, as these widths are only compared with each other.
        const vulo::TextBoxRef box =
            rig.items.createTextProp(rig.items.createStyle(typeface, 10, Color::black), Rect::fromSize(1000));
        box->setString(text);
        return box->textBounds().width();
    };
    const auto heading = [](const LevelInfo& level) {
        return fmt::format("{}  {}", level.number, level.name);
    };
    const LevelInfo& longest = rig.level(2, 5);
    // Ties the measure to the tour: if this level had another name, the comparisons below would
    // say nothing about the screens that the tour shows.
    ASSERT_EQ(longest.name, LONG_LEVEL_NAME);

    const LevelMgr shipped(sourcePath("resources"));
    shipped.withEveryLevelInfo([&](const LevelInfo& level) {
        SCOPED_TRACE(level.name);
        // The number is part of the heading, so a shorter name behind a wider number can fail too.
        // An equal width passes.
        EXPECT_LE(width(Typeface::Italic, heading(level)), width(Typeface::Italic, heading(longest)));
        EXPECT_LE(width(Typeface::Regular, level.name), width(Typeface::Regular, longest.name));
    });
}

// The tour shows one long explanation; each shipped one has to fit its box as well, on both overlays.
TEST(Layout, EveryShippedExplanationStaysInItsBoxAndClearOfTheOtherTexts) {
    const LevelMgr shipped(sourcePath("resources"));
    for (const vulo::DeviceFacts& facts : {phone({1024, 768}), desktop({1280, 720}), desktop({2560, 1080})}) {
        UiRig rig({.facts = facts});
        TouchToStartMenu start(rig.framework, rig.items);
        TutorialMenu help(rig.framework, rig.items);
        shipped.withEveryLevelInfo([&](const LevelInfo& level) {
            if (!level.details.explanation) return;
            const std::string& explanation = *level.details.explanation;
            start.prime({}, level, false);
            help.prime(level, {});
            for (Scene* overlay : std::initializer_list<Scene*>{&start, &help}) {
                SCOPED_TRACE(fmt::format("{} at {}", explanation, facts.resolution->width));
                rig.show(*overlay);
                const auto& props = overlay->fadeLayers().front()->props();
                const auto box = std::ranges::find_if(props, [&](const vulo::PropRef& prop) {
                    const auto* text = dynamic_cast<const vulo::TextBox*>(prop.get());
                    return text && text->string() == explanation;
                });
                // A failed ASSERT leaves just this lambda, so the levels after it are still tried.
                ASSERT_NE(box, props.end());
                // The bounds are where the lines really fall, and the hit rectangle is the room
                // they were given. Lines that run out of the box make the first larger than the
                // second.
                const Rect lines = dynamic_cast<const vulo::TextBox&>(**box).textBounds();
                const Rect room = *(*box)->hitRect();
                EXPECT_TRUE(room.contains(lines.dnL()) && room.contains(lines.upR()));

                const std::vector<ShownText> texts = findTexts(rig.app);
                const auto shown = std::ranges::find(texts, explanation, &ShownText::text);
                ASSERT_NE(shown, texts.end());
                for (const ShownText& other : texts) {
                    // Compared by address and not by words, so a second text that says the same
                    // would still be checked.
                    if (&other == &*shown) continue;
                    EXPECT_FALSE(overlap(shown->bounds, other.bounds)) << other.text;
                }
            }
        });
    }
}

TEST(Layout, EveryScreenIsCheapToDrawAndAllocatesNothingAtRest) {
    UiRig rig;
    tourScreens(rig, [&](std::string_view name) {
        // Counting starts when the screen is already up, which leaves out what building it
        // allocated. The five frames after that must add nothing.
        const AllocationCounter allocations;
        rig.app.frames(5);
        EXPECT_EQ(allocations.count(), 0) << name;
        EXPECT_LE(rig.app.engine.renderStats().drawCalls, 40) << name;
    });
}

TEST(Layout, ScreensThatAreBuiltAgainClaimNoMoreAtlasSlots) {
    UiRig rig;
    const AtlasDeckRef deck = rig.framework.atlases.getQuadDeck(AtlasMgr::MAIN_ATLAS);
    // The first tour claims the slots that the screens need. The second goes through them again
    // and must get by with those, or the deck would grow with repeated visits.
    tourScreens(rig, [](std::string_view) {});
    const int claimed = deck->getTileCount();
    tourScreens(rig, [](std::string_view) {});
    EXPECT_EQ(deck->getTileCount(), claimed);
}

}  // namespace
}  // namespace tovrick::test
