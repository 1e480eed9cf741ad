#pragma once

#include <array>

#include "core/color.h"
#include "engine/render/vertex_buffer.h"

namespace tovrick {

struct RunMarkerVertex {
    vulo::Float3 position;
    vulo::Rgba8 color;

    static constexpr std::array FORMAT = {vulo::Attribute::Float3, vulo::Attribute::Rgba8};
};

/// One quad of the trail, in the world.
struct RunMarkerFace {
    std::array<V3, 4> corners;
    Color color;

    /// Appends its two triangles.
    void write(vulo::Mesh& mesh) const;
};

}  // namespace tovrick
