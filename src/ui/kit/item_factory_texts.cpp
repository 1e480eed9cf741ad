/*
 * Makes text styles, text boxes and the layered texts built from them. A layered text is a stack
 * of boxes with the same size and font size, each in another typeface of the family: the outlines
 * go in first, moved slightly right, and the plain letters last. Most boxes start without a
 * string, which the caller sets later through the item. The logo, the popup heading and the info
 * band add their places, bars or scissors to these pieces.
 */
#include "engine/scene/text_box.h"
#include "framework/framework.h"
#include "ui/kit/item_factory.h"
#include "ui/kit/popup_background.h"

namespace tovrick {
namespace {

namespace menu = Settings::menu;

/// Shares of the font size.
constexpr double LETTER_SPACING = 0.05;
// Moves an outline right to sit around the plain letters: 0.5 at a font size of 10.
constexpr double OUTLINE_SHIFT = 0.05;
constexpr double HEADING_OUTER_SHIFT = 1.0 / 15;
constexpr double HEADING_INNER_SHIFT = 0.7 / 15;

// There is no default case, so a compiler can warn when a new typeface is not handled. The last
// one leaves through the break, which gives the function a return on every path.
const char* fileOf(Typeface typeface) {
    switch (typeface) {
        case Typeface::Regular: return "regular/base.fnt";
        case Typeface::RegularOutline: return "regular/wider.fnt";
        case Typeface::Italic: return "italic/base.fnt";
        case Typeface::ItalicOutline: return "italic/wider.fnt";
        case Typeface::ItalicWideOutline: break;
    }
    return "italic/widest.fnt";
}

}  // namespace

// The spacing grows with the size, 0.4 at size 8, so a text keeps its proportions when scaled.
vulo::TextStyle ItemFactory::createStyle(Typeface typeface, double size, const Color& color) const {
    return {.font = _framework.resources.getBmFont(fileOf(typeface)),
            .size = size,
            .color = color,
            .letterSpacing = LETTER_SPACING * size};
}

vulo::TextBoxRef ItemFactory::createTextProp(const vulo::TextStyle& style, const Rect& rect) const {
    return _framework.engine.make<vulo::TextBox>(style, rect);
}

vulo::TextBoxRef ItemFactory::createText(std::string_view text, double size, const Color& color,
                                         const Rect& rect, vulo::Align align) const {
    vulo::TextBoxRef box = createTextProp(createStyle(Typeface::Regular, size, color), rect);
    box->setAlignment(align);
    box->setString(text);
    return box;
}

TextItem ItemFactory::_createTextItem() const {
    return {createNode(), createNode()};
}

// With wrapping off, a text too long for its box stays on one line. Otherwise the layers could
// break at different places, as the outline typefaces are other fonts. Layers of one text must get
// the same size to stay aligned.
vulo::TextBoxRef ItemFactory::_createTextLayer(Typeface typeface, double fontSize, const Color& color,
                                               V2 size, double shift) const {
    vulo::TextStyle style = createStyle(typeface, fontSize, color);
    style.wraps = false;
    return createTextProp(style, Rect::fromSize(size) + V2{shift, 0});
}

vulo::TextBoxRef ItemFactory::_createOutlineLayer(double fontSize, const Color& color, V2 size) const {
    return _createTextLayer(Typeface::RegularOutline, fontSize, color, size, OUTLINE_SHIFT * fontSize);
}

TextItem ItemFactory::createHeading(double fontSize, double height) const {
    const V2 size{_window.getRefWidth(), height};
    TextItem heading = _createTextItem();
    // From the outside in: the widest outline, the white one, then the black letters. At size 15
    // the outlines move right by 1 and 0.7.
    heading.addTextLayer(_createTextLayer(Typeface::ItalicWideOutline, fontSize, menu::backgroundColor, size,
                                          HEADING_OUTER_SHIFT * fontSize));
    heading.addTextLayer(_createTextLayer(Typeface::ItalicOutline, fontSize, Color::white, size,
                                          HEADING_INNER_SHIFT * fontSize));
    heading.addTextLayer(_createTextLayer(Typeface::Italic, fontSize, Color::black, size));
    return heading;
}

TextItem ItemFactory::createOutlinedText(V2 size, double fontSize, OutlinedTextColors colors) const {
    TextItem item = _createTextItem();
    item.addTextLayer(_createOutlineLayer(fontSize, colors.outlineColor, size));
    item.addTextLayer(_createTextLayer(Typeface::Regular, fontSize, colors.textColor, size));
    return item;
}

UiItem ItemFactory::createLogo() {
    constexpr double BAR_START = 31;
    constexpr double BAR_BOTTOM = -6.1;
    constexpr double BAR_TOP = 4.9;
    constexpr Color BAR_COLOR = Color::white.withAMultiplied(0.7);

    UiItem logo = createGroup({0, 24});
    const double edge = _window.getRefWidth() / 2;
    // The bars run from the screen's edges to 31 from the middle, which leaves a gap of 62 for the
    // name.
    logo.add(createBasicRectRaw({BAR_START, BAR_BOTTOM, edge, BAR_TOP}, BAR_COLOR));
    logo.add(createBasicRectRaw({-edge, BAR_BOTTOM, -BAR_START, BAR_TOP}, BAR_COLOR));

    const vulo::PropRef runner = createTimeClassIconProp(TimeClass::Class1, Color::black);
    // The icon is one unit large, so the scale is its size. It spans 16 to 28 across and ends
    // before the bar at 31.
    runner->setScl(12, 12);
    runner->setLoc(22, 9);
    logo.add(runner);

    const TextItem name = createHeading(17.5, 32);
    name.setString(Settings::window::title);
    logo.add(name);
    return logo;
}

TextItem ItemFactory::createPopupHeading(const PopupBackground& background) const {
    constexpr double FONT_SIZE = 10;
    constexpr double TILE = PopupBackground::getTileSize();
    // Two tiles high and raised by one, so the box starts at the item's origin and the text's
    // middle is one tile above it.
    const V2 size{background.getWidth(), 2 * TILE};

    TextItem heading = _createTextItem();
    heading.setLoc(0, TILE);
    heading.addTextLayer(_createTextLayer(Typeface::RegularOutline, FONT_SIZE,
                                          menu::backgroundColorTransparentPremulti, size,
                                          HEADING_OUTER_SHIFT * FONT_SIZE / 2));
    // Set on the outline alone, so the white letters are never cut. It has to follow the first
    // addTextLayer, which supplies the outline.
    heading.outline()->setScissor(background.createCaptionScissorRect(_framework.engine));
    heading.addTextLayer(_createTextLayer(Typeface::Regular, FONT_SIZE, Color::white, size));
    return heading;
}

InfoModal ItemFactory::createInfoModal() {
    constexpr double HEIGHT = 15;
    constexpr double PLACE_Y = 28;
    const double width = _window.getRefWidth();

    UiItem band = createGroup({0, PLACE_Y});
    band.add(createBasicRect(width, HEIGHT, menu::backgroundColorTransparent));
    // Uses createText because _createTextLayer would turn wrapping off. The band and the InfoModal
    // share this box, so show() changes the text on the screen.
    const vulo::TextBoxRef text = createText("", 6, Color::black, Rect::fromSize(width, HEIGHT));
    band.add(text);
    return {band, text};
}

}  // namespace tovrick
