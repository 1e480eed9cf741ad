/*
 * Shows and hides the parts of the play screen, keeping for each a flag that tells whether it is
 * meant to be visible. The states pass lists to `fadeIn` and `fadeOut`, which start all the
 * changes together and return a timer for the longest. `_change` picks the manner by the type held
 * in the item. On entering and leaving the scene, `enterPlayReset` and `exitPlayFade` bypass the
 * lists and go through all the items.
 */
#include "game/play_fade.h"

#include "engine/scene/layer.h"
#include "framework/framework.h"
#include "game/play_setup.h"
#include "level/level.h"
#include "ui/menu_common.h"
#include "ui/panels/skip_popup.h"

namespace tovrick {

// The order must match `FadeItem`, whose value is used as the index: `PauseButton` is 7, and the
// eighth entry here is the pause button's node.
PlayFade::PlayFade(PlaySetup& setup)
    : _setup(setup),
      _items{{{&setup.skipPopup},
              {&setup.pauseSlidein},
              {&setup.deathSlidein},
              {&setup.finishSlidein},
              {&setup.touchToStartMenu},
              {&setup.tutorialMenu},
              {setup.restartButton.node()},
              {setup.pauseButton.node()},
              {setup.controlProps.baseNode()},
              {setup.replayStripe.node()},
              {View{}}}} {}

void PlayFade::enterPlayReset() {
    for (Item& item : _items) {
        if (const auto* node = std::get_if<vulo::NodeRef>(&item.object)) {
            (*node)->setVisible(false);
            (*node)->setColor(Color::transparent);
        }
        // Only a scene marked visible is on the stack to be popped. For the view just the flag is
        // cleared, which makes its next fade in count as a change.
        if (Scene* scene = _sceneOf(item); scene && item.visible) _setup.framework.director.popScene(*scene);
        item.visible = false;
    }
}

vulo::Action PlayFade::exitPlayFade(double seconds, vulo::Ease ease) {
    const Change out{.show = false, .timeFactor = 1, .ease = ease};
    for (Item& item : _items) {
        if (Scene* scene = _sceneOf(item); scene && item.visible) {
            // Panels are popped with a fade here instead of sliding out, so the view stays where
            // it is. Clearing the flag afterwards makes `_change` below skip the scene, which
            // would otherwise be popped twice.
            _changeMenu(*scene, out);
            item.visible = false;
        }
        _change(item, out);
    }
    return _setup.framework.executor.getTimerAction(seconds);
}

vulo::Action PlayFade::_fadeAll(const FadeList& list, bool show) {
    const vulo::Ease ease = show ? vulo::Ease::Linear : vulo::Ease::SoftEaseIn;
    // An empty list, or one whose overlays already are as asked, gives a timer of zero.
    double longest = 0;
    for (const Fade& fade : list) {
        longest = std::max(longest, _change(_items[int(fade.item)], {show, fade.timeFactor, ease}));
    }
    return _setup.framework.executor.getTimerAction(longest);
}

double PlayFade::_change(Item& item, const Change& change) {
    // The new flag is stored and compared with the old one in one step. Buttons go on even without
    // a change, which merely aims their fade anew, but pushing or popping a scene twice must not
    // happen.
    const bool isNews = std::exchange(item.visible, change.show) != change.show;
    if (std::holds_alternative<vulo::NodeRef>(item.object)) return _changeProp(item, change);
    if (!isNews) return 0;
    if (auto* const* menu = std::get_if<Scene*>(&item.object)) return _changeMenu(**menu, change);
    if (auto* const* panel = std::get_if<SlideinBase*>(&item.object)) return _changeSlidein(**panel, change);
    return _changeView(change);
}

double PlayFade::_changeProp(Item& item, const Change& change) {
    const double seconds = MenuCommon::FADE_TIME * change.timeFactor;
    const vulo::NodeRef& node = std::get<vulo::NodeRef>(item.object);
    node->seekColor(change.show ? Color::white : Color::transparent, seconds, change.ease);
    // A hide left over from an earlier fade out would otherwise make the button vanish in the
    // middle of its fade in.
    item.hiding.cancel();
    if (change.show) {
        node->setVisible(true);
    } else {
        item.hiding = _setup.framework.executor.callLaterTime(seconds, [node] { node->setVisible(false); });
    }
    return seconds;
}

double PlayFade::_changeMenu(Scene& menu, const Change& change) const {
    const double seconds = MenuCommon::FADE_TIME * change.timeFactor;
    Framework& framework = _setup.framework;
    if (change.show) {
        framework.director.pushSceneAnimated(
            menu, MenuCommon::getFadeInTransition(framework, seconds, change.ease));
    } else {
        framework.director.popSceneAnimated(
            menu, MenuCommon::getFadeOutTransition(framework, seconds, change.ease));
    }
    return seconds;
}

double PlayFade::_changeSlidein(SlideinBase& panel, const Change& change) const {
    const double seconds = Settings::menu::slideTransitionTime * change.timeFactor;
    if (change.show) {
        panel.slideIn(seconds, change.ease);
    } else {
        panel.slideOut(seconds, change.ease);
    }
    // The view moves along with the panel, in the same time and with the same ease.
    _slideLeft(change.show ? panel.getWidth() : 0, seconds, change.ease);
    return seconds;
}

double PlayFade::_changeView(const Change& change) const {
    const double seconds = MenuCommon::FADE_TIME * change.timeFactor;
    const double to = change.show ? 1 : 0;
    // With `to` as 1 the fade runs from 0 to 1, and with 0 from 1 to 0.
    _setup.step.level().fade(1 - to, to, seconds, change.ease);
    _setup.runnerProps.fade(1 - to, to, seconds, change.ease);
    _setup.activeRunMarker.fade(1 - to, to, seconds, change.ease);
    return seconds;
}

// By half the width, which centres the runner in what the panel leaves free.
void PlayFade::_slideLeft(double displaceWidth, double seconds, vulo::Ease ease) const {
    // A panel 40 wide at 10 pixels per unit gives 200, so the layers move to x = -200. The target
    // is absolute: shifts do not add up, and a width of 0 returns to the middle.
    const double pixels = displaceWidth / 2 * _setup.framework.window.getPixelsPerRef();
    for (const vulo::LayerRef& layer : _setup.worldLayers()) layer->seekLoc({-pixels, 0, 0}, seconds, ease);
}

// Gives null for buttons and the view, which are not on the director's stack.
Scene* PlayFade::_sceneOf(const Item& item) {
    if (auto* const* panel = std::get_if<SlideinBase*>(&item.object)) return *panel;
    auto* const* menu = std::get_if<Scene*>(&item.object);
    return menu ? *menu : nullptr;
}

}  // namespace tovrick
