#pragma once

#include <optional>
#include <span>

#include "engine/render/detail/draw_list.h"
#include "engine/render/detail/gpu_cache.h"
#include "engine/render/detail/gpu_geometry.h"
#include "engine/render/detail/gpu_program.h"
#include "engine/render/detail/gpu_texture.h"
#include "engine/render/detail/multisampler.h"

namespace vulo::detail {

/// Turns draw lists into GL calls, and owns every GL object.
///
/// Multisampling doubles the cost of each pixel on a software renderer, and does nothing for upright
/// sprites. So only the stretch of a frame that has slanted edges or depth is multisampled: the sky
/// before it and the interface after it are drawn straight onto the canvas.
class Rasteriser {
public:
    explicit Rasteriser(PixelSize windowSize);

    void setWindowSize(PixelSize size) { _windowSize = size; }
    void draw(const DrawList& list);

    [[nodiscard]] int objectCount() const { return _tally.count; }
    [[nodiscard]] Image screenshot() const { return _canvas.read(); }

private:
    void _drawWindow(const PixelRect& covered, std::span<const DrawCall> calls);
    void _clearCanvas(const PixelRect& covered, std::span<const DrawCall> calls);
    void _submit(std::span<const DrawCall> calls, std::optional<int> windowHeight);
    void _bindTextures(std::span<const TextureRef> textures);
    [[nodiscard]] const ShaderRef& _shaderFor(const DrawState& state) const;

    GlTally _tally;
    PixelSize _windowSize;
    Canvas _canvas;
    /// Made when a frame first needs it.
    std::optional<Multisampler> _multisampler;
    GpuQuads _quads;
    GpuCache<Texture, GpuTexture> _textures;
    GpuCache<Mesh, GpuMesh> _meshes;
    GpuCache<Shader, GpuProgram> _programs;

    ShaderRef _quadShader;
    ShaderRef _ditheringQuadShader;
    /// Stands in for a missing texture.
    TextureRef _white;

    /// The part of the canvas that may not be black.
    PixelRect _painted;
};

}  // namespace vulo::detail
