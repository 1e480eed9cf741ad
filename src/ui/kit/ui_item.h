#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/action/action.h"
#include "framework/prop_list.h"

namespace tovrick {

/// Props that hang on one node, and so move, fade and hide together. It is a handle: a copy stands for
/// the same node and props.
class UiItem {
public:
    explicit UiItem(vulo::NodeRef node) : _node(std::move(node)) {}

    /// Hangs a part on this item, to be drawn over the parts before it.
    void add(const vulo::PropRef& prop);
    void add(const UiItem& part);
    /// The item shrinks a little while any of the props that it has by now is pressed.
    void addPressFeedback() const;

    [[nodiscard]] const vulo::NodeRef& node() const { return _node; }

    void insertProps(vulo::Layer& layer) const { _props.insertProps(layer); }
    void removeProps(vulo::Layer& layer) const { _props.removeProps(layer); }
    /// An empty function lets presses through to what lies below.
    void setClick(const std::function<void()>& onClick) const { _props.setClick(onClick); }

    void setLoc(double x, double y) const;
    void setScl(double scale) const;
    void setVisible(bool visible) const;
    void setColor(const Color& color) const;
    vulo::Action seekColor(const Color& color, double seconds, vulo::Ease ease) const;

private:
    vulo::NodeRef _node;
    PropList _props;
};

/// An item with one line of text: a face, over any number of outlines. The text keeps its size, however
/// long it is.
class TextItem : public UiItem {
public:
    TextItem(vulo::NodeRef node, vulo::NodeRef textNode);

    /// The outlines first, the face last.
    void addTextLayer(const vulo::TextBoxRef& box);

    void setString(std::string_view text) const;
    void setTextColor(const Color& color) const;
    /// Moves the text, and leaves the rest of the item where it is.
    void setTextOffset(V2 offset) const;
    /// The lowest layer of the text.
    [[nodiscard]] const vulo::TextBoxRef& outline() const { return _layers.front(); }

private:
    vulo::NodeRef _textNode;
    std::vector<vulo::TextBoxRef> _layers;
};

}  // namespace tovrick
