#pragma once

#include <array>
#include <variant>
#include <vector>

#include "engine/action/action.h"
#include "engine/action/ease.h"
#include "engine/types.h"

namespace tovrick {

struct PlaySetup;
class Scene;
class SlideinBase;

/// The things that the play states show and hide.
enum class FadeItem {
    SkipPopup,
    PauseSlidein,
    DeathSlidein,
    FinishSlidein,
    TouchToStartMenu,
    TutorialMenu,
    RestartButton,
    PauseButton,
    Controls,
    ReplayStripe,
    /// The level, the figure and the trail together.
    PlayView,
};

struct Fade {
    Fade(FadeItem item, double timeFactor = 1) : item(item), timeFactor(timeFactor) {}

    FadeItem item;
    double timeFactor;
};

using FadeList = std::vector<Fade>;

/// Brings items in and out, each in its own manner: buttons and the view fade, overlays fade on and off
/// the Director's stack, and panels slide, pushing the view aside.
class PlayFade {
public:
    explicit PlayFade(PlaySetup& setup);

    /// Hides everything at once.
    void enterPlayReset();
    /// Both give a timer as long as the slowest item.
    vulo::Action fadeIn(const FadeList& list) { return _fadeAll(list, true); }
    vulo::Action fadeOut(const FadeList& list) { return _fadeAll(list, false); }
    /// Fades everything out, the panels too where they stand. The timer is of `seconds`.
    vulo::Action exitPlayFade(double seconds, vulo::Ease ease);

    /// Puts the view back in the middle of the screen.
    void slideReturn(double seconds, vulo::Ease ease = vulo::Ease::Linear) const {
        _slideLeft(0, seconds, ease);
    }

private:
    struct View {};
    struct Item {
        std::variant<Scene*, SlideinBase*, vulo::NodeRef, View> object;
        bool visible = false;
        /// Hides a button once it has faded, so that it takes no more clicks.
        vulo::Action hiding;
    };
    struct Change {
        bool show;
        double timeFactor;
        vulo::Ease ease;
    };

    vulo::Action _fadeAll(const FadeList& list, bool show);
    // These give the seconds that the change takes.
    double _change(Item& item, const Change& change);
    double _changeProp(Item& item, const Change& change);
    double _changeMenu(Scene& menu, const Change& change) const;
    double _changeSlidein(SlideinBase& panel, const Change& change) const;
    double _changeView(const Change& change) const;

    void _slideLeft(double displaceWidth, double seconds, vulo::Ease ease) const;
    [[nodiscard]] static Scene* _sceneOf(const Item& item);

    PlaySetup& _setup;
    /// By FadeItem.
    std::array<Item, 11> _items;
};

}  // namespace tovrick
