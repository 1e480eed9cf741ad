/*
 * Loads fuzzed font files and lays out a short text with each that is accepted, checking that its
 * ink has a finite size.
 */
#include "engine/render/font.h"

#include "engine/render/image.h"
#include "engine/render/text_layout.h"
#include "fuzz/fuzz_target.h"
#include "support/paths.h"

namespace tovrick::fuzz {
namespace {

constexpr int PAGE_SIDE = 16;

class FontTarget : public FuzzTarget {
public:
    FontTarget() {
        const std::vector<std::uint8_t> pixels(std::size_t{PAGE_SIDE} * PAGE_SIDE);
        // A blank page made once beside the fonts, so that a file naming 'page.png' finds its
        // picture.
        vulo::Image{{PAGE_SIDE, PAGE_SIDE}, 1, pixels}.savePng(_folder / "page.png");
    }

    bool tryFile(std::string_view contents) override {
        const std::string path = _folder.write("font.fnt", contents);
        const auto font = unlessRefused([&] { return std::make_shared<vulo::Font>(path); });
        if (!font) return false;

        vulo::TextLayout layout;
        // Has a line break, a space and a letter beyond ASCII.
        layout.arrange("AV A?\nVAé V", {.font = *font}, Rect::fromSize(2), vulo::Align::Center);
        require(std::isfinite(layout.inkBounds().size().lenSq()), "a text has a finite size");
        return true;
    }

private:
    test::TempDir _folder;
};

}  // namespace

FuzzTargetRef fontTarget() {
    return std::make_unique<FontTarget>();
}

}  // namespace tovrick::fuzz
