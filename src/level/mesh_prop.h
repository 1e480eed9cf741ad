/*
 * Wraps vertices in a new mesh and prop that share the caller's shader, so a later change to that
 * shader's uniforms shows on every prop made with it.
 */
#pragma once

#include "engine/render/mesh.h"
#include "engine/scene/prop.h"

namespace tovrick {

/// A solid thing of the level: it tests and writes depth.
template <class Vertex>
[[nodiscard]] vulo::PropRef makeMeshProp(vulo::Scheduler& scheduler,
                                         const vulo::VertexBuffer<Vertex>& vertices, vulo::ShaderRef shader,
                                         vulo::Cull cull) {
    // The vertex type itself supplies the layout, so it needs a FORMAT member.
    auto mesh = std::make_shared<vulo::Mesh>(Vertex::FORMAT);
    mesh->assign(vertices);
    auto prop = std::make_shared<vulo::Prop>(scheduler);
    prop->setMesh(std::move(mesh));
    prop->setShader(std::move(shader));
    prop->setRenderState({.cull = cull, .depthTest = true, .depthWrite = true});
    return prop;
}

}  // namespace tovrick
