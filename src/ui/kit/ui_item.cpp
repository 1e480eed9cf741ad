/*
 * Hangs props under an item's node and also records them in a list. Placement, scale, visibility
 * and colour are set once on the node, while press handlers reach the props one by one through the
 * list. A text item puts a second node below the first for its text layers, so that the text can
 * shift on its own.
 */
#include "ui/kit/ui_item.h"

#include "engine/scene/text_box.h"

namespace tovrick {
namespace {

constexpr double PRESSED_SCALE = 0.98;

}  // namespace

void UiItem::add(const vulo::PropRef& prop) {
    prop->setParent(_node);
    _props.add(prop);
}

void UiItem::add(const UiItem& part) {
    // Just the part's node changes parent. Its props stay on that node, and so keep their places
    // within the part.
    part._node->setParent(_node);
    _props.add(part._props);
}

void UiItem::addPressFeedback() const {
    for (const vulo::PropRef& prop : _props) {
        // The handlers hold the node itself and not this, so they don't depend on the handle that
        // set them up.
        prop->onDown = [node = _node] { node->setScl(PRESSED_SCALE, PRESSED_SCALE); };
        prop->onUp = [node = _node] { node->setScl(1, 1); };
    }
}

void UiItem::setLoc(double x, double y) const {
    _node->setLoc(x, y);
}

void UiItem::setScl(double scale) const {
    _node->setScl(scale, scale);
}

void UiItem::setVisible(bool visible) const {
    _node->setVisible(visible);
}

void UiItem::setColor(const Color& color) const {
    _node->setColor(color);
}

vulo::Action UiItem::seekColor(const Color& color, double seconds, vulo::Ease ease) const {
    return _node->seekColor(color, seconds, ease);
}

TextItem::TextItem(vulo::NodeRef node, vulo::NodeRef textNode)
    : UiItem(std::move(node)), _textNode(std::move(textNode)) {
    _textNode->setParent(this->node());
}

void TextItem::addTextLayer(const vulo::TextBoxRef& box) {
    add(box);
    // add() has just hung the box on the item's own node. Without this second parent setTextOffset
    // would not move it.
    box->setParent(_textNode);
    _layers.push_back(box);
}

void TextItem::setString(std::string_view text) const {
    for (const vulo::TextBoxRef& box : _layers) box->setString(text);
}

void TextItem::setTextColor(const Color& color) const {
    // The face is the layer added last, so at least one layer must have been added before this
    // call.
    _layers.back()->setTextColor(color);
}

void TextItem::setTextOffset(V2 offset) const {
    _textNode->setLoc(offset);
}

}  // namespace tovrick
