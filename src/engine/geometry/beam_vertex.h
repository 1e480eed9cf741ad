#pragma once

#include "engine/render/vertex_buffer.h"

namespace vulo {

struct WayVertex {
    static constexpr std::array FORMAT = {Attribute::Float3, Attribute::Float3, Attribute::Rgba8};

    Float3 position;
    Float3 normal;
    Rgba8 color;
};

/// Moving every vertex along its normal grows the solid evenly: each face moves out by `REACH`.
struct OutlineVertex {
    static constexpr std::array FORMAT = {Attribute::Float3, Attribute::Float3};
    /// At a cube's corner the normal is 1.2 long.
    static constexpr double REACH = 1.2 * std::numbers::inv_sqrt3;

    Float3 position;
    Float3 normal;
};

}  // namespace vulo
