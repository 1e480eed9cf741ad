#include "ui/kit/items.h"

#include "engine/scene/text_box.h"
#include "ui/menu_common.h"

namespace tovrick {
namespace {

/// With a line break for the blank nearest to the middle, of those that follow one of `marks`, or of all.
std::string brokenInTwo(std::string text, std::string_view marks = {}) {
    const auto fromMiddle = [&](std::size_t i) { return std::abs(2 * double(i) - double(text.size())); };
    std::optional<std::size_t> nearest;
    for (std::size_t i = 1; i < text.size(); ++i) {
        const bool mayBreak =
            text[i] == ' ' && (marks.empty() || marks.find(text[i - 1]) != std::string_view::npos);
        if (mayBreak && (!nearest || fromMiddle(i) < fromMiddle(*nearest))) nearest = i;
    }
    if (nearest) text[*nearest] = '\n';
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

    const auto countLines = [this](const std::string& lines) {
        _text->setString(lines);
        return math::round(_text->textBounds().height() / _text->style().size);
    };
    if (countLines(*text) <= 1 || text->find('\n') != std::string::npos) return;
    const std::string atPause = brokenInTwo(*text, ".,:!?");
    if (atPause == *text || countLines(atPause) > 2) _text->setString(brokenInTwo(*text));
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
