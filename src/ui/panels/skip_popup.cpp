/*
 * Builds a popup with two text stripes, a box of goals and a menu whose entries depend on whether
 * a skip may be used. The constructor creates the fixed scene items once, taking the goals from
 * the progress manager. Each call of prime then reads the progress again and updates texts,
 * colours, check marks and menu entries, so it has to run before the popup is shown with current
 * data. The rows kept in _earnRows link the two phases: they are matched to the goals by position
 * alone.
 */
#include "ui/panels/skip_popup.h"

#include <fmt/core.h>

#include "engine/scene/text_box.h"
#include "progress/progress_mgr.h"

namespace tovrick {
namespace {

namespace menu = Settings::menu;

constexpr V2 SIZE = {100, 72};
constexpr double SKIPS_TOP = 2.5;
constexpr double SKIPS_HEIGHT = 10.5;

/// The box of goals is flush with the popup's left edge.
constexpr Rect EARN_BOX = {-SIZE.x / 2, -52, -SIZE.x / 2 + 54, -22};
constexpr double EARN_HEAD_HEIGHT = 6.6;
constexpr double EARN_CORNER = 3;
constexpr double EARN_ROW_HEIGHT = 5.5;
constexpr double EARN_FONT_SIZE = 4.6;
constexpr double EARN_MARK_SIZE = 4.6;
constexpr double EARN_MARGIN = 3;

// The values serve as vertical signs: addRoundedBlock negates them to anchor the corner image on
// the side that faces the block's inside.
enum class Corner { Upper = 1, Lower = -1 };

/// A rectangle with one of its right corners rounded.
void addRoundedBlock(ItemFactory& items, UiItem& item, const Rect& rect, Corner corner, const Color& color) {
    // The block consists of three pieces that meet at the pivot, the centre of the arc. For the
    // head, with x from -50 to 4 and y from -28.6 to -22, the pivot is (1, -25): one rectangle
    // covers x up to 1 at full height, another covers x from 1 to 4 below -25, and the arc fills
    // the remaining 3 by 3 square.
    const bool isUpper = corner == Corner::Upper;
    const V2 pivot{rect.x2 - EARN_CORNER, isUpper ? rect.y2 - EARN_CORNER : rect.y1 + EARN_CORNER};
    const vulo::PropRef arc = items.createImage(
        "small-corner.png", EARN_CORNER, color,
        {.anchor = {-1, -double(corner)}, .padUV = {.x1 = 0.05, .y1 = 0.05}, .flipVertical = !isUpper});
    arc->setLoc(pivot);
    item.add(arc);
    item.add(items.createBasicRectRaw({rect.x1, rect.y1, pivot.x, rect.y2}, color));
    item.add(items.createBasicRectRaw(
        {pivot.x, isUpper ? rect.y1 : pivot.y, rect.x2, isUpper ? pivot.y : rect.y2}, color));
}

std::string_view explain(bool canSkip, int totalSkips) {
    // This test comes first because a total of zero also means that nothing is left, and the
    // player should then not be told to complete a previous level.
    if (totalSkips == 0) return "No skips available yet";
    return canSkip ? "You can complete this level later" : "No skips left - Complete a previous level";
}

}  // namespace

SkipPopup::SkipPopup(Framework& framework, ItemFactory& items, const ProgressMgr& progress)
    : PopupBase(framework, items, "Skip Level", SIZE),
      _progress(progress),
      _skipsStripe(
          createPanelStripe(SKIPS_TOP, {.height = SKIPS_HEIGHT, .fontSize = 8, .color = menu::silverColor})),
      _infoStripe(createPanelStripe(
          SKIPS_TOP - SKIPS_HEIGHT,
          {.height = 8.6, .fontSize = 5.5, .color = menu::greyedOutColor, .textColor = Color::white})) {
    // The second stripe's top is 2.5 - 10.5 = -8, so it hangs directly under the first. Both get
    // their text only in prime.
    addContent(_skipsStripe);
    addContent(_infoStripe);
    _buildEarnWindow();
}

void SkipPopup::_buildEarnWindow() {
    const auto [left, bottom, right, top] = EARN_BOX;
    const Rect head{left, top - EARN_HEAD_HEIGHT, right, top};
    UiItem earnWindow = items().createGroup();
    addRoundedBlock(items(), earnWindow, head, Corner::Upper, menu::silverColor);
    addRoundedBlock(items(), earnWindow, {left, bottom, right, head.y1}, Corner::Lower, menu::greyedOutColor);
    earnWindow.add(items().createText("Get more skips", 5.2, Color::black, head));

    const auto earns = _progress.getSkipEarns();
    // Centres the rows in the body by placing the first one half of the rows' total spread above
    // the middle. With three goals the body's middle is -40.3 and the rows stand at -34.8, -40.3
    // and -45.8.
    double y = (head.y1 + bottom + double(earns.size() - 1) * EARN_ROW_HEIGHT) / 2;
    for (const SkipEarn& earn : earns) {
        const Rect line =
            Rect::fromCenterAndSize({(left + right) / 2, y}, right - left - 2 * EARN_MARGIN, EARN_ROW_HEIGHT);
        // The reference is good only until the next emplace_back, which may move the rows, so it
        // is not used beyond this pass.
        const EarnRow& row = _earnRows.emplace_back(EarnRow{
            .text = items().createText(earn.text, EARN_FONT_SIZE, Color::white, line, vulo::Align::Left),
            .checked = items().createImage("earn-checked.png", EARN_MARK_SIZE, Color::green),
            .unchecked =
                items().createImage("earn-unchecked.png", EARN_MARK_SIZE, menu::greyedOutColorPremulti)});
        earnWindow.add(row.text);
        // Both marks share one place at the row's right end. They are created together so that
        // _showEarns only has to switch their visibility.
        for (const vulo::PropRef& mark : {row.checked, row.unchecked}) {
            mark->setLoc(line.x2 - EARN_MARK_SIZE / 3, y);
            earnWindow.add(mark);
        }
        y -= EARN_ROW_HEIGHT;
    }
    addContent(earnWindow);
}

void SkipPopup::prime(const Callbacks& callbacks) {
    // Only closing is handed to the base class; the skip callback is reachable through its menu
    // entry alone.
    setCallbacks({.close = callbacks.close});
    const bool canSkip = _progress.canSkip();
    const int total = _progress.getSkipTotalCount();
    _skipsStripe.setString(fmt::format("Skips in use: {}/{}", _progress.getSkipUsedCount(), total));
    _skipsStripe.setTextColor(canSkip ? Color::black : Color::red);
    _infoStripe.setString(explain(canSkip, total));
    _showEarns();

    // Without this, priming the popup again would add new entries to those of the last time.
    clearMenuItems();
    if (canSkip) addMenuTextItem("Skip!", callbacks.skip);
    addMenuTextItem(canSkip ? "Cancel" : "Back", callbacks.close);
    setItemOffset(canSkip ? V2{37, -30} : V2{40, -40});
}

// Relies on the goals coming in the same number and order as at construction, since no row is
// added here. It can be const because it changes the scene items behind the handles, not the
// vector.
void SkipPopup::_showEarns() const {
    const auto earns = _progress.getSkipEarns();
    for (std::size_t i = 0; i < earns.size(); ++i) {
        const bool earned = earns[i].earned;
        _earnRows[i].text->setTextColor(earned ? Color::white : menu::greyedOutColorPremulti);
        _earnRows[i].checked->setVisible(earned);
        _earnRows[i].unchecked->setVisible(!earned);
    }
}

void SkipPopup::handleBackButtonPressed(InputEvent& event) {
    // Marks the event as handled before the popup asks to be closed.
    event.stop();
    requestClose();
}

}  // namespace tovrick
