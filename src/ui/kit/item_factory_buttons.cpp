/*
 * Puts together the things a player presses: an image or a text, in most cases with an unseen
 * click area larger than what is drawn. Positions come from the reference size of the screen or
 * from the width of the panel, with the origin in the middle. The menu switch is made of a menu
 * text and a bare switch, and hands on the faces of the latter. Nothing here reacts to a press
 * beyond the feedback; what a button does is left to the caller.
 */
#include "engine/scene/text_box.h"
#include "framework/window_mgr.h"
#include "ui/kit/item_factory.h"

namespace tovrick {
namespace {

namespace menu = Settings::menu;

constexpr double ARROW_SIZE = 19.25;
/// From the edges of the screen to the middle of the scroll arrows and of the play buttons.
constexpr double EDGE_INSET = 5;
/// The share of a panel's width that its entries take.
constexpr double ENTRY_SHARE = 0.9;
constexpr V2 SWITCH_SIZE = {22.5, 7.5};

}  // namespace

vulo::PropRef ItemFactory::_createClickArea(V2 size) {
    vulo::PropRef area = createInvisibleRect(size.x, size.y);
    area->setPriority(BUTTON_PRIORITY);
    return area;
}

UiItem ItemFactory::createTextWithIcon(std::string_view text, Icon icon, const TextWithIconOptions& options) {
    const double textWidth = options.textWidth;
    const double iconSize = options.iconSize;
    // The middle of text and icon together, seen from the middle of the text. With a text of 40
    // and an icon of 10 the pair spans -20 to 30, so this is 5, the icon stands at 25 and the
    // default click area is 55 by 15.
    const V2 middle{iconSize / 2, 0};

    const TextItem label = createOutlinedText({textWidth, options.textSize.value_or(iconSize)},
                                              options.fontSize, options.colors);
    label.setString(text);
    const vulo::PropRef image = _createIcon(icon, iconSize, options.iconColor);
    image->setLoc((textWidth + iconSize) / 2, 0);
    const vulo::PropRef area =
        _createClickArea(options.clickSize.value_or(V2{(textWidth + iconSize) * 1.1, iconSize * 1.5}));
    area->setLoc(options.clickOffset.value_or(middle));
    area->setPiv(options.clickPivot.addDim(Axis::Z, 0));

    UiItem button = createGroup();
    button.add(label);
    button.add(image);
    button.add(area);
    button.addPressFeedback();
    return button;
}

UiItem ItemFactory::createScrollArrow(Side side) {
    UiItem button = createGroup({int(side) * (_window.getRefWidth() / 2 - EDGE_INSET), 0});
    const vulo::PropRef arrow =
        createImage(side == Side::Left ? "scroll-arrow-left.png" : "scroll-arrow-right.png", ARROW_SIZE,
                    menu::backgroundColor);
    arrow->setPriority(BUTTON_PRIORITY);
    button.add(arrow);
    // Reaches 10 to either side of the arrow, which stands 5 from the edge, so presses at the very
    // edge of the screen still count.
    button.add(_createClickArea({20, 35}));
    button.addPressFeedback();
    return button;
}

UiItem ItemFactory::createUpMenuArrow(std::string_view caption) {
    const vulo::PropRef arrow = createImage("back-to-chapter-menu-arrow.png", ARROW_SIZE,
                                            menu::backgroundColor, {.scaleRef = ScaleRef::Width});
    arrow->setLoc(0, 6.7);
    const TextItem label = createOutlinedText({40, 10}, 7.5);
    label.setString(caption);

    UiItem button = createGroup({0, WindowMgr::getRefHeight() / 2 - 10});
    button.add(arrow);
    // The group is 10 below the top edge, so an area 20 high starts right at that edge and takes
    // in both arrow and caption.
    button.add(_createClickArea({60, 20}));
    button.add(label);
    button.addPressFeedback();
    return button;
}

UiItem ItemFactory::createMenuText(double baseWidth, std::string_view text) {
    // Entries are centred: a panel of 100 gives 45, the dot at -40 and the text from -35 to 45.
    const double right = ENTRY_SHARE * baseWidth / 2;
    const vulo::PropRef dot = getDot();
    dot->setLoc(-right + 5, 0);

    UiItem entry = createGroup();
    entry.add(dot);
    entry.add(createText(text, 8, Color::white, {-right + 10, -6, right, 6}, vulo::Align::Left));
    entry.addPressFeedback();
    return entry;
}

OnOff ItemFactory::createOnOff() {
    UiItem item = createGroup();
    const auto addPart = [&](const vulo::PropRef& part) {
        part->setPriority(BUTTON_PRIORITY);
        item.add(part);
        return part;
    };
    const auto addPlate = [&](std::string_view frameName, const Color& color) {
        const vulo::PropRef plate = createImage(frameName, 1, color, {.scaleRef = ScaleRef::Unit});
        plate->setScl(SWITCH_SIZE.x, SWITCH_SIZE.y);
        return addPart(plate);
    };

    addPlate("settings-onoff-bg.png", Color::white);
    // Both faces fill the whole plate and go in before the words. They are kept so that
    // OnOff::setOn can show one of them; until then both stay hidden.
    const OnOff::Faces faces{.on = addPlate("settings-onoff-on.png", Color::green),
                             .off = addPlate("settings-onoff-off.png", Color::red)};
    faces.on->setVisible(false);
    faces.off->setVisible(false);
    addPart(createText("On", 4.6, Color::black, Rect::fromCenterAndSize({-5, 0}, 10, 7)));
    addPart(createText("Off", 4.6, Color::black, Rect::fromCenterAndSize({5, 0}, 10, 7)));
    item.add(_createClickArea({25, 12}));
    item.addPressFeedback();
    return {item, faces};
}

OnOff ItemFactory::createMenuOnOff(double baseWidth, std::string_view text) {
    const OnOff onOff = createOnOff();
    // Lines up the switch's right end with that of the entry: for a panel of 100 its middle is at
    // 33.75, and half its width more makes 45.
    onOff.setLoc((ENTRY_SHARE * baseWidth - SWITCH_SIZE.x) / 2, 0);

    UiItem entry = createGroup();
    entry.add(createMenuText(baseWidth, text));
    entry.add(onOff);
    entry.addPressFeedback();
    // The new OnOff wraps the entry but keeps the inner switch's faces, so setOn on the entry
    // still flips the switch.
    return {entry, onOff.faces()};
}

UiItem ItemFactory::_createCornerButton(std::string_view frameName, Side side) {
    const V2 corner = _window.getRefSize() / 2 - EDGE_INSET;
    UiItem button = createGroup({int(side) * corner.x, corner.y});
    button.add(createImage(frameName, 10, Color::white));
    // Made without _createClickArea, so it is not given BUTTON_PRIORITY. It reaches 25 from the
    // screen's edges inwards.
    button.add(createInvisibleRect(40, 40));
    return button;
}

UiItem ItemFactory::createPlayRestartButton() {
    return _createCornerButton("restartbutton.png", Side::Left);
}

UiItem ItemFactory::createPlayPauseButton() {
    return _createCornerButton("pausebutton.png", Side::Right);
}

UiItem ItemFactory::createSettingsButton() {
    constexpr double SIZE = 14;
    UiItem gear = createGroup({-SIZE / 2, -SIZE / 2});
    gear.add(createImage("settingsbutton.png", SIZE, Color::white));
    gear.add(_createClickArea({30, 30}));

    // The button's origin is the corner of the screen itself and the gear hangs inside it, so the
    // press feedback shrinks the gear towards the corner and not about its own middle.
    UiItem button = createGroup(_window.getRefSize() / 2);
    button.add(gear);
    button.addPressFeedback();
    return button;
}

}  // namespace tovrick
