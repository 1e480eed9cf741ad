/*
 * Builds the scenes that the engine tests draw, and reads results back from the picture. A stage
 * opens a window on its host, sets up a renderer and starts with one layer; the helpers add layers
 * and props to it, and `picture()` renders whatever is there at that moment.
 */
#include "engine/stage.h"

#include <optional>

#include "support/matchers.h"

namespace vulo::test {

// The first layer shares `viewport` with the stage, so tests can change it later and the layer
// follows.
Stage::Stage(bool rasterises) : host({.rasterise = rasterises}), layer(make<Layer>("first", viewport)) {
    host.openWindow("Stage", WINDOW);
    // The callback keeps `this`, so a stage must stay at its address while its renderer lives.
    renderer = std::make_unique<Renderer>(
        WINDOW, rasterises, [this](const tovrick::Error& error) { errors.emplace_back(error.what()); });
    layers.push_back(layer);
}

ViewportRef Stage::wholeWindow() {
    const V2 size{WINDOW.width, WINDOW.height};
    // A new viewport for each call, so changing one layer's view leaves the others alone. Area and
    // scale match, which makes a unit one pixel.
    return std::make_shared<Viewport>(Viewport{.area = Rect::fromV2s({}, size), .scale = size});
}

LayerRef Stage::addLayer(CameraRef camera) {
    return layers.emplace_back(make<Layer>("added", wholeWindow(), std::move(camera)));
}

// The colour is the prop's tint; without `into` the prop goes to the first layer.
PropRef Stage::addRect(const Rect& rect, const Color& color, const LayerRef& into) {
    const auto deck = std::make_shared<QuadDeck>(1);
    deck->setRect(1, rect);
    PropRef prop = make<Prop>();
    prop->setQuad(deck, 1);
    prop->setColor(color);
    (into ? into : layer)->insertProp(prop);
    return prop;
}

// Unlike `addRect`, this needs a layer. The shader takes its colour from the vertices alone.
PropRef Stage::addMesh(const MeshRef& mesh, const LayerRef& into) {
    const ShaderRef shader = flatShader("uniform mat4 transform;", "transform * position");
    shader->addUniform("transform", Uniform::WorldViewProj);
    PropRef prop = make<Prop>();
    prop->setMesh(mesh);
    prop->setShader(shader);
    into->insertProp(prop);
    return prop;
}

int Stage::drawCalls() {
    render();
    return renderer->stats().drawCalls;
}

Image Stage::picture() {
    render();
    return renderer->screenshot();
}

VertexBuffer<FlatVertex> rectangle(const Rect& rect, double z, const Color& color) {
    VertexBuffer<FlatVertex> vertices;
    // Two triangles, both counter-clockwise seen from +z, so that side is the front when culling.
    for (const V2 corner : {rect.dnL(), rect.dnR(), rect.upR(), rect.dnL(), rect.upR(), rect.upL()}) {
        vertices.push_back({toFloat3({corner.x, corner.y, z}), toRgba8(color)});
    }
    return vertices;
}

MeshRef meshOf(const VertexBuffer<FlatVertex>& vertices) {
    auto mesh = std::make_shared<Mesh>(FlatVertex::FORMAT);
    mesh->assign(vertices);
    return mesh;
}

ShaderRef flatShader(std::string_view declarations, std::string_view position) {
    // Doubled braces come out single. `position` is pasted in as an expression, so it may be any
    // GLSL that yields a vec4.
    const std::string vertex = fmt::format(
        "#version 300 es\n in vec4 position; in vec4 color; out vec4 shade; {}\n"
        "void main() {{ shade = color; gl_Position = {}; }}",
        declarations, position);
    const std::string fragment =
        "#version 300 es\n precision highp float; in vec4 shade; out vec4 result;\n"
        "void main() { result = shade; }";
    return std::make_shared<Shader>(ShaderSource{"flat", vertex, fragment},
                                    std::vector<std::string>{"position", "color"});
}

// The smallest rectangle around all matching pixels, in image coordinates with exclusive right and
// lower edges. It does not tell whether the inside is filled, and it is empty if nothing matches.
Rect extentOf(const Image& image, const Color& color) {
    std::optional<Rect> extent;
    for (int y = 0; y < image.size.height; ++y) {
        for (int x = 0; x < image.size.width; ++x) {
            if (tovrick::test::gap(image.at(x, y), color) > 0.02) continue;
            const Rect pixel = Rect{0, 0, 1, 1} + V2{double(x), double(y)};
            // Starting from the first match rather than an empty Rect keeps the corner (0, 0) out
            // of the result.
            extent = extent.value_or(pixel).expandedByRect(pixel);
        }
    }
    return extent.value_or(Rect{});
}

}  // namespace vulo::test
