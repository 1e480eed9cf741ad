#pragma once

#include <vector>

#include "engine/types.h"

namespace tovrick {

struct Framework;
struct LevelMesh;
struct LevelMeshes;
struct SkySettings;
class LevelWayGL;
class LevelWayOutlineGL;

/// Draws a level's meshes: a way prop and an outline prop for each leg, and a pair for all cubes.
/// In a level of very many legs, neighbours share a pair.
/// Every level shares the two shaders, and with them the light and the opacity.
class LevelMeshProps {
public:
    explicit LevelMeshProps(Framework& framework);

    /// Makes new props. Those of earlier meshes stay in whatever layer holds them.
    void setMeshes(const LevelMeshes& meshes);
    /// The outlines first, since they lie behind the ways.
    void insertProps(vulo::Layer& layer, bool withOutlines) const;

    /// Back to full opacity.
    void reset() const;
    void setSkySettings(const SkySettings& skySettings) const;
    void setOpacity(double opacity) const;
    void setOutlineOpacity(double opacity) const;

private:
    void _add(const LevelMesh& mesh);

    vulo::Scheduler& _scheduler;
    std::shared_ptr<LevelWayGL> _shader;
    std::shared_ptr<LevelWayOutlineGL> _outlineShader;
    std::vector<vulo::PropRef> _legProps;
    std::vector<vulo::PropRef> _outlineLegProps;
};

}  // namespace tovrick
