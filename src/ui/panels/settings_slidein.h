#pragma once

#include <deque>

#include "framework/event_mgr.h"
#include "framework/user_settings.h"
#include "ui/panels/slidein_base.h"

namespace tovrick {

/// The player's switches, the credits and the version, over any menu.
class SettingsSlidein : public SlideinBase {
public:
    struct DeveloperCallbacks {
        std::function<void()> reloadLevels;
    };
    struct Callbacks {
        std::function<void()> close;
    };

    SettingsSlidein(Framework& framework, ItemFactory& items, const DeveloperCallbacks& callbacks);

    void prime(Callbacks callbacks) { setCallbacks({.close = std::move(callbacks.close)}); }

    void handleBackButtonPressed(InputEvent& event) override;

private:
    void seekPlace(Place place, double seconds, vulo::Ease ease) override;

    void _addMenuOnOffItem(std::string_view title, UserSetting setting, const Event<bool>& changed);
    void _addCrashItems();
    void _onLogoTap();

    /// Their clicks refer to them, so they must stay in place.
    std::deque<OnOff> _switches;
    UiItem _plaque;
    vulo::TextBoxRef _version;
    bool _hasCrashItems = false;
    int _crashClickCount = 0;
    /// Runs for as long as a next tap on the logo still counts on.
    vulo::Action _crashClickTimer;
};

}  // namespace tovrick
