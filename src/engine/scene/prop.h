#pragma once

#include <functional>
#include <vector>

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

/// A node that draws: a quad from a deck, or a mesh.
class Prop : public Node {
public:
    using Node::Node;

    void setQuad(QuadDeckRef deck, int slot);
    void setMesh(MeshRef mesh);
    /// A mesh needs one. For quads it replaces the built-in shader, and is given the attributes
    /// position (in clip space), uv and colour.
    void setShader(ShaderRef shader);
    /// For texture units 1, 2, ... They replace a deck's own texture.
    void setTextures(std::vector<TextureRef> textures);
    /// What fills a shader's array of world matrices, from its element 0. Each gives its own world matrix.
    void setSkinningTransforms(std::vector<NodeRef> transforms);

    void setRenderState(const RenderState& state);
    /// A billboard faces the camera. It keeps its place and scale, and drops all rotation.
    void setBillboard(bool billboard);
    /// Higher priorities are drawn later and hit first.
    void setPriority(int priority);
    void setScissor(ScissorRef scissor);
    /// A box in model space; the prop is skipped while it lies outside the view. A mesh without one
    /// is always drawn, and a quad is bounded by its own corners.
    void setBounds(V3 min, V3 max);

    [[nodiscard]] int priority() const;

    /// Called each time the frame's drawing reaches this prop while it is shown.
    std::function<void()> onDraw;

    /// The engine only keeps these, for whoever makes the hit tests.
    std::function<void()> onDown;
    std::function<void()> onUp;
    std::function<void()> onClick;
    bool silentOnClick = false;
};

}  // namespace vulo
