#pragma once

#include "engine/types.h"

namespace vulo::detail {

/// A texture times a tint: what quads without a shader of their own are drawn with.
[[nodiscard]] ShaderRef makeQuadShader();
/// The same, plus noise of one eight-bit step, for textures that are finer than the window.
[[nodiscard]] ShaderRef makeDitheringQuadShader();
/// Copies a texture to the target pixel for pixel, when three vertices without attributes are drawn.
[[nodiscard]] ShaderRef makeCopyShader();

}  // namespace vulo::detail
