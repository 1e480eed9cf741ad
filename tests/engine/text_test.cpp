/*
 * Checks text boxes and bitmap fonts with a font so small that the expected numbers can be worked
 * out by hand. The fixture writes a page image into a temporary directory, and the tests load
 * fonts whose descriptions lie beside it. One test draws a box and looks at its pixels, one only
 * measures, and one damages the description in a single place per case and reads the error.
 */
#include "engine/render/font.h"
#include "engine/scene/text_box.h"
#include "engine/stage.h"
#include "support/matchers.h"
#include "support/paths.h"

namespace vulo::test {
namespace {

using testing::AllOf;
using tovrick::test::Fails;
using tovrick::test::Near;

/// Lines are 10 high. 'F' is solid in its upper half; it and '?' are 4 wide, a blank 2, 'é' 3.
constexpr std::string_view DESCRIPTION = R"(info face="Small Test" size=8
common lineHeight=10 base=8 scaleW=7 scaleH=8 pages=1
page id=0 file="the page.png"
chars count=4
char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=2
char id=70   x=0 y=0 width=3 height=8 xoffset=1 yoffset=1 xadvance=4
char id=63 x=3 y=0 width=4 height=8 xoffset=0 yoffset=0 xadvance=4
char id=233 x=3 y=0 width=4 height=8 xoffset=0 yoffset=0 xadvance=3
kernings count=1
kerning first=70 second=63 amount=-1
)";

struct Text : testing::Test {
    Text() {
        // At one byte a pixel, 28 bytes of 255 are the upper four of eight rows. The page must be
        // saved before font() is called, since loading the description also loads the page it
        // names.
        Image page{.size = {7, 8}, .channels = 1, .pixels = std::vector<std::uint8_t>(56)};
        std::fill_n(page.pixels.begin(), 28, 255);
        page.savePng(dir / "the page.png");
    }

    [[nodiscard]] FontRef font() const { return std::make_shared<Font>(dir.write("small.fnt", DESCRIPTION)); }

    tovrick::test::TempDir dir;
};

TEST_F(Text, StandsUprightInItsColourAndIsOneDrawCall) {
    Stage stage(true);
    const TextBoxRef box = stage.make<TextBox>(TextStyle{font(), 10, {1, 1, 0}}, Rect{0, 0, 40, 20});
    stage.layer->insertProp(box);
    // The colours of box and text multiply: {1, 0, 1} by {1, 1, 0} leaves red.
    box->setColor({1, 0, 1});
    box->setString("FF");
    // Two advances of 4, centred between 0 and 40, start at 16, which is pixel 116. The xoffset of
    // 1 makes it 117, and the second F ends at 124. The line's top is pixel 35, the yoffset makes
    // it 36, and four solid rows end at 40.
    EXPECT_EQ(extentOf(stage.picture(), RED), (Rect{117, 36, 124, 40}));
    EXPECT_EQ(stage.drawCalls(), 1);

    box->setAlignment(Align::Left);
    box->setTextColor(BLUE);
    EXPECT_EQ(extentOf(stage.picture(), BLUE), (Rect{101, 36, 108, 40}));

    std::vector<PropRef> found;
    stage.layer->propsAt({139, 49}, found);
    EXPECT_EQ(found.size(), 1U) << "the whole rectangle takes a press";
}

// Size 20 doubles the font, and the spacing of 1 goes between glyphs only. "FF" is 8 + 1 + 8 = 17
// wide; "F?" loses 2 by kerning and is 15. An unknown character and each stray byte count as '?'.
// "FF FF" is exactly 40 and stays on one line, blanks at a break add no width, and a word wider
// than the box sticks out.
TEST_F(Text, IsMeasuredBrokenAndAligned) {
    const struct {
        std::string_view text;
        Align align;
        Rect bounds;
    } cases[] = {
        {"FF", Align::Center, {-8.5, -10, 8.5, 10}},    {"F?", Align::Left, {-20, -10, -5, 10}},
        {"é", Align::Right, {14, -10, 20, 10}},         {"€", Align::Right, {12, -10, 20, 10}},
        {"\xE2?\xFF", Align::Right, {-6, -10, 20, 10}}, {"F\n\nFF", Align::Left, {-20, -30, -3, 30}},
        {"FF FF", Align::Left, {-20, -10, 20, 10}},     {"F F   FFF", Align::Center, {-13, -20, 13, 20}},
        {"FFFFFF F", Align::Left, {-20, -20, 33, 20}},  {"", Align::Center, {0, -10, 0, 10}},
    };
    Stage stage(false);
    const auto box =
        stage.make<TextBox>(TextStyle{.font = font(), .size = 20, .letterSpacing = 1}, Rect::fromSize(40, 5));
    for (const auto& [text, align, bounds] : cases) {
        SCOPED_TRACE(text);
        box->setAlignment(align);
        // Measuring the old text first shows that a new string replaces bounds already worked out.
        static_cast<void>(box->textBounds());
        box->setString(text);
        EXPECT_THAT(box->textBounds(), Near(bounds));
    }
}

TEST_F(Text, MalformedFontsAreRefusedByName) {
    // Changes the first occurrence. The text must occur in DESCRIPTION, or replace() throws
    // std::out_of_range.
    const auto with = [](std::string_view from, std::string_view to) {
        return std::string(DESCRIPTION).replace(DESCRIPTION.find(from), from.size(), to);
    };
    const auto cutAt = [](std::string_view mark) {
        return std::string(DESCRIPTION.substr(0, DESCRIPTION.find(mark)));
    };
    const std::pair<std::string, const char*> cases[] = {
        {"", "'common' lines"},
        {cutAt("chars"), "no characters"},
        {cutAt("char id=63"), "2 of 4 chars"},
        {cutAt("amount"), "has no amount"},
        {with("lineHeight=10", "lineHeight=0"), "lineHeight=0"},
        {with("xadvance=3", "xadvance=99999999999"), "xadvance=99999999999"},
        {with("width=3", "width=3px"), "width=3px"},
        {with("x=3", "x=4"), "character 63 lies outside the page"},
        {with("x=3", "x=-1"), "outside the page"},
        {with("scaleW=7", "scaleW=8"), "page is not 8x8"},
        {with("the page", "../the page"), "does not lie beside it"},
        {with("the page", "missing"), "missing.png"},
        {with("chars", "page id=1 file=\"b.png\"\nchars"), "2 'page' lines"},
    };
    for (const auto& [description, reason] : cases) {
        const std::string path = dir.write("bad.fnt", description);
        // The braces matter: Font(path); would declare a variable named path.
        EXPECT_THAT([&] { Font{path}; }, AllOf(Fails(path), Fails(reason)));
    }
}

}  // namespace
}  // namespace vulo::test
