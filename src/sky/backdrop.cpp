/*
 * Builds a single textured quad, and a frame buffer that a shader paints through such a quad. The
 * buffer's quad, viewport and layer all take their size from the pixel size in the description, so
 * one unit in the layer is one pixel.
 */
#include "sky/backdrop.h"

#include "engine/engine.h"
#include "engine/render/frame_buffer.h"
#include "engine/render/quad_deck.h"
#include "engine/scene/layer.h"
#include "engine/scene/prop.h"
#include "engine/scene/viewport.h"

namespace tovrick {

vulo::PropRef makeBackdrop(vulo::Engine& engine, V2 size, std::vector<vulo::TextureRef> textures) {
    auto deck = std::make_shared<vulo::QuadDeck>(1);
    // The deck has a single slot, numbered 1, and `setQuad` below has to name the same one.
    deck->setRect(1, Rect::fromSize(size));

    auto prop = engine.make<vulo::Prop>();
    prop->setQuad(std::move(deck), 1);
    prop->setTextures(std::move(textures));
    prop->setRenderState({.blend = vulo::Blend::Replace, .cull = vulo::Cull::Back});
    prop->setLoc(0, 0, -1);
    return prop;
}

vulo::FrameBufferRef makePaintedBuffer(vulo::Engine& engine, PaintedBuffer description) {
    const V2 size{double(description.size.width), double(description.size.height)};
    const vulo::PropRef quad = makeBackdrop(engine, size, std::move(description.textures));
    // The description is taken by value, so its shader, textures and layer name can be moved out
    // one by one. Size and format are still needed at the end.
    quad->setShader(std::move(description.shader));

    auto viewport =
        std::make_shared<vulo::Viewport>(vulo::Viewport{.area = Rect::fromV2s({}, size), .scale = size});
    auto layer = engine.make<vulo::Layer>(std::move(description.layerName), std::move(viewport));
    layer->insertProp(quad);
    return std::make_shared<vulo::FrameBuffer>(description.size, std::move(layer), description.format);
}

}  // namespace tovrick
