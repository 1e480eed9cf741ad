/*
 * Passes each call on to the props of a list, in list order. The methods are const because they
 * change the props behind the references and not the list itself; on an empty list they do
 * nothing.
 */
#include "framework/prop_list.h"

#include "engine/scene/layer.h"
#include "engine/scene/text_box.h"

namespace tovrick {

void PropList::insertProps(vulo::Layer& layer) const {
    for (const vulo::PropRef& prop : _props) layer.insertProp(prop);
}

void PropList::removeProps(vulo::Layer& layer) const {
    for (const vulo::PropRef& prop : _props) layer.removeProp(prop);
}

void PropList::setString(std::string_view text) const {
    for (const vulo::PropRef& prop : _props) {
        // The cast gives null for props of other kinds, so a mixed list is fine and only its text
        // boxes change.
        if (auto* box = dynamic_cast<vulo::TextBox*>(prop.get())) box->setString(text);
    }
}

void PropList::setClick(const std::function<void()>& onClick) const {
    for (const vulo::PropRef& prop : _props) prop->onClick = onClick;
}

void PropList::setParent(const vulo::NodeRef& parent) const {
    for (const vulo::PropRef& prop : _props) prop->setParent(parent);
}

void PropList::setLoc(double x, double y) const {
    // Each prop gets the same coordinates, so any difference between their earlier values is lost.
    for (const vulo::PropRef& prop : _props) prop->setLoc(x, y);
}

void PropList::setScl(double x, double y) const {
    for (const vulo::PropRef& prop : _props) prop->setScl(x, y);
}

void PropList::setColor(const Color& color) const {
    for (const vulo::PropRef& prop : _props) prop->setColor(color);
}

void PropList::seekColor(const Color& color, double seconds, vulo::Ease ease) const {
    for (const vulo::PropRef& prop : _props) prop->seekColor(color, seconds, ease);
}

void PropList::setVisible(bool visible) const {
    for (const vulo::PropRef& prop : _props) prop->setVisible(visible);
}

}  // namespace tovrick
