/*
 * Checks how images pass through PNG files, how they are halved and how bad input is refused.
 */
#include "core/files.h"
#include "engine/render/texture.h"
#include "support/matchers.h"
#include "support/paths.h"

namespace vulo {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using tovrick::test::Fails;
using tovrick::test::TempDir;

// Saving writes the values as they are and loading multiplies them by alpha, so a colour image
// does not come back unchanged: 100 * 51 / 255 = 20.
TEST(Image, ColourIsLoadedPremultipliedAndGreyAsCoverage) {
    const TempDir dir;
    Image{.size = {1, 2}, .pixels = {255, 100, 0, 51, 9, 9, 9, 0}}.savePng(dir / "colour.png");
    EXPECT_THAT(Image::load(dir / "colour.png").pixels, ElementsAre(51, 20, 0, 51, 0, 0, 0, 0));

    Image{.size = {3, 1}, .channels = 1, .pixels = {0, 51, 255}}.savePng(dir / "grey.png");
    const Image grey = Image::load(dir / "grey.png");
    EXPECT_THAT(grey.pixels, ElementsAre(0, 51, 255));
    EXPECT_EQ(grey.at(1, 0), Color::white.withAMultiplied(0.2));
}

// Blocks of 2 by 2 are averaged, (0 + 4 + 4 + 8) / 4 = 4, and the odd last column of 99s is
// dropped. Once one side is 1, pairs are averaged along the other.
TEST(Image, HalvingAveragesAndCopesWithOddAndThinImages) {
    const Image odd{.size = {5, 2}, .channels = 1, .pixels = {0, 4, 8, 8, 99, 4, 8, 16, 16, 99}};
    EXPECT_THAT(odd.halved().pixels, ElementsAre(4, 12));
    EXPECT_THAT(odd.halved().halved().pixels, ElementsAre(8));

    const Image column{.size = {1, 2}, .pixels = {2, 4, 6, 8, 0, 0, 0, 0}};
    EXPECT_THAT(column.halved().pixels, ElementsAre(1, 2, 3, 4));
}

TEST(Image, MalformedFilesAreRefusedByName) {
    const TempDir dir;
    Image{.size = {16, 16}, .pixels = std::vector<std::uint8_t>(1024, 7)}.savePng(dir / "good.png");
    const std::string good = tovrick::readFile(dir / "good.png");
    // In a PNG the width follows the 8-byte signature and the 8 bytes of the first chunk's length
    // and type, hence offset 16. The widths tried are 0, 256 and 65536.
    const auto withWidth = [&](std::string_view bigEndian) {
        return std::string(good).replace(16, 4, bigEndian);
    };

    using namespace std::string_view_literals;
    const std::pair<std::string, const char*> cases[] = {
        {"", "not a PNG"},
        {"GIF89a", "not a PNG"},
        {good.substr(0, 12), "damaged"},
        {good.substr(0, good.size() - 24), "cut short"},
        {withWidth("\0\0\0\0"sv), "damaged"},
        {withWidth("\0\0\1\0"sv), "damaged"},
        {withWidth("\0\1\0\0"sv), "too large"},
    };
    for (const auto& [bytes, reason] : cases) {
        const std::string path = dir.write("bad.png", bytes);
        EXPECT_THAT([&] { return Image::load(path); }, AllOf(Fails(path), Fails(reason)));
    }
    EXPECT_THAT([&] { return Image::load(dir / "none.png"); }, Fails("none.png"));
    EXPECT_THAT([] { Texture(Image{.size = {2, 2}, .pixels = {1, 2, 3}}); }, Fails("not 2x2 pixels"));
}

}  // namespace
}  // namespace vulo
