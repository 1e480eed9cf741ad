#include "ui/kit/items.h"

#include "engine/scene/text_box.h"
#include "ui/menu_common.h"

namespace tovrick {
namespace {

std::string brokenInTheMiddle(std::string text) {
    const std::size_t middle = text.size() / 2;
    const std::size_t before = text.rfind(' ', middle);
    const std::size_t after = text.find(' ', middle);
    const bool takesBefore = before != std::string::npos && middle - before < after - middle;
    const std::size_t blank = takesBefore ? before : after;
    if (blank != std::string::npos) text[blank] = '\n';
    return text;
}

}  // namespace

void Stripe::addBandPiece(const vulo::PropRef& piece) {
    add(piece);
    _band.add(piece);
}

void OnOff::setOn(bool on) const {
    _faces.on->setVisible(on);
    _faces.off->setVisible(!on);
}

void InfoModal::show(const std::optional<std::string>& text) const {
    setVisible(text.has_value());
    if (!text) return;

    _text->setString(*text);
    const bool hasWrapped = _text->textBounds().height() > 1.5 * _text->style().size;
    if (hasWrapped && text->find('\n') == std::string::npos) _text->setString(brokenInTheMiddle(*text));
}

void TTBar::setContentVisible(bool visible) const {
    _stripe.setContentVisible(visible);
    _content.text->setVisible(visible);
}

void TTBar::setContentString(std::string_view text) const {
    _content.text->setString(text);
}

void TTBar::setTimeClass(TimeClass timeClass) const {
    if (timeClass != TimeClass::None) _stripe.setContentColor(MenuCommon::getTimeClassColor(timeClass));
    for (std::size_t i = 0; i < TIME_CLASSES.size(); ++i) {
        _content.icons[i]->setVisible(TIME_CLASSES[i] == timeClass);
    }
}

}  // namespace tovrick
