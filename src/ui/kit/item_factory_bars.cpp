/*
 * Builds the coloured bands, the bar of cells and the time class icons from atlas images, plain
 * rectangles and text layers. createStripe is the base: the top stripes give it a place and an
 * icon, and the rimmed stripe nests one inside another. Handles to the parts that change later go
 * back within the returned item, so its setters reach the same props that hang in the tree. Rims
 * and outlines go in before the fills that lie over them, and scissors cut away what must not
 * show.
 */
#include "engine/scene/scissor.h"
#include "engine/scene/text_box.h"
#include "framework/framework.h"
#include "ui/kit/item_factory.h"
#include "ui/menu_common.h"

namespace tovrick {
namespace {

namespace menu = Settings::menu;

/// The share of an end cap that is cut off where it meets the rectangle.
constexpr double CAP_SEAM = 0.04;

constexpr double TOP_STRIPE_HEIGHT = 17.5;
/// The middle of the half that is on the screen.
constexpr double TOP_STRIPE_TEXT_Y = -TOP_STRIPE_HEIGHT / 4;

}  // namespace

// The anchor puts the origin on the cap's inner edge, so callers place a cap by its seam and not
// by its middle. The trimmed share is on that same side.
vulo::PropRef ItemFactory::_createStripeEnd(Side side, double height, const Color& color) {
    if (side == Side::Left) {
        return createImage("stripe-end-left.png", height, color,
                           {.anchor = {1, 0}, .padUV = {.x2 = CAP_SEAM}});
    }
    return createImage("stripe-end-right.png", height, color, {.anchor = {-1, 0}, .padUV = {.x1 = CAP_SEAM}});
}

Stripe ItemFactory::createStripe(const StripeOptions& options) {
    const V2 size{options.width, options.height};
    // Each round end takes one height off the width: 69 by 14 leaves a rectangle of 41, with the
    // seams at -20.5 and 20.5. Unless it is flat, a stripe must be more than twice as wide as it
    // is high.
    const double rectWidth = options.flat ? size.x : size.x - 2 * size.y;

    Stripe stripe(createNode(), createNode());
    if (!options.flat) {
        for (const Side side : {Side::Right, Side::Left}) {
            const vulo::PropRef cap = _createStripeEnd(side, size.y, options.color);
            cap->setLoc(int(side) * rectWidth / 2, 0);
            stripe.addBandPiece(cap);
        }
    }
    stripe.addBandPiece(createBasicRect(rectWidth, size.y, options.color));
    if (options.textOutline) stripe.addTextLayer(_createOutlineLayer(options.fontSize, Color::white, size));
    stripe.addTextLayer(_createTextLayer(Typeface::Regular, options.fontSize, options.textColor, size));
    stripe.setTextOffset(options.textOffset);
    return stripe;
}

Stripe ItemFactory::createTopStripe(double width, const Color& color, const Color& textColor) {
    Stripe stripe = createStripe({.width = width,
                                  .height = TOP_STRIPE_HEIGHT,
                                  .color = color,
                                  .textColor = textColor,
                                  .textOffset = {0, TOP_STRIPE_TEXT_Y}});
    stripe.setLoc(0, WindowMgr::getRefHeight() / 2);
    return stripe;
}

Stripe ItemFactory::createTopStripeWithIcon(double width, const Color& color, const Color& textColor,
                                            Icon icon, double iconX, double iconSize) {
    Stripe stripe = createTopStripe(width, color, textColor);
    // Moves the text left by a little more than half the icon, -6 at the default size. The offset
    // holds both axes, so the y from createTopStripe has to be given again.
    stripe.setTextOffset({-0.6 * iconSize, TOP_STRIPE_TEXT_Y});
    const vulo::PropRef image = _createIcon(icon, iconSize, textColor);
    image->setLoc(iconX, TOP_STRIPE_TEXT_Y);
    // Added as a plain part and not as a band piece, so setStripeColor leaves the icon in the
    // text's colour.
    stripe.add(image);
    return stripe;
}

TextItem ItemFactory::createSlideinHeading(double width) {
    constexpr double HEIGHT = 12.1875;
    constexpr double BAND_HEIGHT = HEIGHT - 2 * BORDER;
    constexpr double FONT_SIZE = 9;

    TextItem heading = _createTextItem();
    heading.setLoc(0, -8.75);
    // The seam lies half the cap's height inside the left end of the band. For a width of 100 the
    // rim's cap stands at about -43.9 and the silver one at -44.5.
    const auto addCap = [&](double height, const Color& color) {
        vulo::PropRef cap = _createStripeEnd(Side::Left, height, color);
        cap->setLoc((height - width) / 2, 0);
        heading.add(cap);
        return cap;
    };

    // The rim is as translucent as the panel, so it must not lie over it.
    const auto besidePanel = _framework.engine.make<vulo::Scissor>(Rect{-100, -50, 0, 50});
    besidePanel->setParent(heading.node());
    // The scissor's right edge is at its own origin, so this puts the cut on the panel's left
    // edge, on a whole pixel.
    besidePanel->setLoc(-_window.snapToPixel(width / 2), 0);
    addCap(HEIGHT, menu::backgroundColorTransparentPremulti)->setScissor(besidePanel);

    heading.add(createBasicRect(width, BAND_HEIGHT, menu::silverColor));
    addCap(BAND_HEIGHT, menu::silverColor);
    heading.addTextLayer(_createOutlineLayer(FONT_SIZE, menu::silverColor, {width, HEIGHT}));
    heading.addTextLayer(_createTextLayer(Typeface::Regular, FONT_SIZE, Color::black, {width, HEIGHT}));
    return heading;
}

vulo::PropRef ItemFactory::createTimeClassIconProp(TimeClass timeClass, const Color& color, bool outline) {
    // The number is the enumerator's value, so renumbering TimeClass would change which image is
    // asked for.
    const std::string frameName =
        fmt::format("class{}-icon{}.png", int(timeClass), outline ? "-outline" : "");
    return createImage(frameName, 1, color, {.scaleRef = ScaleRef::Max1});
}

TimeClassIcon ItemFactory::createTimeClassIcon(TimeClass timeClass, const Color& color) {
    TimeClassIcon icon{createGroup(), createTimeClassIconProp(timeClass, Color::white, /*outline=*/true)};
    icon.add(icon.outline);
    icon.add(createTimeClassIconProp(timeClass, color));
    return icon;
}

StatusBar ItemFactory::createStatusBar(int itemCount, bool narrow) {
    constexpr double HEIGHT = 8.125;
    constexpr TileOptions UNIT_WIDE = {.scaleRef = ScaleRef::Width};
    const double width = narrow ? 38.8 : 57.5;
    const std::string name = narrow ? "status-bar-narrow" : "status-bar";

    StatusBar bar{createGroup(), {}};
    bar.add(createImage(name + ".png", width, menu::backgroundColor, UNIT_WIDE));
    // The width comes first to keep the division in doubles. With five cells on the wide bar, cell
    // 0 runs from -28.75 to -17.25 and its centre is -23.
    const auto edgeOf = [&](int cell) { return width * cell / itemCount - width / 2; };
    for (int cell = 0; cell < itemCount; ++cell) {
        Rect slice{edgeOf(cell), -HEIGHT / 2, edgeOf(cell + 1), HEIGHT / 2};
        const auto scissor =
            _framework.engine.make<vulo::Scissor>(slice.snapToUnit(_window.getRefsPerPixel()));
        scissor->setParent(bar.node());

        // Each cell holds the whole content image at the bar's full width and shows only its own
        // slice. The slices thus join into one picture, yet each can be coloured alone.
        const vulo::PropRef content = createImage(name + "-content.png", width, Color::white, UNIT_WIDE);
        content->setScissor(scissor);
        bar.add(content);
        bar.segments.push_back({.bg = content, .center = (edgeOf(cell) + edgeOf(cell + 1)) / 2});
    }
    return bar;
}

TTStripe ItemFactory::createTTStripe() {
    constexpr V2 SIZE = {69, 14};
    constexpr V2 INNER = SIZE - 2 * BORDER;

    const Stripe content = createStripe({.width = INNER.x, .height = INNER.y, .color = Color::white});
    UiItem frame = createGroup();
    frame.add(createStripe({.width = SIZE.x, .height = SIZE.y, .color = menu::backgroundColor}));
    frame.add(content);
    return {frame, content};
}

TTBar ItemFactory::createTTBar() {
    const TTStripe stripe = createTTStripe();
    TTBar::Content content{.text = createText("", 9, Color::black, Rect::fromCenterAndSize({5, 0}, 60, 11))};

    UiItem bar = createGroup();
    bar.add(stripe);
    bar.add(content.text);
    for (const TimeClass timeClass : TIME_CLASSES) {
        // The reference is used only within this pass, as the next emplace_back may move the
        // elements. The icons share one spot, and TTBar::setTimeClass picks among them by index,
        // so they must follow TIME_CLASSES.
        const vulo::PropRef& icon =
            content.icons.emplace_back(createTimeClassIconProp(timeClass, Color::black));
        icon->setLoc(-22, 0);
        icon->setScl(12, 12);
        bar.add(icon);
    }
    return {bar, stripe, content};
}

Color ItemFactory::colorFromStatus(TimeClass timeClass) {
    return timeClass == TimeClass::None ? menu::greyedOutColor : MenuCommon::getTimeClassColor(timeClass);
}

}  // namespace tovrick
