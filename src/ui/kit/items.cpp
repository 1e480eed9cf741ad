/*
 * Setters that change items after they are built, by recolouring, hiding or refilling parts whose
 * handles the items keep.
 */
#include "ui/kit/items.h"

#include "engine/scene/text_box.h"
#include "ui/menu_common.h"

namespace tovrick {

void Stripe::addBandPiece(const vulo::PropRef& piece) {
    add(piece);
    // Only pieces listed here follow setStripeColor.
    _band.add(piece);
}

void OnOff::setOn(bool on) const {
    _faces.on->setVisible(on);
    _faces.off->setVisible(!on);
}

void InfoModal::show(const std::optional<std::string>& text) const {
    // An empty string still shows the band; only a missing one hides it.
    setVisible(text.has_value());
    if (text) _text->setString(*text);
}

void TTBar::setContentVisible(bool visible) const {
    _stripe.setContentVisible(visible);
    _content.text->setVisible(visible);
}

void TTBar::setContentString(std::string_view text) const {
    _content.text->setString(text);
}

void TTBar::setTimeClass(TimeClass timeClass) const {
    // TIME_CLASSES lacks None, so the loop then hides every icon.
    if (timeClass != TimeClass::None) _stripe.setContentColor(MenuCommon::getTimeClassColor(timeClass));
    for (std::size_t i = 0; i < TIME_CLASSES.size(); ++i) {
        _content.icons[i]->setVisible(TIME_CLASSES[i] == timeClass);
    }
}

}  // namespace tovrick
