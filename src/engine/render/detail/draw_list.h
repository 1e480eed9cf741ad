#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/render/detail/pixel_rect.h"
#include "engine/scene/prop.h"

namespace vulo::detail {

struct QuadVertex {
    glm::vec4 position;  ///< In clip space.
    glm::vec2 uv;
    glm::vec4 color;
};

/// In the order of a UvQuad.
using QuadVertices = std::array<QuadVertex, 4>;

/// All that quads must share to go out in one call.
struct DrawState {
    /// Null for the built-in one.
    const ShaderRef* shader = nullptr;
    std::span<const TextureRef> textures;
    RenderState render;
    PixelRect viewport;
    PixelRect scissor;

    friend bool operator==(const DrawState& a, const DrawState& b);
};

/// What fills the uniforms that a shader leaves to the renderer. Quads arrive in clip space, so theirs
/// are the identity.
struct Transforms {
    glm::mat4 world{1};
    glm::mat4 worldViewProj{1};
    std::span<const NodeRef> skinning;
};

struct DrawCall {
    DrawState state;
    /// A mesh, or else a range of the frame's quads.
    const MeshRef* mesh = nullptr;
    std::size_t firstQuad = 0;
    std::size_t quadCount = 0;
    Transforms transforms;
    /// A mesh, or a quad that does not stand upright on screen: its edges need smoothing.
    bool hasSlantedEdges = false;
};

/// The calls that go to one target.
struct Pass {
    /// Empty for the window.
    std::weak_ptr<FrameBuffer> target;
    std::size_t firstCall = 0;
    std::size_t callCount = 0;
    /// What its first quad paints over completely, so that nothing from before shows through.
    PixelRect covered;
};

/// A frame as plain data, batched and ready for the graphics card. It points into the scene, which
/// must not change until it is drawn, and it keeps its memory from frame to frame.
///
/// Quads join an earlier call of the same state whenever nothing in between overlaps them. The picture
/// is the same, and a page of buttons takes hardly more calls than one button does.
class DrawList {
public:
    void clear();
    /// What follows goes to that buffer, or to the window if there is none.
    void beginPass(const FrameBufferRef& target);
    /// Opens a run of quads that stay within `bounds`, in clip space.
    void beginQuads(const DrawState& state, const Rect& bounds);
    void addQuad(const QuadVertices& quad);
    void addMesh(const DrawState& state, const MeshRef& mesh, const Transforms& transforms);
    /// Puts the quads of each call side by side.
    void finish();

    [[nodiscard]] bool isOffscreen() const { return !_passes.back().target.expired(); }
    [[nodiscard]] int callCount() const { return int(_calls.size()); }
    [[nodiscard]] std::span<const Pass> passes() const { return _passes; }
    [[nodiscard]] std::span<const DrawCall> calls(const Pass& pass) const {
        return std::span(_calls).subspan(pass.firstCall, pass.callCount);
    }
    [[nodiscard]] std::span<const QuadVertices> quads() const { return _sortedQuads; }

private:
    struct Run {
        std::size_t call = 0;
        Rect bounds;
        PixelRect viewport;
    };
    struct PendingQuad {
        std::size_t call = 0;
        QuadVertices vertices;
    };

    [[nodiscard]] std::size_t _earliestCallFor(const Run& run) const;
    void _addCall(const DrawCall& call);

    std::vector<Pass> _passes;
    std::vector<DrawCall> _calls;
    std::vector<PendingQuad> _quads;
    std::vector<QuadVertices> _sortedQuads;

    /// Quads never move past a mesh or into another pass: these are the calls and runs since the last.
    std::size_t _firstOpenCall = 0;
    std::vector<Run> _openRuns;
};

}  // namespace vulo::detail
