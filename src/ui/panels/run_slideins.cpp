/*
 * Shows a run's outcome or state in three panels that share a time stripe, a line stripe and a
 * list of entries. The pause and death panels rebuild their lists at each prime, leaving out
 * entries without a callback. The finish panel rebuilds only when its mode changes, and its
 * entries look up their callbacks when tapped. It also colours the time stripe by time class and
 * blinks the outlines on a record.
 */
#include "ui/panels/run_slideins.h"

#include "engine/scene/text_box.h"
#include "framework/framework.h"
#include "level/level_info.h"
#include "ui/menu_common.h"

namespace tovrick {
namespace {

namespace menu = Settings::menu;

constexpr double WIDTH = 73;
constexpr double TIME_TOP = -18.5;
constexpr double TIME_HEIGHT = 10.5;
// The time stripe reaches from -18.5 to -29 and the line stripe from there to -37.6, which leaves
// 4.4 free above the entries.
constexpr double ENTRIES_TOP = -42;
// Heights count down from the top of the screen, so this lies 5 above its lower edge.
constexpr double ENTRIES_BOTTOM = 5 - WindowMgr::getRefHeight();

constexpr double CLASS_ICON_SIZE = 9.6;
constexpr double CLASS_ICON_X = -18.5;

// Fades in, drops out and comes back within 0.7 seconds, then stays white. The outline is taken by
// value because the coroutine goes on after its caller has returned.
vulo::Task blink(vulo::PropRef outline) {
    outline->setColor(Color::transparent);
    co_await outline->seekColor(Color::white, 0.4);
    co_await outline->seekColor(Color::transparent, 0.1);
    co_await outline->seekColor(Color::white, 0.2);
}

std::string describe(const FinishSlidein::Result& result) {
    // This comes before the record check, so a first finish reads "Level complete!" even when it
    // counts as a record.
    if (!result.currentOrPreviousBestTime) return "Level complete!";
    return (result.isRecord ? "Record! Beat: " : "Current best: ") +
           MenuCommon::formatTime(*result.currentOrPreviousBestTime);
}

}  // namespace

RunSlidein::RunSlidein(Framework& framework, ItemFactory& items, const Color& lineColor, bool outlinedTime)
    : SlideinBase(framework, items, WIDTH),
      _timeStripe(createPanelStripe(TIME_TOP, {.height = TIME_HEIGHT,
                                               .fontSize = 9,
                                               .color = menu::greyedOutColor,
                                               .textOutline = outlinedTime})),
      _lineStripe(
          createPanelStripe(TIME_TOP - TIME_HEIGHT, {.height = 8.6, .fontSize = 6, .color = lineColor})) {
    // createPanelStripe only sizes and places a stripe; without these calls neither would be on
    // the layer.
    addContent(_timeStripe);
    addContent(_lineStripe);
}

void RunSlidein::showRun(const LevelInfo& level, double time, std::string_view line) const {
    setHeading(level.name);
    _timeStripe.setString(MenuCommon::formatTime(time));
    _lineStripe.setString(line);
}

std::string RunSlidein::pickQuote(std::span<const std::string_view> quotes) const {
    return fmt::format("\"{}\"", framework().random.randomItem(quotes));
}

// An entry refers to its caller's callback instead of copying it, so the list must not be kept
// beyond this call.
void RunSlidein::setEntries(std::initializer_list<Entry> entries) {
    clearMenuItems();
    for (const auto& [text, onClick] : entries) {
        if (onClick) addMenuTextItem(text, onClick);
    }
    // Placing comes after the filtering, so a left-out entry leaves no gap: a pause without "Skip
    // Level" lays out four entries, not five.
    layoutMenuItems(ENTRIES_TOP, ENTRIES_BOTTOM);
}

PauseSlidein::PauseSlidein(Framework& framework, ItemFactory& items)
    : RunSlidein(framework, items, menu::silverColor) {}

void PauseSlidein::prime(const Callbacks& callbacks, const LevelInfo& level, double levelTime) {
    // This replaces the whole set, so the Enter and Esc callbacks become empty and those keys do
    // nothing.
    setCallbacks({.close = callbacks.close});
    showRun(level, levelTime, pickQuote(menu::pauseQuotes));
    setEntries({{"Continue", callbacks.continueRun},
                {"Restart", callbacks.restart},
                {"Skip Level", callbacks.skipLevel},
                {"Next Level", callbacks.nextLevel},
                {"Back to Menu", callbacks.returnToLevelMenu}});
}

DeathSlidein::DeathSlidein(Framework& framework, ItemFactory& items)
    : RunSlidein(framework, items, menu::deathColor) {}

void DeathSlidein::prime(const Callbacks& callbacks, const LevelInfo& level, double levelTime) {
    // No close callback is handed over here, unlike in the pause panel: the way on is through the
    // entries.
    showRun(level, levelTime, pickQuote(menu::deathQuotes));
    setEntries({{"Try Again", callbacks.restart},
                {"Show Help", callbacks.showTutorial},
                {"Skip Level", callbacks.skipLevel},
                {"Next Level", callbacks.nextLevel},
                {"Show Replay", callbacks.showInstantReplay},
                {"Back to Menu", callbacks.returnToLevelMenu}});
}

FinishSlidein::FinishSlidein(Framework& framework, ItemFactory& items)
    : RunSlidein(framework, items, menu::silverColor, /*outlinedTime=*/true) {
    timeStripe().setTextOffset({5, 0});
    for (const TimeClass timeClass : TIME_CLASSES) {
        // The reference is good only within this round, since the vector may move its icons as it
        // grows.
        const TimeClassIcon& icon =
            _classIcons.emplace_back(items.createTimeClassIcon(timeClass, Color::black));
        icon.setScl(CLASS_ICON_SIZE);
        // All the icons share one place, the middle of the time stripe at -18.5 - 5.25 = -23.75,
        // and _showClass leaves at most one visible.
        icon.setLoc(CLASS_ICON_X, TIME_TOP - TIME_HEIGHT / 2);
        addContent(icon);
    }
}

void FinishSlidein::prime(Mode mode, const Callbacks& callbacks, const LevelInfo& level,
                          const Result& result) {
    _callbacks = callbacks;
    setCallbacks({.enter = callbacks.enter});
    // The mode is empty before the first prime and so differs from either value, which makes the
    // first prime build the list.
    if (mode != _mode) _buildEntries(mode);
    // Both cases become a temporary string that lives until showRun returns, so the view passed in
    // must not be stored.
    showRun(level, result.finishTime, mode == Mode::Play ? describe(result) : "Replay finished");
    _showClass(result);
}

void FinishSlidein::_buildEntries(Mode mode) {
    using Callback = std::function<void()> Callbacks::*;
    // Passing a pointer to the member, not the function itself, lets an entry read the current
    // callback at each tap. The entries also hold the panel's address, so it must not move while
    // they exist.
    const auto add = [this](std::string_view text, Callback callback) {
        // A copy, since the callback may prime the panel anew.
        addMenuTextItem(text, [this, callback] {
            if (const std::function<void()> call = _callbacks.*callback) call();
        });
    };

    clearMenuItems();
    if (mode == Mode::Play) {
        add("Next Level", &Callbacks::nextLevel);
        add("Play Again", &Callbacks::restart);
        add("Show Replay", &Callbacks::showInstantReplay);
        add("Back to Menu", &Callbacks::returnToLevelMenu);
    } else {
        add("Show Again", &Callbacks::restart);
        add("Play Level", &Callbacks::playLevel);
        add("Back to Menu", &Callbacks::returnToLevelMenu);
    }
    layoutMenuItems(ENTRIES_TOP, ENTRIES_BOTTOM);
    _mode = mode;
}

void FinishSlidein::_showClass(const Result& result) {
    // A blink from the last result may still be running and would go on recolouring an outline
    // that is set anew below.
    _blinks.cancelAll();
    const auto markRecord = [&](const vulo::PropRef& outline) {
        outline->setVisible(result.isRecord);
        if (result.isRecord) _blinks.add(framework().engine.scheduler().start(blink(outline)));
    };

    timeStripe().setStripeColor(MenuCommon::getTimeClassColor(result.timeClass));
    markRecord(timeStripe().outline());
    // The icons were added in the order of TIME_CLASSES, so one index serves both. Only the earned
    // icon can blink, together with the stripe.
    for (std::size_t i = 0; i < TIME_CLASSES.size(); ++i) {
        const bool isEarned = TIME_CLASSES[i] == result.timeClass;
        _classIcons[i].setVisible(isEarned);
        if (isEarned) markRecord(_classIcons[i].outline);
    }
}

}  // namespace tovrick
