/*
 * Lights all cloud pictures in one go: the colour sheet and its normal map are painted through the
 * cloud shader into an off-screen buffer, which then serves as the texture of the quad deck. A
 * relight sets the shader's uniforms and queues that buffer for another painting, so clouds that
 * already use the deck change their look without being touched.
 */
#include "sky/cloud_sheet.h"

#include "engine/render/frame_buffer.h"
#include "framework/framework.h"
#include "sky/backdrop.h"
#include "sky/cloud_shader.h"

namespace tovrick {
namespace {

constexpr const char* ATLAS = "clouds/clouds.script";
constexpr const char* COLOR_SHEET = "clouds/clouds.png";
constexpr const char* NORMAL_SHEET = "clouds/clouds-nm.png";

/// The pixels to one unit, so that clouds have the same size at every resolution.
double scaleRefFor(Resolution resolution) {
    if (resolution == Resolution::Root) throw Error("no cloud scale ref for resolution");
    return resolution == Resolution::UltraHigh ? 1024 : 512;
}

}  // namespace

// The deck is fetched without its own texture, because the lit buffer takes that place below.
CloudSheet::CloudSheet(Framework& framework)
    : _director(framework.director),
      _shader(framework.resources.getShader<CloudShader>()),
      _deck(framework.atlases.getQuadDeck(ATLAS, /*skipTexture=*/true)) {
    ResourceMgr& resources = framework.resources;
    const vulo::TextureRef colors = resources.getTexture(COLOR_SHEET);
    const vulo::TextureRef normals = resources.getTexture(NORMAL_SHEET);
    // They are only ever read pixel for pixel.
    colors->omitMipmaps();
    normals->omitMipmaps();
    // The order of the textures counts: the shader samples colours from unit 1 and normals from
    // unit 2.
    _litSheet = makePaintedBuffer(framework.engine, {.layerName = "offscreenclouds",
                                                     .size = colors->size(),
                                                     .shader = _shader,
                                                     .textures = {colors, normals}});
    _deck->setTexture(_litSheet);
    _variations =
        _deck->indexAllTiles({.scaleRef = scaleRefFor(resources.getTextureResolution(COLOR_SHEET))});
    for (const Tile& tile : _variations) _totalHeight += tile.rect.height();
}

void CloudSheet::relight(const SkySettings& skySettings) {
    const SkySettings::Cloud& cloud = skySettings.cloud;
    _shader->setOpacity(cloud.opacity);
    _shader->setColors(cloud.specularColor, cloud.diffuseColor, cloud.ambientColor);
    _shader->setLightAngle(skySettings.lightAngle);
    _director.queueFrameBufferTexture(_litSheet);
}

// Walks along the heights laid end to end. With heights 100 and 300, a draw of 0.5 starts at 200;
// the first tile leaves 100, the second -200, so the second is picked.
const Tile& CloudSheet::pickVariation(Random& random) const {
    double draw = random.uniform() * _totalHeight;
    for (const Tile& tile : _variations) {
        draw -= tile.rect.height();
        if (draw < 0) return tile;
    }
    // Rounding in the subtractions can leave a draw near the total at zero or just above, and the
    // last tile takes it.
    return _variations.back();
}

}  // namespace tovrick
