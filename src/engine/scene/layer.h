#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace vulo {

/// Props that are drawn together: flat, or in 3D when there is a camera. Its tint multiplies them all.
/// Moving a 3D layer shifts its finished picture, in pixels.
class Layer : public Node {
public:
    Layer(Scheduler& scheduler, std::string name, ViewportRef viewport, CameraRef camera = {});

    /// A prop that is already in the layer keeps its place.
    void insertProp(PropRef prop);
    void removeProp(const PropRef& prop);
    void clear();

    /// Clips the whole layer, in its own units. This rectangle does not scroll with the viewport.
    void setScissor(const Rect& rect);

    [[nodiscard]] const std::string& name() const;
    /// In drawing order: by rising priority, then as inserted.
    [[nodiscard]] std::span<const PropRef> props() const;

    /// Between window pixels and the units of a 2D layer.
    [[nodiscard]] V2 windowToWorld(V2 pixel) const;
    [[nodiscard]] V2 worldToWindow(V3 point) const;
    /// Appends the props of a 2D layer that lie under a pixel, shown or not, the last drawn first.
    void propsAt(V2 pixel, std::vector<PropRef>& found) const;
};

}  // namespace vulo
