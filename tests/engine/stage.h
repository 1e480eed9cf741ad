#pragma once

#include <string>
#include <vector>

#include "engine/action/scheduler.h"
#include "engine/host/test_host.h"
#include "engine/render/mesh.h"
#include "engine/render/quad_deck.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/scene/camera.h"
#include "engine/scene/layer.h"
#include "engine/scene/prop.h"
#include "engine/scene/viewport.h"

namespace vulo::test {

inline constexpr Color RED{1, 0, 0};
inline constexpr Color GREEN{0, 1, 0};
inline constexpr Color BLUE{0, 0, 1};

struct FlatVertex {
    static constexpr std::array FORMAT = {Attribute::Float3, Attribute::Rgba8};
    Float3 position;
    Rgba8 color;
};

/// A window of 200x100 pixels with a renderer, and a 2D layer on which a unit is a pixel.
class Stage {
public:
    static constexpr PixelSize WINDOW{200, 100};

    explicit Stage(bool rasterises);

    template <class T, class... Args>
    std::shared_ptr<T> make(Args&&... args) {
        return std::make_shared<T>(scheduler, std::forward<Args>(args)...);
    }

    /// On top of the others, with a viewport of its own over the whole window.
    LayerRef addLayer(CameraRef camera = {});
    /// A plain quad, in `into` or else in `layer`.
    PropRef addRect(const Rect& rect, const Color& color, const LayerRef& into = {});
    PropRef addMesh(const MeshRef& mesh, const LayerRef& into);

    void render() { renderer->render(offscreen, layers); }
    [[nodiscard]] int drawCalls();
    [[nodiscard]] Image picture();

    std::vector<std::string> errors;
    Scheduler scheduler{[this](const tovrick::Error& error) { errors.emplace_back(error.what()); }};
    TestHost host;
    std::unique_ptr<Renderer> renderer;
    std::vector<FrameBufferRef> offscreen;
    std::vector<LayerRef> layers;
    ViewportRef viewport = wholeWindow();
    LayerRef layer;

    [[nodiscard]] static ViewportRef wholeWindow();
};

/// Two triangles that face +z.
[[nodiscard]] VertexBuffer<FlatVertex> rectangle(const Rect& rect, double z, const Color& color);
[[nodiscard]] MeshRef meshOf(const VertexBuffer<FlatVertex>& vertices);
/// For FlatVertex. `position` is a GLSL expression for the vertex in clip space.
[[nodiscard]] ShaderRef flatShader(std::string_view declarations, std::string_view position);

/// The pixels of about that colour: around them all, from the top left. Empty if there are none.
[[nodiscard]] Rect extentOf(const Image& image, const Color& color);

}  // namespace vulo::test
