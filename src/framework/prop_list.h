#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/action/ease.h"
#include "engine/types.h"

namespace tovrick {

/// Props that are handled as one. Every operation goes through them from first to last.
class PropList {
public:
    PropList() = default;
    PropList(std::initializer_list<vulo::PropRef> props) : _props(props) {}

    void add(vulo::PropRef prop) { _props.push_back(std::move(prop)); }
    void add(const PropList& others) { _props.insert(_props.end(), others.begin(), others.end()); }

    [[nodiscard]] std::vector<vulo::PropRef>::const_iterator begin() const { return _props.begin(); }
    [[nodiscard]] std::vector<vulo::PropRef>::const_iterator end() const { return _props.end(); }

    void insertProps(vulo::Layer& layer) const;
    void removeProps(vulo::Layer& layer) const;
    /// Of those that are text boxes.
    void setString(std::string_view text) const;
    /// An empty function lets presses through to what lies below.
    void setClick(const std::function<void()>& onClick) const;
    void setParent(const vulo::NodeRef& parent) const;
    void setLoc(double x, double y) const;
    void setScl(double x, double y) const;
    void setColor(const Color& color) const;
    void seekColor(const Color& color, double seconds, vulo::Ease ease) const;
    void setVisible(bool visible) const;

private:
    std::vector<vulo::PropRef> _props;
};

}  // namespace tovrick
