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

/// What calls are drawn into.
enum class Target { Picture, Multisampler, FrameBuffer };

/// Turns draw lists into GL calls, and owns every GL object.
///
/// Multisampling doubles the cost of each pixel on a software renderer, and does nothing for upright
/// sprites. So only the stretch of a frame that has slanted edges or depth is multisampled: the sky
/// before it and the interface after it are drawn straight into the picture.
class Rasteriser {
public:
    explicit Rasteriser(PixelSize windowSize);

    void setWindowSize(PixelSize size);
    void draw(const DrawList& list);

    [[nodiscard]] int objectCount() const { return _tally.count; }
    [[nodiscard]] Image screenshot() const { return readPicture(_picture(), _pictureSize); }

private:
    [[nodiscard]] GLuint _picture() const { return _canvas ? _canvas->framebuffer() : WINDOW_FRAMEBUFFER; }
    void _drawPicture(const PixelRect& covered, std::span<const DrawCall> calls);
    [[nodiscard]] int _programCount() const;
    void _submit(std::span<const DrawCall> calls, Target target);
    void _bindTextures(std::span<const TextureRef> textures);
    [[nodiscard]] const ShaderRef& _shaderFor(const DrawState& state) const;

    GlTally _tally;
    PixelSize _pictureSize;
    PixelSize _windowSize;
    /// Holds the picture while the window is of another size.
    std::optional<Canvas> _canvas;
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
};

}  // namespace vulo::detail
