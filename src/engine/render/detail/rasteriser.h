#pragma once

#include <optional>
#include <span>

#include "engine/render/detail/draw_list.h"
#include "engine/render/detail/gpu_cache.h"
#include "engine/render/detail/gpu_geometry.h"
#include "engine/render/detail/gpu_program.h"
#include "engine/render/detail/gpu_texture.h"
#include "engine/render/detail/window_target.h"

namespace vulo::detail {

/// Turns draw lists into GL calls, and owns every GL object.
class Rasteriser {
public:
    explicit Rasteriser(PixelSize windowSize);

    void setWindowSize(PixelSize size) { _window.setWindowSize(size); }
    void draw(const DrawList& list);

    [[nodiscard]] int objectCount() const { return _tally.count; }
    [[nodiscard]] Image screenshot() const;

private:
    void _drawOffscreen(const FrameBufferRef& target, std::span<const DrawCall> calls);
    void _drawWindow(const PixelRect& covered, std::span<const DrawCall> calls);
    void _clearWindow(const PixelRect& covered, bool depth);
    void _submit(const DrawCall& call);
    void _bindTextures(std::span<const TextureRef> textures);
    [[nodiscard]] const ShaderRef& _shaderFor(const DrawState& state) const;

    GlTally _tally;
    WindowTarget _window;
    GpuQuads _quads;
    GpuCache<Texture, GpuTexture> _textures;
    GpuCache<Mesh, GpuMesh> _meshes;
    GpuCache<Shader, GpuProgram> _programs;

    ShaderRef _quadShader;
    ShaderRef _ditheringQuadShader;
    /// Stands in for a missing texture.
    TextureRef _white;

    /// The part of the window's buffer that may not be black.
    PixelRect _painted;
};

}  // namespace vulo::detail
