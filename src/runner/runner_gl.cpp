/*
 * Sets up the shader for the bone bands and builds the mesh it draws. The constructor names the
 * vertex attributes in the order of the vertex fields and declares the transforms and the colour
 * that the shader takes. Each vertex has a zero position and carries only bone slots and a corner
 * number, so the shape of a band comes from the transforms at draw time.
 */
#include "runner/runner_gl.h"

#include "engine/render/mesh.h"
#include "framework/resource_mgr.h"

namespace tovrick {
namespace {

struct LineVertex {
    vulo::Float3 position;
    float boneStartIndex;
    float boneEndIndex;
    float rectangleIndex;

    static constexpr std::array FORMAT = {vulo::Attribute::Float3, vulo::Attribute::Float1,
                                          vulo::Attribute::Float1, vulo::Attribute::Float1};
};

}  // namespace

RunnerGL::RunnerGL(const ResourceMgr& resources)
    : AnnotatedShader(resources.readShader("runner-line-shader"),
                      {"position", "boneStartIndexFloat", "boneEndIndexFloat", "rectangleIndexFloat"}) {
    reserveUniforms(4);
    declareUniform("transform", vulo::Uniform::WorldViewProj);
    declareUniform("transform_inverse", vulo::Uniform::WorldViewProjInverse);
    declareUniform("boneTransformList", vulo::Uniform::WorldMatrixArray);
    declareUniform("color", vulo::Uniform::Color);
}

vulo::MeshRef RunnerGL::makeLineMesh(const Bones& bones) {
    vulo::VertexBuffer<LineVertex> vertices;
    for (const auto& [name, bone] : bones) {
        if (name == Bone::HEAD) continue;
        // Two triangles share the corners 0 and 2, which makes six vertices a bone. A bone of
        // index 3 has the slots 3 and 4 in all six.
        for (const int corner : {0, 1, 2, 0, 2, 3}) {
            vertices.push_back({{0, 0, 0}, float(bone.index), float(bone.index + 1), float(corner)});
        }
    }
    auto mesh = std::make_shared<vulo::Mesh>(LineVertex::FORMAT);
    mesh->assign(vertices);
    return mesh;
}

}  // namespace tovrick
