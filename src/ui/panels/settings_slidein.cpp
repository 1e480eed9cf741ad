/*
 * Lists the sound and music switches on a panel, with a plaque of credits and a version text
 * beside it. A switch writes the stored setting and then announces the change through an event.
 * The plaque and the version are not on the panel's position node, so seekPlace has to move or
 * fade them along with it. Developer builds list extra entries at once; elsewhere, repeated taps
 * on the logo add the crash entries.
 */
#include "ui/panels/settings_slidein.h"

#include "engine/scene/layer.h"
#include "engine/scene/text_box.h"
#include "framework/framework.h"

namespace tovrick {
namespace {

namespace menu = Settings::menu;

constexpr double WIDTH = 80;
constexpr double ENTRIES_TOP = -17;
constexpr double ENTRIES_BOTTOM = -69;

constexpr double PLAQUE_HEIGHT = 24.5;
// These are the heights of the plaque's middle. Shown, it spans -45.25 to -20.75; hidden, its
// upper edge is at -52.75, both without the border.
constexpr double PLAQUE_Y = -33;
constexpr double PLAQUE_HIDDEN_Y = -65;

/// This many taps on the engine's logo, each within that many seconds of the last, add the crash entries.
constexpr int CRASH_TAPS = 10;
constexpr double CRASH_TAP_SECONDS = 10;

constexpr std::string_view CREDITS =
    "With love by the Tovrick team!\n"
    "Music by the Tovrick team!\n"
    "Made possible by so many great Open Source projects.\n"
    "Thank you world!";

vulo::TextBoxRef createLink(Framework& framework, const ItemFactory& items, const std::string& address,
                            double fontSize, const Color& color, const Rect& rect) {
    vulo::TextBoxRef link = items.createText(address, fontSize, color, rect);
    // The address comes without a scheme, which is added for opening only, so the text shows it
    // bare. The click refers to the window, which must outlive the link.
    link->onClick = [&window = framework.window, url = "https://" + address] { window.openUrl(url); };
    return link;
}

UiItem createEngineCredit(Framework& framework, ItemFactory& items, std::function<void()> onLogoTap) {
    const vulo::PropRef logo = items.createVuloLogoProp();
    logo->setColor(Color::black);
    logo->setScl(12, 12);
    logo->setLoc(0, 4.6);
    logo->silentOnClick = true;
    logo->onClick = std::move(onLogoTap);

    // This is the middle of what the panel leaves free, at any screen width: with 160, the free
    // part runs from -80 to 0 and its middle is -40.
    UiItem credit = items.createGroup({-WIDTH / 2, 0});
    credit.add(logo);
    credit.add(
        items.createText("Made with Vulo", 4.2, Color::black, Rect::fromCenterAndSize({0, -3.8}, 44, 4)));
    credit.add(createLink(framework, items, framework.info.engineAddress, 4.2, Color::blue,
                          Rect::fromCenterAndSize({0, -8.2}, 44, 7)));
    return credit;
}

/// It stands under the panel.
UiItem createGameCredit(Framework& framework, const ItemFactory& items) {
    UiItem credit = items.createGroup({(framework.window.getRefWidth() - WIDTH) / 2, 0});
    credit.add(items.createText(CREDITS, 3.5, Color::black, Rect::fromCenterAndSize({0, 3.2}, WIDTH, 15)));
    credit.add(createLink(framework, items, framework.info.gameAddress, 5.2, Color::blue,
                          Rect::fromCenterAndSize({0, -7.7}, 60, 8)));
    return credit;
}

vulo::TextBoxRef createVersionText(const Framework& framework, const ItemFactory& items) {
    const TovrickInfo& info = framework.info;
    // A developer build is marked "DEV" even when it is also a beta.
    const std::string prefix = info.isDeveloperBuild() ? "DEV " : info.isBeta ? "BETA " : "";
    const Rect screen = framework.window.getRefRect();
    // The text ends 1.5 short of the right edge and may run left as far as the middle of the
    // screen.
    const Rect corner{0, screen.y1, screen.x2 - 1.5, screen.y1 + 4.2};
    return items.createText(prefix + info.version, 3.6, menu::greyedOutColor, corner, vulo::Align::Right);
}

}  // namespace

SettingsSlidein::SettingsSlidein(Framework& framework, ItemFactory& items,
                                 const DeveloperCallbacks& callbacks)
    : SlideinBase(framework, items, WIDTH),
      _plaque(items.createGroup()),
      _version(createVersionText(framework, items)) {
    setHeading("Settings");
    _addMenuOnOffItem("Sound", UserSetting::SoundOn, framework.events.soundOnSet);
    _addMenuOnOffItem("Music", UserSetting::MusicOn, framework.events.musicOnSet);
    if (framework.info.isDeveloperBuild()) {
        addMenuTextItem("Reload Levels", callbacks.reloadLevels);
        _addCrashItems();
    }
    // In a developer build _addCrashItems has already laid out the list, but otherwise this is the
    // only layout the switches get.
    layoutMenuItems(ENTRIES_TOP, ENTRIES_BOTTOM);

    const double screenWidth = framework.window.getRefWidth();
    // Taller than the silver rectangle by one border above and one below, which leaves a rim along
    // both edges.
    _plaque.add(items.createBasicRect(screenWidth, PLAQUE_HEIGHT + 2 * ItemFactory::BORDER,
                                      menu::backgroundColorTransparentPremulti));
    _plaque.add(items.createBasicRect(screenWidth, PLAQUE_HEIGHT, menu::silverColor));
    _plaque.add(createEngineCredit(framework, items, [this] { _onLogoTap(); }));
    _plaque.add(createGameCredit(framework, items));
    // Going straight to the layer, and not through addContent, keeps the plaque and the version
    // from sliding with the panel.
    _plaque.insertProps(getLayer());
    getLayer().insertProp(_version);
}

void SettingsSlidein::seekPlace(Place place, double seconds, vulo::Ease ease) {
    SlideinBase::seekPlace(place, seconds, ease);
    // Any place other than In counts as hidden. Both moves take the base's duration and ease, so
    // that they keep pace with the panel.
    const bool isIn = place == Place::In;
    _plaque.node()->seekLoc({0, isIn ? PLAQUE_Y : PLAQUE_HIDDEN_Y, 0}, seconds, ease);
    _version->seekColor(isIn ? Color::white : Color::transparent, seconds, ease);
}

void SettingsSlidein::handleBackButtonPressed(InputEvent& event) {
    // The press is stopped even if requestClose then does nothing because the panel is no longer
    // on top.
    event.stop();
    requestClose();
}

void SettingsSlidein::_addMenuOnOffItem(std::string_view title, UserSetting setting,
                                        const Event<bool>& changed) {
    UserSettings& settings = framework().userSettings;
    const OnOff& entry = _switches.emplace_back(items().createMenuOnOff(getWidth(), title));
    // The starting state is only shown, without triggering the event, as nothing has changed yet.
    entry.setOn(settings.get(setting));
    entry.setClick([&entry, &settings, setting, &changed] {
        // The new value comes from the stored setting and not from the switch, so a tap flips what
        // is really in force.
        const bool on = !settings.get(setting);
        entry.setOn(on);
        settings.set(setting, on);
        // The event comes last, so a listener that reads the setting already finds the new value.
        changed.trigger(on);
    });
    addMenuItem(entry);
}

void SettingsSlidein::_addCrashItems() {
    // From here on _onLogoTap returns at once, so the entries cannot be added twice. A developer
    // build gets here from the constructor.
    _hasCrashItems = true;
    addMenuTextItem("Crash in native", [] { vulo::Engine::crashNatively(); });
    addMenuTextItem("Crash in script", [] { throw Error("induced script test crash"); });
    // The two new entries have no place yet, and the earlier ones must share the same space with
    // them.
    layoutMenuItems(ENTRIES_TOP, ENTRIES_BOTTOM);
}

void SettingsSlidein::_onLogoTap() {
    if (_hasCrashItems) return;
    // A tap while the timer runs counts on, and a later one starts again at 1. Nine quick taps, a
    // wait of 11 seconds and another tap thus give 1, not 10.
    _crashClickCount = _crashClickTimer.isActive() ? _crashClickCount + 1 : 1;
    // The wait starts afresh with each counted tap, so the limit holds between two taps and not
    // for the whole series.
    _crashClickTimer.stop();
    _crashClickTimer = framework().executor.getTimerAction(CRASH_TAP_SECONDS);
    if (_crashClickCount == CRASH_TAPS) _addCrashItems();
}

}  // namespace tovrick
