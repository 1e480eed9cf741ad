#pragma once

#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/render/quad.h"
#include "engine/scene/node.h"

namespace vulo {

enum class Blend { Premultiplied, Replace };
/// Which faces are left out. Front faces run anticlockwise on screen.
enum class Cull { None, Back, Front, All };

/// Depth counts only in 3D layers. The test is less-or-equal.
struct RenderState {
    Blend blend = Blend::Premultiplied;
    Cull cull = Cull::None;
    bool depthTest = false;
    bool depthWrite = false;

    friend bool operator==(const RenderState&, const RenderState&) = default;
};

/// An upright box from its lowest corner to its highest.
struct Box {
    V3 min;
    V3 max;
};

/// Quads that share a texture and a colour.
struct QuadRun {
    std::span<const Quad> quads;
    /// Around them all.
    Rect bounds;
    std::span<const TextureRef> textures;
    Color color;
};

/// A node that draws: a quad from a deck, or a mesh.
class Prop : public Node {
public:
    using Node::Node;

    void setQuad(QuadDeckRef deck, int slot);
    void setMesh(MeshRef mesh);
    /// A mesh needs one. For quads it replaces the built-in shader, and is given the attributes
    /// position (in clip space), uv and colour.
    void setShader(ShaderRef shader) { _shader = std::move(shader); }
    /// For texture units 1, 2, ... They replace a deck's own texture.
    void setTextures(std::vector<TextureRef> textures) { _textures = std::move(textures); }
    /// What fills a shader's array of world matrices, from its element 0. Each gives its own world matrix.
    void setSkinningTransforms(std::vector<NodeRef> transforms) { _skinning = std::move(transforms); }

    void setRenderState(const RenderState& state) { _renderState = state; }
    /// A billboard faces the camera. It keeps its place and scale, and drops all rotation.
    void setBillboard(bool billboard) { _billboard = billboard; }
    /// Higher priorities are drawn later and hit first.
    void setPriority(int priority) { _priority = priority; }
    void setScissor(ScissorRef scissor) { _scissor = std::move(scissor); }
    /// A box in model space; the prop is skipped while it lies outside the view. A mesh without one
    /// is always drawn, and a quad is bounded by its own corners.
    void setBounds(V3 min, V3 max) { _bounds = Box{min, max}; }

    [[nodiscard]] int priority() const { return _priority; }
    [[nodiscard]] const MeshRef& mesh() const { return _mesh; }
    [[nodiscard]] const ShaderRef& shader() const { return _shader; }
    [[nodiscard]] std::span<const TextureRef> textures() const { return _textures; }
    [[nodiscard]] std::span<const NodeRef> skinningTransforms() const { return _skinning; }
    [[nodiscard]] const RenderState& renderState() const { return _renderState; }
    [[nodiscard]] bool isBillboard() const { return _billboard; }
    [[nodiscard]] const ScissorRef& scissor() const { return _scissor; }
    [[nodiscard]] const std::optional<Box>& bounds() const { return _bounds; }

    /// What it draws when it has no mesh. Valid until the prop or its deck changes.
    [[nodiscard]] virtual QuadRun quads() const;
    /// What hit tests find, in model space: its bounds, or else its quad.
    [[nodiscard]] virtual std::optional<Rect> hitRect() const;

    /// Called for each frame whose drawing reaches this prop while it is shown, in view or not. The
    /// call comes once the frame is drawn, so it may change the scene in any way.
    std::function<void()> onDraw;

    /// The engine only keeps these, for whoever makes the hit tests.
    std::function<void()> onDown;
    std::function<void()> onUp;
    std::function<void()> onClick;
    bool silentOnClick = false;

private:
    QuadDeckRef _deck;
    int _slot = 0;
    MeshRef _mesh;
    ShaderRef _shader;
    std::vector<TextureRef> _textures;
    std::vector<NodeRef> _skinning;

    RenderState _renderState;
    bool _billboard = false;
    int _priority = 0;
    ScissorRef _scissor;
    std::optional<Box> _bounds;
};

}  // namespace vulo
