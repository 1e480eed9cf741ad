#pragma once

#include <vector>

#include "engine/render/detail/draw_list.h"

namespace vulo::detail {

/// Adds what can be seen of one layer to the current pass of a draw list.
class LayerPainter {
public:
    LayerPainter(const Layer& layer, PixelSize targetSize, DrawList& list);

    /// Appends the shown props that have an `onDraw` to `reached`.
    void paint(std::vector<PropRef>& reached);

private:
    void _paintQuads(const Prop& prop, const Color& tint);
    void _paintMesh(const Prop& prop);

    [[nodiscard]] glm::mat4 _worldMatrixOf(const Prop& prop) const;
    [[nodiscard]] DrawState _stateOf(const Prop& prop, std::span<const TextureRef> textures) const;
    [[nodiscard]] PixelRect _pixelsOf(const Scissor& scissor) const;

    const Layer& _layer;
    DrawList& _list;
    glm::mat4 _viewProjection;
    PixelRect _viewport;
    PixelRect _scissor;
};

}  // namespace vulo::detail
