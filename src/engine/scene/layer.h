#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace vulo {

/// Props that are drawn together: flat, or in 3D when there is a camera. Its tint multiplies them all.
/// Moving a 2D layer moves its props. Moving a 3D layer shifts its finished picture, in pixels, y up.
class Layer : public Node {
public:
    Layer(Scheduler& scheduler, std::string name, ViewportRef viewport, CameraRef camera = {});

    /// A prop that is already in the layer keeps its place.
    void insertProp(PropRef prop);
    void removeProp(const PropRef& prop);
    void clear();
    /// Up to this many props, inserting allocates nothing.
    void reserve(std::size_t propCount);

    /// Clips the whole layer, in its own units. This rectangle does not scroll with the viewport.
    void setScissor(const Rect& rect) { _scissor = rect; }

    [[nodiscard]] const std::string& name() const { return _name; }
    [[nodiscard]] const Viewport& viewport() const { return *_viewport; }
    /// Null in a 2D layer.
    [[nodiscard]] const CameraRef& camera() const { return _camera; }
    [[nodiscard]] const std::optional<Rect>& scissor() const { return _scissor; }
    /// In drawing order: by rising priority, then as inserted.
    [[nodiscard]] std::span<const PropRef> props() const;

    /// From the world to clip space, with the viewport's offset and the layer's own movement.
    [[nodiscard]] glm::mat4 viewProjection() const;
    /// Between window pixels and the units of a 2D layer.
    [[nodiscard]] V2 windowToWorld(V2 pixel) const;
    [[nodiscard]] V2 worldToWindow(V3 point) const;
    /// Appends the props of a 2D layer that lie under a pixel, shown or not, the last drawn first.
    void propsAt(V2 pixel, std::vector<PropRef>& found) const;

private:
    void _sort() const;

    std::string _name;
    ViewportRef _viewport;
    CameraRef _camera;
    std::optional<Rect> _scissor;

    /// Sorted when asked for, since priorities change without the layer being told.
    mutable std::vector<PropRef> _props;
    /// For each of the props, how many insertions came before its own.
    mutable std::vector<std::uint64_t> _arrivals;
    std::uint64_t _insertions = 0;
};

}  // namespace vulo
