/*
 * Builds the overlay once in the constructor and refits it to a level in prime, so the same props
 * serve one run after another. A level with a help replay gets a small start text on the right and
 * "Show Help" on the left; without one, a single large start text stands in the middle. The start
 * texts are given no click here, and only "Show Help" gets one, renewed by prime.
 */
#include "ui/overlays/touch_to_start_menu.h"

#include "engine/scene/node.h"
#include "framework/framework.h"
#include "level/level_info.h"
#include "ui/kit/item_factory.h"

namespace tovrick {
namespace {

constexpr double LARGE_START_Y = -34;
constexpr double BOTTOM_ROW_Y = -39;
/// From the sides of the screen to the middle of the texts and icons of the two buttons in the bottom row.
constexpr double BOTTOM_ROW_INSET = 32;
constexpr double LARGE_ICON_SIZE = 15;
constexpr double SMALL_ICON_SIZE = 11;

}  // namespace

TouchToStartMenu::TouchToStartMenu(Framework& framework, ItemFactory& items)
    : Scene({}),
      _input(framework.input),
      _levelStripe(items.createTopStripe(60, Settings::menu::backgroundColorTransparent, Color::black)),
      _explanation(items.createInfoModal()),
      _largeStart(items.createTextWithIcon("Start Run", Icon::PlayArrow,
                                           {.textWidth = 49, .fontSize = 13, .iconSize = LARGE_ICON_SIZE})),
      _smallStart(items.createTextWithIcon(
          "Start Run", Icon::PlayArrow,
          {.textWidth = 36, .fontSize = 9.5, .iconSize = SMALL_ICON_SIZE, .clickSize = V2{50, 24}})),
      _showHelp(items.createTextWithIcon(
          "Show Help", Icon::Tutorial,
          {.textWidth = 42.5, .fontSize = 9.5, .iconSize = SMALL_ICON_SIZE, .clickSize = V2{80, 34}})),
      _buzzer(items.createGroup()),
      _buzzing(MenuCommon::createBuzzingCurve(framework)) {
    // X counts from the middle of the screen. With a reference width of 160 this is 80 - 32 = 48,
    // which puts the small start at 42.5 and "Show Help" at -53.5, both moved left by half an
    // icon.
    const double cornerX = framework.window.getRefWidth() / 2 - BOTTOM_ROW_INSET;
    // Each button's text and icon together are centred on its place. "Show Help" buzzes about its origin,
    // where its text is centred.
    _largeStart.setLoc(-LARGE_ICON_SIZE / 2, LARGE_START_Y);
    _smallStart.setLoc(cornerX - SMALL_ICON_SIZE / 2, BOTTOM_ROW_Y);
    _buzzer.setLoc(-cornerX - SMALL_ICON_SIZE / 2, BOTTOM_ROW_Y);
    _buzzer.add(_showHelp);
    // The closure holds its own copies of the node handle and the curve, so it does not refer back
    // to the menu.
    _buzzing.timer.onTime([buzzer = _buzzer.node(), curve = _buzzing.curve](double time) {
        const double scale = curve.valueAt(time);
        buzzer->setScl(scale, scale, scale);
    });

    vulo::Layer& layer = *addFadeLayer(framework.window.create2dLayer("touch-to-start-ui"));
    _levelStripe.insertProps(layer);
    _explanation.insertProps(layer);
    // "Show Help" is not in this list because it comes in with the group that holds it.
    for (const UiItem& button : {_largeStart, _smallStart, _buzzer}) button.insertProps(layer);
}

void TouchToStartMenu::prime(const Callbacks& callbacks, const LevelInfo& level, bool tutorialBlink) {
    _levelStripe.setString(level.name.empty() ? "Unnamed level" : level.name);
    _explanation.show(level.details.explanation);

    const bool hasHelp = level.details.tutorialReplay.has_value();
    _largeStart.setVisible(!hasHelp);
    _smallStart.setVisible(hasHelp);
    _showHelp.setVisible(hasHelp);
    _showHelp.setClick(callbacks.showTutorial);

    if (tutorialBlink) {
        _buzzing.timer.start();
    } else {
        // A former prime may have left the timer running.
        _buzzing.timer.stop();
    }
}

void TouchToStartMenu::handleTouchOrMouseLeft(InputEvent& event) {
    _input.invokePropClickScene(*this, event);
}

}  // namespace tovrick
