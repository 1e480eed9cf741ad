/*
 * Builds the two meshes of a flag and hangs them on one node. The cloth is a grid of small cells
 * that its shader can bend, and the pole is a single rectangle whose corners its shader places.
 * Both are laid out from the foot of the pole, so moving the node moves the whole flag.
 */
#include "level/finish_flag_prop.h"

#include "framework/framework.h"
#include "level/mesh_prop.h"

namespace tovrick {
namespace {

using vulo::Attribute;

constexpr double POLE_HEIGHT = 1.4;
constexpr V2 CLOTH_SIZE{0.65, 0.4};
constexpr int CLOTH_COLUMNS = 10;
constexpr int CLOTH_ROWS = 6;
// The middle height is 1.4 - 0.2 - 0.02 = 1.18, so the cloth reaches from 0.98 to 1.38, just under
// the top of the pole.
constexpr V3 CLOTH_LOC{0.01, 0.01, POLE_HEIGHT - CLOTH_SIZE.y / 2 - 0.02};
/// Square to the camera, flying to the left.
constexpr V3 CLOTH_ROTATION{0, 0, 135};

struct ClothVertex {
    static constexpr std::array FORMAT = {Attribute::Float3, Attribute::Float3, Attribute::Float2,
                                          Attribute::Float2};

    vulo::Float3 position;
    vulo::Float3 normal;
    vulo::Float2 uv;
    vulo::Float2 variance;  ///< The place on the cloth, in 0..1 from the pole and from the bottom.
};

// The six vertices carry the same two ends, and rectangleIndex alone tells the shader which corner
// each one is.
struct PoleVertex {
    static constexpr std::array FORMAT = {Attribute::Float3, Attribute::Float3, Attribute::Float1};

    vulo::Float3 startPosition;
    vulo::Float3 endPosition;
    float rectangleIndex;
};

vulo::VertexBuffer<ClothVertex> clothVertices(const vulo::UvQuad& frame) {
    const auto& [topLeft, topRight, bottomRight, bottomLeft] = frame;
    // Two triangles that share the diagonal from (0, 0) to (1, 1). Corners are repeated instead of
    // indexed, which makes 10 * 6 * 6 = 360 vertices.
    constexpr std::array<V2, 6> cellCorners = {{{0, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 1}, {1, 0}}};
    vulo::VertexBuffer<ClothVertex> vertices;
    for (int column = 0; column < CLOTH_COLUMNS; ++column) {
        for (int row = 0; row < CLOTH_ROWS; ++row) {
            for (const V2 corner : cellCorners) {
                const V2 place{(column + corner.x) / CLOTH_COLUMNS, (row + corner.y) / CLOTH_ROWS};
                // Puts the edge at the pole on x 0 and centres the height: place (1, 1) becomes
                // (0.65, 0.2).
                const V2 point = (place - V2{0, 0.5}) * CLOTH_SIZE;
                // Blending between all four corners keeps the picture right even for a frame that
                // lies turned in the atlas.
                const V2 uv = math::mix(math::mix(bottomLeft, bottomRight, place.x),
                                        math::mix(topLeft, topRight, place.x), place.y);
                vertices.push_back({vulo::toFloat3(point.addDim(Axis::Y, 0)),
                                    {0, 1, 0},
                                    vulo::toFloat2(uv),
                                    vulo::toFloat2(place)});
            }
        }
    }
    return vertices;
}

vulo::VertexBuffer<PoleVertex> poleVertices() {
    vulo::VertexBuffer<PoleVertex> vertices;
    for (const int corner : {0, 1, 2, 0, 2, 3}) vertices.push_back({{}, {0, 0, POLE_HEIGHT}, float(corner)});
    return vertices;
}

template <class Vertex>
vulo::PropRef makeProp(vulo::Scheduler& scheduler, const vulo::VertexBuffer<Vertex>& vertices,
                       vulo::ShaderRef shader) {
    auto prop = makeMeshProp(scheduler, vertices, std::move(shader), vulo::Cull::None);
    // Given by hand, because the pole's vertices hold only its two ends and not its corners. One
    // unit to each side also leaves room around the cloth, which is 0.65 wide.
    prop->setBounds({-1, -1, -1}, {1, 1, POLE_HEIGHT});
    return prop;
}

}  // namespace

FinishFlagProp::FinishFlagProp(Framework& framework, vulo::ShaderRef clothShader, vulo::ShaderRef poleShader)
    : _base(std::make_shared<vulo::Node>(framework.engine.scheduler())) {
    vulo::Scheduler& scheduler = framework.engine.scheduler();
    const AtlasDeckRef atlas = framework.atlases.getQuadDeck(AtlasMgr::MAIN_ATLAS);
    const AtlasQuad frame = atlas->getUVQuadForFrame("finish-flag.png");

    const vulo::PropRef cloth = makeProp(scheduler, clothVertices(frame.corners()), std::move(clothShader));
    cloth->setTextures({atlas->getTexture()});
    cloth->setLoc(CLOTH_LOC);
    cloth->setRot(CLOTH_ROTATION);

    _props = {cloth, makeProp(scheduler, poleVertices(), std::move(poleShader))};
    _props.setParent(_base);
}

void FinishFlagProp::setLoc(V3 loc3d) const {
    // With d 0.5, (2, 3, 1) becomes (2.5, 3.5, 1). Only the node moves; the props follow as its
    // children.
    _base->setLoc(loc3d + V3{Settings::level::d, Settings::level::d, 0});
}

}  // namespace tovrick
