#pragma once

#include <array>

#include "engine/render/mesh.h"
#include "engine/scene/layer.h"
#include "engine/scene/prop.h"
#include "framework/camera.h"
#include "runner/run_marker_face.h"
#include "runner/run_marker_gl.h"
#include "support/test_app.h"

namespace tovrick::test {

/// A 3D layer seen through the game's camera, aimed above the origin.
struct Stage {
    explicit Stage(AppOptions options = {}) : app(std::move(options)) {
        camera->resetToPosition({});
        app.engine.renderTable() = {layer};
    }

    /// A plain, solid quad, drawn after whatever is in the layer already.
    void addSurface(const std::array<V3, 4>& corners, const Color& color) {
        const auto mesh = std::make_shared<vulo::Mesh>(RunMarkerVertex::FORMAT);
        RunMarkerFace{corners, color}.write(*mesh);
        const auto shader = std::make_shared<RunMarkerGL>(app.framework.resources);
        shader->setUniform("zOffset", 0);
        const auto prop = app.engine.make<vulo::Prop>();
        prop->setMesh(mesh);
        prop->setShader(shader);
        prop->setRenderState({.depthTest = true, .depthWrite = true});
        layer->insertProp(prop);
    }

    /// In the last frame.
    [[nodiscard]] Color colorAt(V3 point) const {
        const V2 pixel = layer->worldToWindow(point);
        return app.engine.screenshot().at(int(pixel.x), int(pixel.y));
    }

    TestApp app;
    std::shared_ptr<Camera> camera = app.engine.make<Camera>(app.framework.input);
    vulo::LayerRef layer = app.framework.window.create3dLayer("stage", camera);
};

}  // namespace tovrick::test
